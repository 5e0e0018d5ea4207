#pragma once

// Synthetic clicks at random points of a window rectangle, the user's-button test, and
// waits that keep the user interface alive.

#include <cstdint>

#include "platform/desktop.h"

namespace ventrolo::capture {

using platform::WindowId;

// Logical buttons: Left and Right follow the user's swap of primary and secondary.
enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// Clicks a random point of the half-open window rectangle `r`. The cursor goes back
// `restoreDelay` ms after the desktop has delivered the release. False, with nothing sent,
// when the window is gone or the rectangle is empty.
bool ClickInRect(platform::Desktop& desktop, WindowId window, const Rect& r, MouseButton button,
                 bool restoreCursor, uint32_t restoreDelay, uint32_t settleDelay,
                 uint32_t pressTime);
bool ClickInRectEx(platform::Desktop& desktop, WindowId window, const Rect& r, MouseButton button,
                   bool restoreCursor, bool doubleClick, uint32_t restoreDelay,
                   uint32_t settleDelay, uint32_t pressTime);

// To the screen pixel, in one jump.
void MoveCursorTo(platform::Desktop& desktop, int32_t x, int32_t y);
void WindowPointToScreen(platform::Desktop& desktop, WindowId window, Point& point);

// The primary (or secondary) button is held down right now.
bool IsMouseButtonDown(platform::Desktop& desktop, bool secondary);

}  // namespace ventrolo::capture
