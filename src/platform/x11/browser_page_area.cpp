#include "platform/x11/browser_page_area.h"

#include "platform/browser_family.h"

namespace ventrolo::platform::x11 {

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
