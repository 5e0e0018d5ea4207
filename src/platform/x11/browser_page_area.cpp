#include "platform/x11/browser_page_area.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace ventrolo::platform::x11 {

bool IsChromiumAppWindow(std::string_view instance, std::string_view className) {
    std::string browserInstance(className);
    std::ranges::transform(browserInstance, browserInstance.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool browsersOwn =
        instance == browserInstance || instance.starts_with(browserInstance + " (");
    return !browsersOwn;
}

std::optional<PageBounds> BrowserPageArea(const BrowserWindow& window) {
    if (window.family == BrowserFamily::None) {
        return std::nullopt;
    }
    PageBounds bounds{window.client, false};
    Rect& area = bounds.area;
    area.left += window.frameLeft;
    area.right -= window.frameRight;
    area.top += window.frameTop;
    area.bottom -= window.frameBottom;
    if (area.right <= area.left || area.bottom <= area.top) {
        return std::nullopt;
    }
    bounds.pageOnly = window.family == BrowserFamily::Chromium &&
                      IsChromiumAppWindow(window.instance, window.className);
    return bounds;
}

}  // namespace ventrolo::platform::x11
