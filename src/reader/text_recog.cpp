#include "reader/text_recog.h"

#include "capture/colour_search.h"
#include "reader/glyph_table.h"

namespace ventrolo::reader {

namespace {

using platform::Bitmap;

bool ColumnHasInk(const Bitmap& image, int32_t x, platform::Pixel ink) {
    for (int32_t y = 0; y < image.Height(); ++y) {
        if (image.At(x, y) == ink) {
            return true;
        }
    }
    return false;
}

// The empty column just left of the next glyph at or after `x`, passing over a glyph that
// `x` is already inside of; -1 when there is none.
int32_t FindInkColumn(const Bitmap& image, int32_t x, platform::Pixel ink) {
    while (x < image.Width() && ColumnHasInk(image, x, ink)) {
        ++x;
    }
    while (x < image.Width() && !ColumnHasInk(image, x, ink)) {
        ++x;
    }
    return x < image.Width() ? x - 1 : -1;
}

int32_t FindGapColumn(const Bitmap& image, int32_t x, platform::Pixel ink) {
    for (; x < image.Width(); ++x) {
        if (!ColumnHasInk(image, x, ink)) {
            return x;
        }
    }
    return -1;
}

}  // namespace

TextRecog::TextRecog(std::span<const int32_t> table) : table_(table) {}

TextRecog::TextRecog() : TextRecog(GlyphTable()) {}

void TextRecog::Init(const platform::Bitmap& snapshot, Point origin, int32_t glyphSet) {
    snapshot_ = &snapshot;
    origin_ = origin;
    glyphSet_ = glyphSet;
}

const GlyphSet& TextRecog::CurrentSet() {
    auto it = sets_.find(glyphSet_);
    if (it == sets_.end()) {
        it = sets_.emplace(glyphSet_, ParseGlyphSet(table_, glyphSet_)).first;
    }
    return it->second;
}

std::string TextRecog::Recognize(const Rect& r, platform::Pixel ink, platform::Pixel background,
                                 int32_t tolerance, int32_t reach) {
    Bitmap region =
        snapshot_ ? snapshot_->Crop(r) : Bitmap(r.right - r.left + 1, r.bottom - r.top + 1);
    capture::IsolateColour(region, ink, background, region, tolerance);

    std::string text;
    for (const Bitmap& glyph : CutGlyphs(region, ink)) {
        text += glyph.Empty() ? '.' : MatchGlyph(InkOf(glyph, background), CurrentSet(), reach);
    }
    return text;
}

std::vector<Bitmap> CutGlyphs(const Bitmap& isolated, platform::Pixel ink) {
    const int32_t lastGlyphRow = isolated.Height() - 1;  // the last row never joins a glyph
    std::vector<Bitmap> glyphs;
    for (int32_t x = 0;;) {
        const int32_t g = FindInkColumn(isolated, x, ink);
        const int32_t e = g < 0 ? -1 : FindGapColumn(isolated, g + 1, ink);
        if (g < 0 || e < 0) {
            break;
        }
        Point top{-1, -1}, bottom{-1, -1};
        Bitmap& glyph = glyphs.emplace_back();
        if (capture::FindColourEdge(isolated, ink, top, g, 0, e, lastGlyphRow, false, 0) &&
            capture::FindColourEdge(isolated, ink, bottom, g, 0, e, lastGlyphRow, true, 0)) {
            glyph = isolated.Crop({g, top.y, e, bottom.y});
        }
        x = e;
    }
    return glyphs;
}

InkMask InkOf(const Bitmap& glyph, platform::Pixel background) {
    InkMask mask(glyph.Width(), glyph.Height());
    for (int32_t y = 0; y < glyph.Height(); ++y) {
        const platform::Pixel* row = glyph.Row(y);
        for (int32_t x = 0; x < glyph.Width(); ++x) {
            if (row[x] != background) {
                mask.SetInk(x, y);
            }
        }
    }
    return mask;
}

}  // namespace ventrolo::reader
