#pragma once

// A picture drawn over a background with exact white left out, at its own size or
// stretched with smooth averaging. Drawing composes into the target in one pass.

#include <cstdint>

#include "platform/bitmap.h"

namespace ventrolo::capture {

// Draws `picture` at its own size with its top-left corner at (x, y), white left out;
// pixels outside the picture, or outside the target, are untouched.
void DrawTransparent(const platform::Bitmap& picture, platform::Bitmap& target, int32_t x,
                     int32_t y);

// Draws `picture` scaled to width x height at (x, y). Each target pixel averages the
// picture's pixels it covers; the white share of them lets the background through in
// proportion, so an all-white area leaves the target as it was.
void DrawTransparentStretched(const platform::Bitmap& picture, platform::Bitmap& target, int32_t x,
                              int32_t y, int32_t width, int32_t height);

// A picture held for drawing as above.
class CTransBmp {
  public:
    CTransBmp() = default;
    explicit CTransBmp(platform::Bitmap picture) : picture_(std::move(picture)) {}

    void Attach(platform::Bitmap picture) { picture_ = std::move(picture); }
    const platform::Bitmap& Picture() const { return picture_; }
    int32_t Width() const { return picture_.Width(); }
    int32_t Height() const { return picture_.Height(); }

    void DrawTransparent(platform::Bitmap& target, int32_t x, int32_t y) const {
        capture::DrawTransparent(picture_, target, x, y);
    }
    void DrawTransparentStretched(platform::Bitmap& target, int32_t x, int32_t y, int32_t width,
                                  int32_t height) const {
        capture::DrawTransparentStretched(picture_, target, x, y, width, height);
    }

  private:
    platform::Bitmap picture_;
};

// The transparent colour.
inline constexpr platform::Pixel kTransparentWhite = platform::MakePixel(255, 255, 255);

}  // namespace ventrolo::capture
