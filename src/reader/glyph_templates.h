#pragma once

// The glyph templates of one set of the glyph table, decoded once into ink masks so that
// scoring a glyph is a few mask operations per row.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/rect.h"

namespace ventrolo::reader {

inline constexpr int32_t kGlyphSetTokens = 2010;
inline constexpr int32_t kGlyphSetRanks = 2002;
inline constexpr int32_t kGlyphSetBet = 2003;
inline constexpr int32_t kGlyphSetSuits = 2004;
inline constexpr int32_t kGlyphSetPayTable = 2005;
inline constexpr int32_t kGlyphSectionEnd = 2000;
inline constexpr int32_t kLabelZero = -9999;

// Ink of a glyph, row by row; bit x of a row is column x.
class InkMask {
  public:
    InkMask() = default;
    InkMask(int32_t width, int32_t height);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t InkCount() const { return inkCount_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    void SetInk(int32_t x, int32_t y);
    bool IsInk(int32_t x, int32_t y) const;
    // Row `y`'s columns x to x + 63 as bits, bit 0 column x; columns past the width are
    // empty. The whole-word access the cutting of texts works with.
    uint64_t Bits(int32_t x, int32_t y) const;
    // Sets the ink of row `y`'s word `word` (columns 64 x word on) to `bits`, which hold
    // nothing past the width.
    void SetWord(int32_t y, int32_t word, uint64_t bits);
    // The part of this mask in `r` (edges inclusive, inside the mask).
    InkMask Cut(const Rect& r) const;

    // The ink positions both masks share, their top-left corners laid together.
    int32_t Overlap(const InkMask& other) const;
    // Each ink position grown `reach` columns (up to 63) either way, within the mask's
    // words: what another mask's ink may overlap to lie that near this one's. Made for
    // Overlap alone; its ink count is this mask's.
    InkMask Widened(int32_t reach) const;

    // Decodes rows of run lengths (background first, each row ended by 0).
    static InkMask FromRuns(std::span<const int32_t> runs);
    // Encodes the mask the same way.
    std::vector<int32_t> ToRuns() const;

  private:
    int32_t wordsPerRow_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t inkCount_ = 0;
    std::vector<uint64_t> words_;
};

struct GlyphTemplate {
    InkMask ink{};
    InkMask widened{};  // `ink` widened by the set's reach; empty without one
    char label = '.';
};

struct GlyphSet {
    int32_t number = 0;
    int32_t threshold = 0;  // per cent
    // Columns a glyph's strokes may lie off the templates', as text drawn at another
    // resolution and brought back to scale 1 does.
    int32_t reach = 0;
    std::vector<GlyphTemplate> templates{};
};

// The character a negative label code stands for.
char LabelCharacter(int32_t code);

// The section of `table` that starts with `number`, matched with `reach`; an empty set
// when there is none.
GlyphSet ParseGlyphSet(std::span<const int32_t> table, int32_t number, int32_t reach = 0);

// Integer part of overlap / larger ink count x 100, each step in single precision. With a
// `reach`, the mean of that and a near score: each mask's ink counted where the other's
// lies within that many columns, the lesser share of the two.
int32_t GlyphScore(const InkMask& glyph, const InkMask& templ, int32_t reach = 0);

// The label of the best template at or above the threshold (earlier wins ties), scored
// with the set's reach, else '.'.
char MatchGlyph(const InkMask& glyph, const GlyphSet& set);

// Digits of the text as a number, other characters skipped; a leading '-' negates.
int32_t ParseDigits(const std::string& text);

}  // namespace ventrolo::reader
