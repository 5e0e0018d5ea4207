#pragma once

// The scan behind the image searches: the first candidate position, topmost then
// leftmost, where a needle lies within a per-channel tolerance of a haystack.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/bitmap.h"

namespace ventrolo::capture {

// Top-down rows of 32-bit pixels, possibly a window into a larger picture.
struct PixelRows {
    const platform::Pixel* origin = nullptr;  // pixel (0, 0)
    ptrdiff_t pitch = 0;                      // pixels from one row to the next
    int32_t width = 0;
    int32_t height = 0;
};

PixelRows RowsOf(const platform::Bitmap& bitmap);
// The inclusive rectangle `r` of `bitmap`, which must lie inside it.
PixelRows RowsOf(const platform::Bitmap& bitmap, const Rect& r);

// The top-left corner of the first candidate at which at most `budget` needle pixels
// fail the channel match with `tolerance`; nothing for an empty needle or one larger
// than the haystack.
std::optional<Point> FindNeedle(const PixelRows& haystack, const platform::Bitmap& needle,
                                int32_t tolerance, int32_t budget);

}  // namespace ventrolo::capture
