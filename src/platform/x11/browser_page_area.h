#pragma once

// Where a Chromium-family window shows its page, from what the window tells about itself.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/rect.h"

namespace ventrolo::platform::x11 {

struct ChromiumWindow {
    std::string_view instance;   // WM_CLASS instance
    std::string_view className;  // WM_CLASS class
    Rect client;                 // on the screen, right and bottom exclusive
    // _GTK_FRAME_EXTENTS: left, right, top, bottom; the invisible resize border that
    // Chromium draws inside its own client area when it draws its own frame.
    int32_t frameLeft = 0;
    int32_t frameRight = 0;
    int32_t frameTop = 0;
    int32_t frameBottom = 0;
};

// An app window (started with --app=) names its WM_CLASS instance after the app; the
// browser's own windows use the class in lower case, with " (<profile dir>)" after it for
// a profile outside the default place.
bool IsChromiumAppWindow(std::string_view instance, std::string_view className);

// App windows show nothing but the page, so the page is the whole client area (as long as
// no infobar sits above it). For other windows it is an estimate: the client area less the
// invisible frame, and less the tab strip and toolbar, 87 pixels together at 100 % UI
// scale, measured on Chromium 156 restored and maximised. A bookmarks bar, an infobar or
// another UI scale make the real page start lower than that, and a pop-up window's slimmer
// bar higher. Nothing when no page fits.
std::optional<Rect> ChromiumPageArea(const ChromiumWindow& window);

}  // namespace ventrolo::platform::x11
