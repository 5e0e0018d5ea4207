#include "platform/x11/chromium_page_area.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace ventrolo::platform::x11 {

namespace {

constexpr int32_t kTabStripAndToolbarHeight = 87;

}  // namespace

bool IsChromiumAppWindow(std::string_view instance, std::string_view className) {
    std::string browserInstance(className);
    std::ranges::transform(browserInstance, browserInstance.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool browsersOwn =
        instance == browserInstance || instance.starts_with(browserInstance + " (");
    return !browsersOwn;
}

std::optional<Rect> ChromiumPageArea(const ChromiumWindow& window) {
    Rect page = window.client;
    if (!IsChromiumAppWindow(window.instance, window.className)) {
        page.left += window.frameLeft;
        page.right -= window.frameRight;
        page.top += window.frameTop + kTabStripAndToolbarHeight;
        page.bottom -= window.frameBottom;
    }
    if (page.right <= page.left || page.bottom <= page.top) {
        return std::nullopt;
    }
    return page;
}

}  // namespace ventrolo::platform::x11
