#pragma once

// Points, rectangles and the window coordinates that capture and clicks share: (0, 0) is
// the top-left corner of the window's rectangle, and a point belongs to the window when it
// lies inside the window's snapshot, which is one pixel wider and taller than the window.

#include <cstdint>

#include "platform/desktop.h"

namespace ventrolo::capture {

using platform::WindowId;

bool PointInWindow(platform::Desktop& desktop, WindowId window, int32_t x, int32_t y);
Point WindowToScreen(platform::Desktop& desktop, WindowId window, int32_t x, int32_t y);
// The outermost window above this one, following owners as well as parents; never the
// desktop unless asked about the desktop itself.
WindowId TopLevelWindow(platform::Desktop& desktop, WindowId window);
Rect OffsetRectX(const Rect& r, int32_t d);
Rect OffsetRectY(const Rect& r, int32_t d);
// Single precision, from the 32-bit sum of squares.
float Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

}  // namespace ventrolo::capture
