#pragma once

// An owned picture: 32-bit pixels, blue, green, red and an unused byte in memory order,
// rows top-down. It stands wherever a screen copy or a picture cut from one travels.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/rect.h"

namespace ventrolo::platform {

// A pixel as stored: 0x00RRGGBB read as a little-endian word.
using Pixel = uint32_t;

inline constexpr Pixel MakePixel(uint8_t red, uint8_t green, uint8_t blue) {
    return (uint32_t{red} << 16) | (uint32_t{green} << 8) | blue;
}
inline constexpr uint8_t RedOf(Pixel p) {
    return static_cast<uint8_t>(p >> 16);
}
inline constexpr uint8_t GreenOf(Pixel p) {
    return static_cast<uint8_t>(p >> 8);
}
inline constexpr uint8_t BlueOf(Pixel p) {
    return static_cast<uint8_t>(p);
}

class Bitmap {
  public:
    Bitmap() = default;
    // Filled with black.
    Bitmap(int32_t width, int32_t height);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    Pixel At(int32_t x, int32_t y) const { return pixels_[Index(x, y)]; }
    void Set(int32_t x, int32_t y, Pixel p) { pixels_[Index(x, y)] = p; }
    const Pixel* Row(int32_t y) const { return pixels_.data() + Index(0, y); }
    Pixel* Row(int32_t y) { return pixels_.data() + Index(0, y); }

    // The inclusive rectangle `r` of this picture; what lies outside it is black.
    Bitmap Crop(const Rect& r) const;

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

  private:
    size_t Index(int32_t x, int32_t y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace ventrolo::platform
