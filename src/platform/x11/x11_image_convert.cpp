#include "platform/x11/x11_image_convert.h"

#include <bit>
#include <cstring>

namespace ventrolo::platform::x11 {

namespace {

uint32_t ReadPixel(const unsigned char* p, int bytes, bool msbFirst) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        const int byte = msbFirst ? i : bytes - 1 - i;
        value = (value << 8) | p[byte];
    }
    return value;
}

}  // namespace

ImageConverter::ImageConverter(const Visual& visual)
    : red_(MakeChannel(visual.red_mask)),
      green_(MakeChannel(visual.green_mask)),
      blue_(MakeChannel(visual.blue_mask)) {}

ImageConverter::Channel ImageConverter::MakeChannel(unsigned long mask) {
    Channel c;
    c.mask = mask;
    c.shift = mask ? std::countr_zero(mask) : 0;
    c.bits = std::popcount(mask);
    if (c.bits > 0 && c.bits < 8) {
        // The server spreads a channel's levels evenly over 0..65535 (the colour that
        // XQueryColor reports); we keep the high byte of that.
        const uint32_t top = (1u << c.bits) - 1;
        for (uint32_t v = 0; v <= top; ++v) {
            c.widened[v] = static_cast<uint8_t>((v * 65535u / top) >> 8);
        }
    }
    return c;
}

uint8_t ImageConverter::Channel::To8(uint32_t pixel) const {
    const uint32_t v = static_cast<uint32_t>((pixel & mask) >> shift);
    if (bits >= 8) {
        return static_cast<uint8_t>(v >> (bits - 8));
    }
    return widened[v];
}

bool ImageConverter::IsPlainBgrx(const XImage& image) const {
    const bool hostOrder =
        (image.byte_order == LSBFirst) == (std::endian::native == std::endian::little);
    return image.bits_per_pixel == 32 && hostOrder && red_.mask == 0xFF0000 &&
           green_.mask == 0xFF00 && blue_.mask == 0xFF;
}

void ImageConverter::Copy(const XImage& image, Bitmap& out, int32_t x, int32_t y) const {
    // Locals, not the image's fields: a store through a pixel pointer could change an int
    // field as far as the compiler knows, and the loops would not vectorise.
    const int32_t width = image.width;
    const int32_t height = image.height;
    const size_t stride = static_cast<size_t>(image.bytes_per_line);
    const auto* data = reinterpret_cast<const unsigned char*>(image.data);
    if (IsPlainBgrx(image)) {
        for (int32_t row = 0; row < height; ++row) {
            const unsigned char* src = data + row * stride;
            Pixel* dst = out.Row(y + row) + x;
            for (int32_t col = 0; col < width; ++col) {
                Pixel p;
                std::memcpy(&p, src + col * 4, sizeof p);
                // The fourth byte is padding that servers fill as they like.
                dst[col] = p & 0x00FFFFFF;
            }
        }
        return;
    }
    const int bytes = image.bits_per_pixel / 8;
    const bool msbFirst = image.byte_order == MSBFirst;
    for (int32_t row = 0; row < height; ++row) {
        const unsigned char* src = data + row * stride;
        Pixel* dst = out.Row(y + row) + x;
        for (int32_t col = 0; col < width; ++col) {
            const uint32_t p = ReadPixel(src + col * bytes, bytes, msbFirst);
            dst[col] = MakePixel(red_.To8(p), green_.To8(p), blue_.To8(p));
        }
    }
}

}  // namespace ventrolo::platform::x11
