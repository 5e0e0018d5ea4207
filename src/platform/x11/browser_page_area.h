#pragma once

// Where a browser window shows its page, from what the window tells about itself.

#include <cstdint>
#include <string_view>

#include "platform/desktop.h"

namespace ventrolo::platform::x11 {

struct BrowserWindow {
    std::string_view instance;   // WM_CLASS instance
    std::string_view className;  // WM_CLASS class
    BrowserFamily family{};      // not a browser
    Rect client;                 // on the screen, right and bottom exclusive
    // _GTK_FRAME_EXTENTS: left, right, top, bottom; the invisible resize border that a
    // browser draws inside its own client area when it draws its own frame.
    int32_t frameLeft = 0;
    int32_t frameRight = 0;
    int32_t frameTop = 0;
    int32_t frameBottom = 0;
};

// The client area less the invisible frame. A Chromium app window shows nothing but the
// page there; any other browser window has its tabs and bars above the page, whose height
// depends on the bars shown, so the page's top is left to what the page itself shows.
// Nothing when no page fits.
std::optional<PageBounds> BrowserPageArea(const BrowserWindow& window);

}  // namespace ventrolo::platform::x11
