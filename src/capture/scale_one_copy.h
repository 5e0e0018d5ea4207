#pragma once

// A window copy brought to scale 1, so that the reader's scale-1 pictures and glyphs
// match whatever the device scale. Each page pixel becomes the average of the screen
// area it covers: what a browser drawing crisply at the higher resolution spreads over
// several screen pixels, weighted by coverage, averages back to the colour it has at
// scale 1, and a page the browser stretched comes back only softened at its edges.
//
// Only what the reader asks for is brought down, tile by tile, so a look costs what it
// reads rather than the whole window; at scale 1 the copy is handed out as it is.

#include <cstdint>
#include <vector>

#include "capture/page_scale.h"
#include "platform/bitmap.h"

namespace ventrolo::capture {

class ScaleOneCopy {
  public:
    // `screen` must stay as it is until the next Reset.
    void Reset(const platform::Bitmap& screen, const PageScale& scale);

    // The scale-1 picture, the inclusive `area` of it made ready; only ready parts may be
    // read. The same object on every call until the next Reset.
    const platform::Bitmap& Ready(const Rect& area);

    const PageScale& Scale() const { return scale_; }
    int32_t Width() const { return scale_.IsOne() ? Screen().Width() : scaled_.Width(); }
    int32_t Height() const { return scale_.IsOne() ? Screen().Height() : scaled_.Height(); }
    const platform::Bitmap& Screen() const { return screen_ ? *screen_ : empty_; }

  private:
    // The screen pixels a page pixel of one axis is worked out from, with weights in
    // 1/1024ths that add up to 1024 (some negative).
    struct Taps {
        int32_t count = 0;
        int32_t at[3] = {};
        int32_t weight[3] = {};
    };
    static std::vector<Taps> AxisTaps(int32_t pageLength, int32_t quarters, int32_t phase);
    void BringDown(int32_t tileX, int32_t tileY);

    const platform::Bitmap* screen_ = nullptr;
    PageScale scale_;
    platform::Bitmap scaled_;
    platform::Bitmap empty_;
    std::vector<Taps> columns_;
    std::vector<Taps> rows_;
    std::vector<uint8_t> tileReady_;
    int32_t tilesAcross_ = 0;
};

}  // namespace ventrolo::capture
