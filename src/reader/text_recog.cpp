#include "reader/text_recog.h"

#include <algorithm>

#include "capture/colour_search.h"
#include "reader/glyph_table.h"

namespace ventrolo::reader {

namespace {

// The columns of `ink` that hold ink in any row, as one row of bits.
std::vector<uint64_t> ColumnsWithInk(const InkMask& ink) {
    std::vector<uint64_t> columns(static_cast<size_t>((ink.Width() + 63) / 64));
    for (int32_t y = 0; y < ink.Height(); ++y) {
        for (size_t word = 0; word < columns.size(); ++word) {
            columns[word] |= ink.Bits(static_cast<int32_t>(word) * 64, y);
        }
    }
    return columns;
}

bool HasInk(const std::vector<uint64_t>& columns, int32_t x) {
    return (columns[static_cast<size_t>(x / 64)] >> (x % 64)) & 1;
}

// Whether row `y` of `ink` holds ink in columns `left` to `right` - 1.
bool RowHasInk(const InkMask& ink, int32_t y, int32_t left, int32_t right) {
    for (int32_t x = left; x < right; x += 64) {
        const int32_t columns = std::min(64, right - x);
        const uint64_t keep = columns == 64 ? ~uint64_t{0} : (uint64_t{1} << columns) - 1;
        if (ink.Bits(x, y) & keep) {
            return true;
        }
    }
    return false;
}

// The glyph in columns `left` to `right` (inclusive, both empty) of `ink`: its ink rows
// above the last row, or an empty mask when there are none.
InkMask GlyphBetween(const InkMask& ink, int32_t left, int32_t right) {
    int32_t top = -1;
    int32_t bottom = -1;
    for (int32_t y = 0; y + 1 < ink.Height(); ++y) {
        if (RowHasInk(ink, y, left, right)) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    return top < 0 ? InkMask{} : ink.Cut({left, top, right, bottom});
}

}  // namespace

TextRecog::TextRecog(std::span<const int32_t> table) : table_(table) {}

TextRecog::TextRecog() : TextRecog(GlyphTable()) {}

void TextRecog::Init(const platform::Bitmap& snapshot, Point origin, int32_t glyphSet) {
    snapshot_ = &snapshot;
    origin_ = origin;
    glyphSet_ = glyphSet;
}

const GlyphSet& TextRecog::CurrentSet(int32_t reach) {
    const std::pair key{glyphSet_, reach};
    auto it = sets_.find(key);
    if (it == sets_.end()) {
        it = sets_.emplace(key, ParseGlyphSet(table_, glyphSet_, reach)).first;
    }
    return it->second;
}

std::string TextRecog::Recognize(const Rect& r, platform::Pixel ink, int32_t tolerance,
                                 int32_t reach) {
    if (!snapshot_) {
        return {};  // nothing to read before a picture is given
    }
    const InkMask text = InkOfColour(*snapshot_, r, ink, tolerance);
    std::string read;
    for (const InkMask& glyph : CutGlyphs(text)) {
        read += glyph.Empty() ? '.' : MatchGlyph(glyph, CurrentSet(reach));
    }
    return read;
}

InkMask InkOfColour(const platform::Bitmap& picture, const Rect& r, platform::Pixel ink,
                    int32_t tolerance) {
    InkMask mask(r.right - r.left + 1, r.bottom - r.top + 1);
    const capture::ColourRange range(ink, tolerance);
    const bool blackIsInk = range.Contains(platform::MakePixel(0, 0, 0));
    // The mask's columns that lie on the picture; the rest is black.
    const int32_t inLeft = std::clamp(-r.left, 0, mask.Width());
    const int32_t inRight = std::clamp(picture.Width() - r.left, inLeft, mask.Width());
    std::vector<uint64_t> words(static_cast<size_t>((mask.Width() + 63) / 64));
    auto set = [&](int32_t x) { words[static_cast<size_t>(x / 64)] |= uint64_t{1} << (x % 64); };
    for (int32_t y = 0; y < mask.Height(); ++y) {
        std::ranges::fill(words, 0);
        const int32_t py = r.top + y;
        const bool rowInside = py >= 0 && py < picture.Height();
        const int32_t from = rowInside ? inLeft : mask.Width();
        const int32_t to = rowInside ? inRight : mask.Width();
        for (int32_t x = 0; blackIsInk && x < mask.Width(); ++x) {
            if (x < from || x >= to) {
                set(x);
            }
        }
        if (rowInside) {
            const platform::Pixel* row = picture.Row(py);
            for (int32_t x = from; x < to; ++x) {
                words[static_cast<size_t>(x / 64)] |= uint64_t{range.Contains(row[r.left + x])}
                                                      << (x % 64);
            }
        }
        for (size_t word = 0; word < words.size(); ++word) {
            mask.SetWord(y, static_cast<int32_t>(word), words[word]);
        }
    }
    return mask;
}

std::vector<InkMask> CutGlyphs(const InkMask& ink) {
    const std::vector<uint64_t> columns = ColumnsWithInk(ink);
    const int32_t width = ink.Width();
    std::vector<InkMask> glyphs;
    int32_t x = 0;
    while (x < width && HasInk(columns, x)) {
        ++x;  // a glyph cut by the left edge
    }
    for (;;) {
        while (x < width && !HasInk(columns, x)) {
            ++x;
        }
        if (x >= width) {
            break;
        }
        const int32_t left = x - 1;
        while (x < width && HasInk(columns, x)) {
            ++x;
        }
        if (x >= width) {
            break;  // ink up to the right edge: no empty column closes it
        }
        glyphs.push_back(GlyphBetween(ink, left, x));
    }
    return glyphs;
}

}  // namespace ventrolo::reader
