#include "reader/glyph_templates.h"

#include <algorithm>
#include <bit>

namespace ventrolo::reader {

InkMask::InkMask(int32_t width, int32_t height)
    : wordsPerRow_((std::max(width, 0) + 63) / 64),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      words_(static_cast<size_t>(wordsPerRow_) * static_cast<size_t>(height_), 0) {}

void InkMask::SetInk(int32_t x, int32_t y) {
    uint64_t& word = words_[static_cast<size_t>(y * wordsPerRow_ + x / 64)];
    const uint64_t bit = uint64_t{1} << (x % 64);
    inkCount_ += (word & bit) == 0;
    word |= bit;
}

bool InkMask::IsInk(int32_t x, int32_t y) const {
    return (words_[static_cast<size_t>(y * wordsPerRow_ + x / 64)] >> (x % 64)) & 1;
}

int32_t InkMask::Overlap(const InkMask& other) const {
    const int32_t rows = std::min(height_, other.height_);
    const int32_t words = std::min(wordsPerRow_, other.wordsPerRow_);
    int32_t overlap = 0;
    for (int32_t y = 0; y < rows; ++y) {
        const uint64_t* a = words_.data() + y * wordsPerRow_;
        const uint64_t* b = other.words_.data() + y * other.wordsPerRow_;
        for (int32_t i = 0; i < words; ++i) {
            overlap += std::popcount(a[i] & b[i]);
        }
    }
    return overlap;
}

InkMask InkMask::FromRuns(std::span<const int32_t> runs) {
    // First pass for the size: rows end at each 0, the width is the longest row.
    int32_t width = 0, height = 0, rowWidth = 0;
    for (int32_t run : runs) {
        if (run == 0) {
            width = std::max(width, rowWidth);
            rowWidth = 0;
            ++height;
        } else {
            rowWidth += run;
        }
    }
    InkMask mask(width, height);
    int32_t x = 0, y = 0;
    bool ink = false;
    for (int32_t run : runs) {
        if (run == 0) {
            x = 0;
            ++y;
            ink = false;
            continue;
        }
        if (ink) {
            for (int32_t i = 0; i < run; ++i) {
                mask.SetInk(x + i, y);
            }
        }
        x += run;
        ink = !ink;
    }
    return mask;
}

std::vector<int32_t> InkMask::ToRuns() const {
    std::vector<int32_t> runs;
    for (int32_t y = 0; y < height_; ++y) {
        bool ink = false;
        int32_t run = 0;
        for (int32_t x = 0; x < width_; ++x) {
            if (IsInk(x, y) != ink) {
                runs.push_back(run);
                ink = !ink;
                run = 0;
            }
            ++run;
        }
        if (run > 0) {
            runs.push_back(run);
        }
        runs.push_back(0);
    }
    return runs;
}

char LabelCharacter(int32_t code) {
    if (code == kLabelZero) {
        return '0';
    }
    if (code >= -9 && code <= -1) {
        return static_cast<char>('0' - code);
    }
    return static_cast<char>(-code);
}

GlyphSet ParseGlyphSet(std::span<const int32_t> table, int32_t number) {
    GlyphSet set;
    const auto start = std::ranges::find(table, number);
    if (table.end() - start < 3) {
        return set;
    }
    set.number = number;
    set.threshold = start[1];
    auto it = start + 3;  // past the number, the threshold and the 0
    while (it != table.end() && *it != kGlyphSectionEnd) {
        const auto label = std::find_if(it, table.end(), [](int32_t v) { return v < 0; });
        if (label == table.end()) {
            break;
        }
        set.templates.push_back({InkMask::FromRuns({it, label}), LabelCharacter(*label)});
        it = label + 1;
    }
    return set;
}

int32_t GlyphScore(const InkMask& glyph, const InkMask& templ) {
    const int32_t larger = std::max(glyph.InkCount(), templ.InkCount());
    if (larger == 0) {
        return 0;
    }
    const float share = static_cast<float>(glyph.Overlap(templ)) / static_cast<float>(larger);
    const float percent = share * 100.0f;
    return static_cast<int32_t>(percent);
}

char MatchGlyph(const InkMask& glyph, const GlyphSet& set) {
    int32_t best = -1;
    char label = '.';
    for (const GlyphTemplate& t : set.templates) {
        const int32_t score = GlyphScore(glyph, t.ink);
        if (score > best) {
            best = score;
            label = t.label;
        }
    }
    return best >= set.threshold ? label : '.';
}

int32_t ParseDigits(const std::string& text) {
    uint32_t value = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + static_cast<uint32_t>(c - '0');
        }
    }
    if (!text.empty() && text.front() == '-') {
        value = 0u - value;
    }
    return static_cast<int32_t>(value);
}

}  // namespace ventrolo::reader
