#pragma once

// Walking the window tree, for servers whose window manager keeps no list of its own.

#include "platform/x11/xlib.h"

#include <optional>
#include <vector>

namespace ventrolo::platform::x11 {

struct TreeNode {
    Window parent;
    std::vector<Window> children;  // bottom first
};
std::optional<TreeNode> QueryTree(Display* display, Window w);

// The window at or below `w` that carries WM_STATE: under a reparenting manager the client
// sits inside the frame. None when no window there has it (no manager at all).
Window ClientBelow(Display* display, Window w, Atom wmState);

// The root's child that holds `w`; None for the root itself or a window that is gone.
Window TopLevelAncestor(Display* display, Window w);

}  // namespace ventrolo::platform::x11
