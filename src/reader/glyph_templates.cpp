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

uint64_t InkMask::Bits(int32_t x, int32_t y) const {
    const int32_t word = x / 64;
    const int32_t shift = x % 64;
    if (x < 0 || word >= wordsPerRow_) {
        return 0;
    }
    const uint64_t* row = words_.data() + y * wordsPerRow_;
    uint64_t bits = row[word] >> shift;
    if (shift > 0 && word + 1 < wordsPerRow_) {
        bits |= row[word + 1] << (64 - shift);
    }
    return bits;
}

void InkMask::SetWord(int32_t y, int32_t word, uint64_t bits) {
    uint64_t& w = words_[static_cast<size_t>(y * wordsPerRow_ + word)];
    inkCount_ += std::popcount(bits) - std::popcount(w);
    w = bits;
}

InkMask InkMask::Cut(const Rect& r) const {
    InkMask part(r.right - r.left + 1, r.bottom - r.top + 1);
    for (int32_t y = 0; y < part.height_; ++y) {
        for (int32_t word = 0; word < part.wordsPerRow_; ++word) {
            const int32_t columns = std::min(64, part.width_ - word * 64);
            const uint64_t keep = columns == 64 ? ~uint64_t{0} : (uint64_t{1} << columns) - 1;
            part.SetWord(y, word, Bits(r.left + word * 64, r.top + y) & keep);
        }
    }
    return part;
}

InkMask InkMask::Widened(int32_t reach) const {
    reach = std::clamp(reach, 0, 63);  // a word's shift ends there
    InkMask wide = *this;
    for (int32_t y = 0; y < height_; ++y) {
        const uint64_t* b = words_.data() + y * wordsPerRow_;
        uint64_t* out = wide.words_.data() + y * wordsPerRow_;
        for (int32_t i = 0; i < wordsPerRow_; ++i) {
            // Column x is bit x % 64 of word x / 64: widening by a column either way
            // shifts the bits across the word edges too.
            for (int32_t step = 1; step <= reach; ++step) {
                out[i] |= b[i] << step | b[i] >> step;
                if (i > 0) {
                    out[i] |= b[i - 1] >> (64 - step);
                }
                if (i + 1 < wordsPerRow_) {
                    out[i] |= b[i + 1] << (64 - step);
                }
            }
        }
    }
    return wide;
}

namespace {

struct WordRows {
    const uint64_t* words;
    int32_t wordsPerRow;
};

[[gnu::always_inline]] inline int32_t SharedBits(WordRows a, WordRows b, int32_t rows,
                                                 int32_t words) {
    int32_t shared = 0;
    for (int32_t y = 0; y < rows; ++y) {
        const uint64_t* ra = a.words + y * a.wordsPerRow;
        const uint64_t* rb = b.words + y * b.wordsPerRow;
        for (int32_t i = 0; i < words; ++i) {
            shared += std::popcount(ra[i] & rb[i]);
        }
    }
    return shared;
}

using SharedBitsCounter = int32_t (*)(WordRows, WordRows, int32_t, int32_t);

int32_t SharedBitsPortably(WordRows a, WordRows b, int32_t rows, int32_t words) {
    return SharedBits(a, b, rows, words);
}

// Glyph scores are mostly bit counts. On the baseline x86-64 the program is built for, a
// count is a library call; every x86-64 processor of the last fifteen years counts a word
// in one instruction, so the same loop is also built for that and chosen once.
#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("popcnt")]] int32_t SharedBitsByInstruction(WordRows a, WordRows b, int32_t rows,
                                                          int32_t words) {
    return SharedBits(a, b, rows, words);
}

SharedBitsCounter ChooseSharedBitsCounter() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") ? SharedBitsByInstruction : SharedBitsPortably;
}
#else
SharedBitsCounter ChooseSharedBitsCounter() {
    return SharedBitsPortably;
}
#endif

}  // namespace

int32_t InkMask::Overlap(const InkMask& other) const {
    static const SharedBitsCounter count = ChooseSharedBitsCounter();
    return count({words_.data(), wordsPerRow_}, {other.words_.data(), other.wordsPerRow_},
                 std::min(height_, other.height_), std::min(wordsPerRow_, other.wordsPerRow_));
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

GlyphSet ParseGlyphSet(std::span<const int32_t> table, int32_t number, int32_t reach) {
    GlyphSet set;
    set.reach = reach;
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
        InkMask ink = InkMask::FromRuns({it, label});
        InkMask widened = reach > 0 ? ink.Widened(reach) : InkMask{};
        set.templates.push_back({std::move(ink), std::move(widened), LabelCharacter(*label)});
        it = label + 1;
    }
    return set;
}

namespace {

// Integer part of part / whole x 100, each step in single precision.
int32_t Share(int32_t part, int32_t whole) {
    const float s = static_cast<float>(part) / static_cast<float>(whole);
    const float percent = s * 100.0f;
    return static_cast<int32_t>(percent);
}

int32_t ExactScore(const InkMask& glyph, const InkMask& templ) {
    const int32_t larger = std::max(glyph.InkCount(), templ.InkCount());
    return larger == 0 ? 0 : Share(glyph.Overlap(templ), larger);
}

// The score with a reach, given both masks widened by it.
int32_t NearScore(const InkMask& glyph, const InkMask& glyphNear, const InkMask& templ,
                  const InkMask& templNear) {
    if (glyph.InkCount() == 0 || templ.InkCount() == 0) {
        return 0;
    }
    // Near alone lets a bold stroke fit a neighbouring digit's shape (a 4 an 8); exact
    // alone lets a stroke a column off fail its own. Their mean tells both apart.
    const int32_t nearScore = std::min(Share(glyph.Overlap(templNear), glyph.InkCount()),
                                       Share(templ.Overlap(glyphNear), templ.InkCount()));
    return (ExactScore(glyph, templ) + nearScore) / 2;
}

}  // namespace

int32_t GlyphScore(const InkMask& glyph, const InkMask& templ, int32_t reach) {
    return reach == 0 ? ExactScore(glyph, templ)
                      : NearScore(glyph, glyph.Widened(reach), templ, templ.Widened(reach));
}

char MatchGlyph(const InkMask& glyph, const GlyphSet& set) {
    // Widened once here and once for each template when the set was read, not once for
    // every pair.
    const InkMask glyphNear = set.reach > 0 ? glyph.Widened(set.reach) : InkMask{};
    int32_t best = -1;
    char label = '.';
    for (const GlyphTemplate& t : set.templates) {
        const int32_t score = set.reach == 0 ? ExactScore(glyph, t.ink)
                                             : NearScore(glyph, glyphNear, t.ink, t.widened);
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
