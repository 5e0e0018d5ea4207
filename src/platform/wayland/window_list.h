#pragma once

// The windows of a wlroots desktop at one moment, as plain values: topmost first, where
// they show their content, and which has the focus. In the compositor's logical pixels
// until the desktop puts them on the screen.

#include <string>
#include <vector>

#include "platform/desktop.h"

namespace ventrolo::platform::wayland {

struct ListedWindow {
    WindowId id = kNoWindow;
    std::string title;
    // A native client's app_id; an XWayland client's WM_CLASS class and instance.
    std::string className;
    std::string instance;
    bool xwayland = false;
    Rect content;  // where the client draws, on the screen
    Rect outer;    // with the borders and title bar the compositor draws around it
    bool visible = false;
    bool minimised = false;
    bool focused = false;
    bool fullscreen = false;
    bool floating = false;
};

struct WindowList {
    WindowId root = kNoWindow;
    Rect screen;
    std::vector<ListedWindow> windows;
    // Whether the rectangles and the order are the compositor's own. When they are not,
    // only a focused window is known to be in front, and no content rectangle is exact.
    bool placesKnown = true;
};

// The listed window with this id; null for none.
const ListedWindow* FindWindow(const WindowList& list, WindowId w);
// The rectangles of the shown windows that may lie over `w`; nothing for a window not
// listed.
std::vector<Rect> RectsAbove(const WindowList& list, WindowId w);
// The window known to show at the point; kNoWindow where none is, or where it is not known.
WindowId WindowAt(const WindowList& list, Point p);

}  // namespace ventrolo::platform::wayland
