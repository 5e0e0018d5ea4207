#pragma once

// Small pictures for tests.

#include <cstdint>

#include "platform/bitmap.h"

namespace ventrolo {

inline platform::Bitmap Filled(int32_t width, int32_t height, platform::Pixel p) {
    platform::Bitmap b(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            b.Set(x, y, p);
        }
    }
    return b;
}

// Every pixel different from its neighbours, and from those of other seeds.
inline platform::Bitmap Patterned(int32_t width, int32_t height, uint8_t seed = 0) {
    platform::Bitmap b(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            b.Set(x, y,
                  platform::MakePixel(static_cast<uint8_t>(x * 40 + seed),
                                      static_cast<uint8_t>(y * 40 + seed),
                                      static_cast<uint8_t>(200 - seed)));
        }
    }
    return b;
}

// Copies `picture` into `target` with its top-left corner at (x, y).
inline void Paint(platform::Bitmap& target, const platform::Bitmap& picture, int32_t x, int32_t y) {
    for (int32_t py = 0; py < picture.Height(); ++py) {
        for (int32_t px = 0; px < picture.Width(); ++px) {
            target.Set(x + px, y + py, picture.At(px, py));
        }
    }
}

// `page` as a browser stretches it to `quarters` screen pixels per four page pixels: each
// screen pixel takes the page pixel it starts in.
inline platform::Bitmap Stretched(const platform::Bitmap& page, int32_t quarters) {
    platform::Bitmap b(page.Width() * quarters / 4, page.Height() * quarters / 4);
    for (int32_t y = 0; y < b.Height(); ++y) {
        for (int32_t x = 0; x < b.Width(); ++x) {
            b.Set(x, y, page.At(x * 4 / quarters, y * 4 / quarters));
        }
    }
    return b;
}

}  // namespace ventrolo
