#pragma once

// Server images in the screen's own pixel format, turned into our 32-bit BGRX pixels.
// True-colour visuals of any depth (24 and 32 bits, 16 and 15 bits); colour channels
// narrower than 8 bits are widened the way the server reports their colours.

#include "platform/x11/xlib.h"

#include <array>
#include <cstdint>

#include "platform/bitmap.h"

namespace ventrolo::platform::x11 {

class ImageConverter {
  public:
    explicit ImageConverter(const Visual& visual);

    // Writes `image` into `out` with the image's top-left pixel at (x, y); the image must
    // fit inside `out`.
    void Copy(const XImage& image, Bitmap& out, int32_t x, int32_t y) const;

  private:
    struct Channel {
        unsigned long mask = 0;
        int shift = 0;
        int bits = 0;
        std::array<uint8_t, 256> widened{};  // for channels narrower than 8 bits
        uint8_t To8(uint32_t pixel) const;
    };
    static Channel MakeChannel(unsigned long mask);
    bool IsPlainBgrx(const XImage& image) const;

    Channel red_;
    Channel green_;
    Channel blue_;
};

}  // namespace ventrolo::platform::x11
