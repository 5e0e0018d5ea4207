#pragma once

// Reads short texts (ranks, suits, the bet, the token balance) from a rectangle of the
// window snapshot: take the pixels of one ink colour as a bit mask, cut it into glyphs at
// empty columns, and name each glyph by the closest template of the current glyph set.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "reader/glyph_templates.h"

namespace ventrolo::reader {

class TextRecog {
  public:
    // `table` holds the glyph sets; the built-in table unless a test brings its own.
    explicit TextRecog(std::span<const int32_t> table);
    TextRecog();
    virtual ~TextRecog() = default;

    // Reads from `snapshot`, a copy of the game window, which must outlive the readings.
    void Init(const platform::Bitmap& snapshot, Point origin, int32_t glyphSet);

    // One character per glyph, left to right; "." for a glyph no template matches well.
    // `r` is in window coordinates, edges inclusive.
    // A `reach` lets strokes lie that many columns off the templates', as text drawn at
    // another resolution and brought back to scale 1 does.
    std::string Recognize(const Rect& r, platform::Pixel ink, int32_t tolerance, int32_t reach = 0);

  private:
    const GlyphSet& CurrentSet(int32_t reach);

    const platform::Bitmap* snapshot_ = nullptr;
    Point origin_;
    int32_t glyphSet_ = 0;
    std::span<const int32_t> table_;
    std::map<std::pair<int32_t, int32_t>, GlyphSet> sets_;  // by number and reach, on first use
};

// The pixels of `r` (edges inclusive) of `picture` within `tolerance` of `ink` in each
// channel; what lies outside the picture counts as black.
InkMask InkOfColour(const platform::Bitmap& picture, const Rect& r, platform::Pixel ink,
                    int32_t tolerance);

// Cuts the ink of a text into glyphs, left to right: runs of columns holding ink, each
// with an empty column on both sides, from the topmost to the lowest ink row above the
// mask's last row. A glyph with ink in the last row only comes out empty. Ink in the first
// column belongs to a glyph cut off by the box's edge, and is passed over.
std::vector<InkMask> CutGlyphs(const InkMask& ink);

}  // namespace ventrolo::reader
