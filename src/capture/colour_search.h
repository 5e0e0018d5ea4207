#pragma once

// Colour tests over a whole picture: reduce it to one ink colour on a plain ground, and
// find the first (or last) row that holds a colour.

#include <cstdint>

#include "platform/bitmap.h"

namespace ventrolo::capture {

// Every pixel within `tolerance` of `keep` in each channel becomes `keep`, every other
// one `other`; `slot` receives the result (it may be `source` itself). True when at
// least one pixel was kept. A negative tolerance keeps nothing.
bool IsolateColour(const platform::Bitmap& source, platform::Pixel keep, platform::Pixel other,
                   platform::Bitmap& slot, int32_t tolerance);

// Searches columns x0 <= x < x1 of rows y0 <= y < y1, top-down, or bottom-up when
// `fromBottom`; in a row, from the left. The first pixel within `tolerance` of `colour` in
// each channel is written to `found`. Bounds are clipped to the picture; when nothing
// is left to search from (x0 or y0 at or beyond the picture's edge) the result is false
// and `found` is left as it was, otherwise it is (-1, -1) when nothing matches.
bool FindColourEdge(const platform::Bitmap& bitmap, platform::Pixel colour, Point& found,
                    int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool fromBottom,
                    int32_t tolerance);

}  // namespace ventrolo::capture
