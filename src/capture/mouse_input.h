#pragma once

// Synthetic clicks at random points of a window rectangle, shared with the user's hand,
// and the user's-button test.

#include <cstdint>

#include "capture/user_activity.h"
#include "platform/desktop.h"

namespace ventrolo::capture {

using platform::WindowId;

// Logical buttons: Left and Right follow the user's swap of primary and secondary.
enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

enum class ClickResult {
    // The window is gone or the rectangle empty: nothing sent.
    NoWindow,
    // The user's hand is on the mouse or the keys, or moved the pointer off our target
    // before the press: no button sent.
    NotMade,
    Made,
    // The pointer moved between our press and our release. The release still goes where
    // the press did (see Desktop::SendButton), but the page saw the pointer wander and may
    // not have taken the click.
    Doubtful,
};

// Clicks a random point of the half-open window rectangle `r`, unless the user's hands are
// busy (`user`), and never presses where the user has taken the pointer. The cursor goes
// back `restoreDelay` ms after the desktop has delivered the release, unless the user has
// taken it meanwhile.
ClickResult ClickInRect(UserActivity& user, WindowId window, const Rect& r, MouseButton button,
                        bool restoreCursor, uint32_t restoreDelay, uint32_t settleDelay,
                        uint32_t pressTime);
ClickResult ClickInRectEx(UserActivity& user, WindowId window, const Rect& r, MouseButton button,
                          bool restoreCursor, bool doubleClick, uint32_t restoreDelay,
                          uint32_t settleDelay, uint32_t pressTime);

void WindowPointToScreen(platform::Desktop& desktop, WindowId window, Point& point);

// The primary (or secondary) button is held down right now.
bool IsMouseButtonDown(platform::Desktop& desktop, bool secondary);

}  // namespace ventrolo::capture
