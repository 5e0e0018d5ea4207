#pragma once

// Where a small reference picture (the needle) occurs in a picture or in a rectangle of
// the game window: the first match, topmost then leftmost, reported as its centre. A
// needle pixel matches when each of blue, green and red lies within MatchTolerance of
// it; the fuzzy forms let a share of the needle's pixels fail.

#include <cstdint>

#include "platform/bitmap.h"
#include "platform/desktop.h"

namespace ventrolo::capture {

using platform::WindowId;

struct SearchValues {
    // Set by each caller just before it searches.
    int32_t MatchTolerance = 0;
};

SearchValues& SearchState();
// Back to the values at process start, for tests.
void ResetSearchState();

// `found` is the centre of the match in haystack pixels, written only on success.
bool FindImage(const platform::Bitmap& haystack, const platform::Bitmap& needle, Point& found);
// Up to `percent` per cent of the needle's pixels may fail.
bool FindImageFuzzy(const platform::Bitmap& haystack, const platform::Bitmap& needle, Point& found,
                    int32_t percent);

// Searched in the inclusive rectangle `area` of the window snapshot (of the screen, in
// screen coordinates, for the desktop window); `found` is in the same coordinates.
bool FindImageInWindow(WindowId window, const platform::Bitmap& needle, Point& found,
                       const Rect& area);
bool FindImageInWindowFuzzy(WindowId window, const platform::Bitmap& needle, Point& found,
                            const Rect& area, int32_t percent);

// The same with the program's reference bitmap `number` as the needle.
bool FindResourceImage(WindowId window, int32_t number, Point& found, const Rect& area);
bool FindResourceImageFuzzy(WindowId window, int32_t number, Point& found, const Rect& area,
                            int32_t percent);

}  // namespace ventrolo::capture
