#pragma once

// The window list of a compositor that tells its windows through wlr-foreign-toplevel-
// management and nothing else. That protocol gives titles, app ids and states, but neither
// where a window lies nor how windows stack, so the list stays on the safe side: every
// window spans the whole layout; only an activated window is known to be in front, and a
// fullscreen one that is not activated may still cover it (it may be on the same output);
// every other window counts as covered, and a minimised one as not shown. The reader then
// looks for the game anywhere on the screen in the activated browser only, and never
// clicks into another.

#include <string>
#include <vector>

#include "platform/wayland/window_list.h"

namespace ventrolo::platform::wayland {

// One toplevel as the compositor last told it.
struct ToplevelState {
    WindowId id = kNoWindow;
    std::string title;
    std::string appId;
    bool activated = false;
    bool minimised = false;
    bool fullscreen = false;
};

// `toplevels` in the order they were announced; `layout` is the box all outputs span, in
// logical pixels, and `root` the id that stands for it. Listed first are fullscreen windows
// that are not activated, then the activated ones, then the rest, each group in the order
// given.
WindowList ToplevelWindowList(const std::vector<ToplevelState>& toplevels, const Rect& layout,
                              WindowId root);

}  // namespace ventrolo::platform::wayland
