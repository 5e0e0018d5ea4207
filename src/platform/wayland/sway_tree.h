#pragma once

// What sway's window tree tells about the desktop, as plain values: the windows topmost
// first, where they show their content, and which has the focus.

#include <string>
#include <vector>

#include "platform/desktop.h"

namespace ventrolo::platform::wayland {

struct SwayWindow {
    WindowId id = kNoWindow;  // sway's container id
    std::string title;
    // A native client's app_id; an XWayland client's WM_CLASS class and instance.
    std::string className;
    std::string instance;
    bool xwayland = false;
    Rect content;  // where the client draws, on the screen
    Rect outer;    // with the borders and title bar sway draws around it
    bool visible = false;
    bool minimised = false;  // in the scratchpad
    bool focused = false;
    bool fullscreen = false;
    bool floating = false;
};

struct SwayDesktop {
    WindowId root = kNoWindow;
    Rect screen;
    // Fullscreen first, then floating windows from the top down, then the tiled ones.
    std::vector<SwayWindow> windows;
};

// Nothing of a tree that is not sway's JSON; windows without a client (empty workspaces,
// split containers) are left out.
SwayDesktop ParseSwayTree(const std::string& json);

}  // namespace ventrolo::platform::wayland
