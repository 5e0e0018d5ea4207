/*
 * Draws a picture onto a target pixel by pixel, treating exact white as absent and clipping at the
 * target's edges. The plain version copies pixels, while the stretched one maps each target pixel
 * back to a block of source pixels and blends their sum with the background through Mix. Both
 * write straight into the target, so drawing order matters.
 */
#include "capture/transparent_bitmap.h"

#include <algorithm>

namespace ventrolo::capture {

namespace {

bool Inside(const platform::Bitmap& b, int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < b.Width() && y < b.Height();
}

// Needs `total` above zero and `overCount` no larger than it. With `under` 100 and two of four
// pixels opaque summing to 400, the value is 400 + 200 = 600, and (600 + 2) / 4 gives 150.
uint8_t Mix(uint8_t under, uint64_t overSum, uint64_t overCount, uint64_t total) {
    // (overSum + under x (total - overCount)) / total, rounded
    const uint64_t value = overSum + uint64_t{under} * (total - overCount);
    return static_cast<uint8_t>((value + total / 2) / total);
}

}  // namespace

void DrawTransparent(const platform::Bitmap& picture, platform::Bitmap& target, int32_t x,
                     int32_t y) {
    for (int32_t row = 0; row < picture.Height(); ++row) {
        for (int32_t col = 0; col < picture.Width(); ++col) {
            const platform::Pixel p = picture.At(col, row);
            if (p != kTransparentWhite && Inside(target, x + col, y + row)) {
                target.Set(x + col, y + row, p);
            }
        }
    }
}

void DrawTransparentStretched(const platform::Bitmap& picture, platform::Bitmap& target, int32_t x,
                              int32_t y, int32_t width, int32_t height) {
    // The block below always holds at least one source pixel, so an empty picture would be read
    // out of bounds.
    if (picture.Empty() || width <= 0 || height <= 0) {
        return;
    }
    // 64-bit sizes keep the products of position and size below from overflowing.
    const int64_t sw = picture.Width();
    const int64_t sh = picture.Height();
    for (int32_t ty = 0; ty < height; ++ty) {
        // The source rows this target row covers: [y0, y1), at least one.
        const int64_t y0 = ty * sh / height;
        // Shrinking 5 rows to 2 gives [0, 2) and [2, 5), without gap or overlap; enlarging would
        // give empty ranges, so the minimum of one repeats rows.
        const int64_t y1 = std::max(y0 + 1, (ty + 1) * sh / height);
        for (int32_t tx = 0; tx < width; ++tx) {
            // Clipping skips pixels without changing the mapping, so a partly hidden picture keeps
            // its scale.
            if (!Inside(target, x + tx, y + ty)) {
                continue;
            }
            const int64_t x0 = tx * sw / width;
            const int64_t x1 = std::max(x0 + 1, (tx + 1) * sw / width);
            uint64_t red = 0, green = 0, blue = 0, opaque = 0;
            for (int64_t sy = y0; sy < y1; ++sy) {
                for (int64_t sx = x0; sx < x1; ++sx) {
                    const platform::Pixel p =
                        picture.At(static_cast<int32_t>(sx), static_cast<int32_t>(sy));
                    if (p != kTransparentWhite) {
                        red += platform::RedOf(p);
                        green += platform::GreenOf(p);
                        blue += platform::BlueOf(p);
                        ++opaque;
                    }
                }
            }
            if (opaque == 0) {
                continue;
            }
            // White pixels count here too, which is how their share falls to the background.
            const uint64_t total = static_cast<uint64_t>((y1 - y0) * (x1 - x0));
            const platform::Pixel under = target.At(x + tx, y + ty);
            target.Set(x + tx, y + ty,
                       platform::MakePixel(Mix(platform::RedOf(under), red, opaque, total),
                                           Mix(platform::GreenOf(under), green, opaque, total),
                                           Mix(platform::BlueOf(under), blue, opaque, total)));
        }
    }
}

}  // namespace ventrolo::capture
