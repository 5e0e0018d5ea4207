#pragma once

// One copy of the game window's screen area per reading, and the regions every test of
// that reading cuts from it, so that all of them see the same instant. Rectangles here
// are inclusive on all four edges; regions reaching outside their source come out black.

#include <cstdint>

#include "platform/bitmap.h"
#include "platform/desktop.h"

namespace ventrolo::capture {

using platform::WindowId;

// Replaces `snapshot` by the screen under the window's rectangle, taken as inclusive, so
// the copy also holds the column right of the window and the row below it. False, with
// an empty snapshot, when the window is gone.
bool CaptureWindowSnapshot(platform::Desktop& desktop, WindowId window, platform::Bitmap& snapshot);

// Cuts `r` (window coordinates) from a window's snapshot.
bool CaptureRegion(const platform::Bitmap& snapshot, const Rect& r, platform::Bitmap& out);

// Whether `picture` is what CaptureRegion cuts from `r` of the snapshot now, black where
// `r` reaches outside it.
bool RegionShows(const platform::Bitmap& snapshot, const Rect& r, const platform::Bitmap& picture);

// Screen coordinates. A failed copy still hands out a black picture of the asked size.
bool GrabScreenRegion(platform::Desktop& desktop, const Rect& r, platform::Bitmap& out);

}  // namespace ventrolo::capture
