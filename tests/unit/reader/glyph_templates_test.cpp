#include "reader/glyph_templates.h"

#include <gtest/gtest.h>

#include "reader/glyph_table.h"

namespace ventrolo::reader {
namespace {

// Ink at the row-major positions [from, to) of a 10 x 10 box.
InkMask Span(int32_t from, int32_t to) {
    InkMask mask(10, 10);
    for (int32_t i = from; i < to; ++i) {
        mask.SetInk(i % 10, i / 10);
    }
    return mask;
}

TEST(GlyphTemplates, RunsDecodeToInkAndBack) {
    std::vector<int32_t> one = {4, 3, 1, 0, 3, 4, 1, 0, 1, 6, 1, 0, 1, 6, 1, 0};
    for (int i = 0; i < 9; ++i) {
        one.insert(one.end(), {3, 4, 1, 0});
    }
    const InkMask mask = InkMask::FromRuns(one);
    EXPECT_EQ(mask.Width(), 8);
    EXPECT_EQ(mask.Height(), 13);
    EXPECT_EQ(mask.InkCount(), 3 + 4 + 6 + 6 + 9 * 4);
    EXPECT_FALSE(mask.IsInk(3, 0));
    EXPECT_TRUE(mask.IsInk(4, 0));
    EXPECT_TRUE(mask.IsInk(6, 0));
    EXPECT_FALSE(mask.IsInk(7, 0));
    EXPECT_EQ(mask.ToRuns(), one);
}

TEST(GlyphTemplates, ScoreIsComputedInSinglePrecision) {
    const InkMask glyph = Span(0, 40);
    EXPECT_EQ(GlyphScore(glyph, Span(7, 57)), 66);   // overlap 33 of 50
    EXPECT_EQ(GlyphScore(glyph, Span(8, 58)), 64);   // overlap 32
    EXPECT_EQ(GlyphScore(glyph, Span(11, 61)), 58);  // 29 / 50 would be 57 in double
    EXPECT_EQ(GlyphScore(glyph, glyph), 100);
    EXPECT_EQ(GlyphScore(InkMask(5, 5), InkMask(3, 3)), 0);
}

TEST(GlyphTemplates, OverlapLaysTopLeftCornersTogether) {
    InkMask wide(70, 2);
    wide.SetInk(65, 1);
    wide.SetInk(0, 0);
    InkMask narrow(3, 5);
    narrow.SetInk(0, 0);
    narrow.SetInk(0, 4);
    EXPECT_EQ(wide.Overlap(narrow), 1);
    EXPECT_EQ(narrow.Overlap(wide), 1);
    EXPECT_EQ(wide.Overlap(wide), 2);
}

// Columns [from, to) inked in every row of a `width` x 5 box.
InkMask Stroke(int32_t width, int32_t from, int32_t to) {
    InkMask mask(width, 5);
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = from; x < to; ++x) {
            mask.SetInk(x, y);
        }
    }
    return mask;
}

// Text brought back from another resolution: a stroke a column bolder or off its place
// scores between a miss and a fit, across the 64-column words of a mask too.
TEST(GlyphTemplates, AReachCountsStrokesAColumnOffHalf) {
    struct Case {
        InkMask glyph;
        InkMask templ;
        int32_t exact;
        int32_t withReach;
    } cases[] = {
        {Stroke(10, 3, 6), Stroke(10, 3, 5), 66, (66 + 100) / 2},  // bolder
        {Stroke(10, 4, 6), Stroke(10, 3, 5), 50, (50 + 100) / 2},  // a column right
        {Stroke(70, 63, 64), Stroke(70, 64, 65), 0, 50},           // across a word edge
        {Stroke(70, 64, 65), Stroke(70, 63, 64), 0, 50},
        {Stroke(10, 0, 2), Stroke(10, 4, 6), 0, 0},  // two columns apart: no fit
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlyphScore(c.glyph, c.templ), c.exact);
        EXPECT_EQ(GlyphScore(c.glyph, c.templ, 1), c.withReach);
        // Matched against a set read with that reach, the same score, to the per cent.
        GlyphSet set{.threshold = c.withReach,
                     .reach = 1,
                     .templates = {{.ink = c.templ, .widened = c.templ.Widened(1), .label = 'x'}}};
        EXPECT_EQ(MatchGlyph(c.glyph, set), 'x');
        ++set.threshold;
        EXPECT_EQ(MatchGlyph(c.glyph, set), '.');
    }
}

TEST(GlyphTemplates, SectionsParseWithLabelsAndThresholds) {
    const std::vector<int32_t> table = {2010, 65, 0,                          //
                                        1,    1,  0, 1,  1,   0, -9999,       // "0"
                                        1,    2,  0, -7,                      // "7"
                                        2000,                                 //
                                        2002, 70, 0,                          //
                                        2,    1,  1, 0,  -65,                 // "A"
                                        1,    1,  1, 0,  1,   1, 0,     -81,  // "Q"
                                        2000};
    const GlyphSet tokens = ParseGlyphSet(table, 2010);
    EXPECT_EQ(tokens.threshold, 65);
    ASSERT_EQ(tokens.templates.size(), 2u);
    EXPECT_EQ(tokens.templates[0].label, '0');
    EXPECT_EQ(tokens.templates[0].ink.Height(), 2);
    EXPECT_EQ(tokens.templates[1].label, '7');
    EXPECT_EQ(tokens.templates[1].ink.InkCount(), 2);

    const GlyphSet ranks = ParseGlyphSet(table, 2002);
    EXPECT_EQ(ranks.threshold, 70);
    ASSERT_EQ(ranks.templates.size(), 2u);
    EXPECT_EQ(ranks.templates[0].label, 'A');
    EXPECT_EQ(ranks.templates[1].label, 'Q');
    EXPECT_TRUE(ParseGlyphSet(table, 2004).templates.empty());
}

// The build makes the table from a text file; every set must come through whole, in order,
// with its labels, and nothing may be left over.
TEST(GlyphTemplates, BuiltInTableHoldsTheFiveSetsWhole) {
    const std::pair<int32_t, std::string> sets[] = {
        {kGlyphSetTokens, "20233109814765"},
        {kGlyphSetRanks, "A26Q115679K5Q11743113J2858J74Q11A2J74KJ991JQ93A6"},
        {kGlyphSetBet, "2345150"},
        {kGlyphSetSuits, "DHDDSCHCSCCSSCCSSSHCCDCHCCCCCCSSSC"},
        {kGlyphSetPayTable, "0123456789"}};
    const std::span<const int32_t> table = GlyphTable();
    size_t at = 0;
    for (const auto& [number, labels] : sets) {
        ASSERT_LE(at + 3, table.size());
        EXPECT_EQ(table[at], number);
        EXPECT_EQ(table[at + 1], 65);
        EXPECT_EQ(table[at + 2], 0);
        const GlyphSet set = ParseGlyphSet(table.subspan(at), number);
        std::string parsed;
        size_t length = 3;
        for (const auto& t : set.templates) {
            parsed += t.label;
            EXPECT_GT(t.ink.InkCount(), 0) << number << ' ' << t.label;
            length += t.ink.ToRuns().size() + 1;
        }
        EXPECT_EQ(parsed, labels) << number;
        at += length;
        ASSERT_LT(at, table.size());
        EXPECT_EQ(table[at++], kGlyphSectionEnd) << number;
    }
    EXPECT_EQ(at, table.size());
}

TEST(GlyphTemplates, BestTemplateAtOrAboveThresholdWinsAndTheEarlierOnTies) {
    GlyphSet set{.number = 2002,
                 .threshold = 65,
                 .templates = {{.ink = Span(7, 57), .label = '4'},
                               {.ink = Span(0, 50), .label = '7'},
                               {.ink = Span(0, 50), .label = '1'}}};
    EXPECT_EQ(MatchGlyph(Span(0, 50), set), '7');
    EXPECT_EQ(MatchGlyph(Span(0, 40), set), '7');  // 80 beats 66
    set.templates.pop_back();
    set.templates.pop_back();
    EXPECT_EQ(MatchGlyph(Span(0, 40), set), '4');  // 66 is enough
    EXPECT_EQ(MatchGlyph(Span(0, 39), set), '.');  // 64 is not
}

TEST(GlyphTemplates, ParseDigitsSkipsOtherCharacters) {
    const std::pair<std::string, int32_t> cases[] = {
        {"", 0},    {"A", 0},     {"7.", 7},   {"1.234", 1234},
        {"11", 11}, {"-12", -12}, {"1-2", 12}, {"4294967297", 1}};  // 32-bit arithmetic wraps
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseDigits(text), value) << text;
    }
}

}  // namespace
}  // namespace ventrolo::reader
