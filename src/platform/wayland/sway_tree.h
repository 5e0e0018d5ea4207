#pragma once

// sway's window tree as a window list: fullscreen views first, then floating windows from
// the top down, then the tiled ones; scratchpad windows minimised. Ids are container ids.

#include <string>

#include "platform/wayland/window_list.h"

namespace ventrolo::platform::wayland {

// Nothing of a tree that is not sway's JSON; windows without a client (empty workspaces,
// split containers) are left out.
WindowList ParseSwayTree(const std::string& json);

}  // namespace ventrolo::platform::wayland
