#pragma once

// The atoms the desktop asks about, interned once per connection.

#include "platform/x11/xlib.h"

#include <array>

namespace ventrolo::platform::x11 {

struct Atoms {
    explicit Atoms(Display* display);

    Atom netSupportingWmCheck;
    Atom netSupported;
    Atom netClientListStacking;
    Atom netActiveWindow;
    Atom netMoveResizeWindow;
    Atom netWmName;
    Atom netWmState;
    Atom netWmStateHidden;
    Atom netWmStateMaximizedVert;
    Atom netWmStateMaximizedHorz;
    Atom netWmStateFullscreen;
    Atom netWmWindowType;
    Atom netWmWindowTypeNormal;
    Atom netWmWindowTypeDialog;
    Atom wmState;
    Atom wmWindowRole;
    Atom utf8String;
    Atom gtkFrameExtents;
    // The window types of the window-manager hints, in any order; vendor types outside
    // this list are passed over as the hints prescribe.
    std::array<Atom, 14> knownWindowTypes;
};

}  // namespace ventrolo::platform::x11
