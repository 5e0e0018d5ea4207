#pragma once

// A window copy brought to scale 1, so that the reader's scale-1 pictures and glyphs
// match whatever the device scale. Each page pixel becomes the average of the screen
// area it covers: what a browser drawing crisply at the higher resolution spreads over
// several screen pixels, weighted by coverage, averages back to the colour it has at
// scale 1, and a page the browser stretched comes back only softened at its edges.
//
// Only what the reader asks for is brought down, tile by tile, so a look costs what it
// reads rather than the whole window; at scale 1 the copy is handed out as it is. A tile
// brought down keeps the screen pixels it came from, and the next copy of the window at
// the same scale takes it over where those pixels are the same: most of a game's screen
// stays as it was from one look to the next, and comparing costs a fraction of bringing
// down.

#include <cstdint>
#include <vector>

#include "capture/page_scale.h"
#include "platform/bitmap.h"

namespace ventrolo::capture {

class ScaleOneCopy {
  public:
    // `screen` must stay as it is until the next Reset; it may be the same picture as
    // before, overwritten with a new copy.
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
    // The screen pixels, inclusive, that a tile's pixels are worked out from.
    Rect Footprint(int32_t tileX, int32_t tileY) const;
    void BringDown(int32_t tileX, int32_t tileY);
    // The tile's footprint on the screen is as it was when it was last brought down.
    bool SourceUnchanged(size_t tile, const Rect& footprint) const;
    void KeepSource(size_t tile, const Rect& footprint);

    const platform::Bitmap* screen_ = nullptr;
    PageScale scale_;
    platform::Bitmap scaled_;
    platform::Bitmap empty_;
    std::vector<Taps> columns_;
    std::vector<Taps> rows_;
    // Per tile: not brought down, ready, or brought down from an earlier copy.
    enum class Tile : uint8_t { Missing, Ready, FromEarlierCopy };
    std::vector<Tile> tiles_;
    int32_t tilesAcross_ = 0;
    int32_t screenWidth_ = 0;
    int32_t screenHeight_ = 0;
    // Each tile's footprint as it was brought down from, in slots of `sourceSlot_` pixels.
    std::vector<platform::Pixel> sources_;
    size_t sourceSlot_ = 0;
    // Looks at scale one since the last at another scale.
    int32_t scaleOneLooks_ = 0;
};

}  // namespace ventrolo::capture
