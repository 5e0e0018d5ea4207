#pragma once

// One copy of the game window's screen area per reading, and the regions every test of
// that reading cuts from it, so that all of them see the same instant. Rectangles here
// are inclusive on all four edges; regions reaching outside their source come out black.

#include <cstdint>

#include "platform/bitmap.h"
#include "platform/desktop.h"

namespace ventrolo::capture {

using platform::WindowId;

struct CaptureValues {
    // The last window copy; window coordinates are its pixel coordinates.
    platform::Bitmap WindowSnapshot;
};

CaptureValues& Capture();
// Back to the values at process start, for tests.
void ResetCapture();

// Replaces `snapshot` by the screen under the window's rectangle, taken as inclusive, so
// the copy also holds the column right of the window and the row below it. False, with
// an empty snapshot, when the window is gone.
bool CaptureWindowSnapshot(WindowId window, platform::Bitmap& snapshot);

// For the desktop window `r` is in screen coordinates and comes from the screen; for any
// other window it is cut from the snapshot, whichever window that was taken of.
bool CaptureRegion(WindowId window, const Rect& r, platform::Bitmap& out);

// Screen coordinates. A failed copy still hands out a black picture of the asked size.
bool GrabScreenRegion(const Rect& r, platform::Bitmap& out);

bool CropBitmap(const platform::Bitmap& source, const Rect& r, platform::Bitmap& out);

}  // namespace ventrolo::capture
