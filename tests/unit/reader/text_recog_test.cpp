#include "reader/text_recog.h"

#include <vector>

#include "capture/window_capture.h"
#include "sim_desktop_fixture.h"

namespace ventrolo::reader {
namespace {

using platform::MakePixel;

constexpr platform::Pixel kInk = MakePixel(222, 210, 171);
constexpr platform::Pixel kGround = MakePixel(255, 255, 255);

// Glyph art: '#' ink, '.' background; every glyph has an empty column on each side.
using Art = std::vector<std::string>;
const Art kOne = {"..##.", ".###.", "..##.", "..##.", "..##."};
const Art kTwo = {".###.", "...#.", ".###.", ".#...", ".###."};
const Art kFour = {".#.#.", ".#.#.", ".###.", "...#.", "...#."};
const Art kComma = {"....", "....", "....", "..#.", ".#.."};

InkMask MaskOf(const Art& art) {
    InkMask mask(static_cast<int32_t>(art[0].size()), static_cast<int32_t>(art.size()));
    for (int32_t y = 0; y < mask.Height(); ++y) {
        for (int32_t x = 0; x < mask.Width(); ++x) {
            if (art[y][x] == '#') {
                mask.SetInk(x, y);
            }
        }
    }
    return mask;
}

std::vector<int32_t> TableOf(std::initializer_list<std::pair<Art, int32_t>> templates) {
    std::vector<int32_t> table = {kGlyphSetTokens, 65, 0};
    for (const auto& [art, label] : templates) {
        const auto runs = MaskOf(art).ToRuns();
        table.insert(table.end(), runs.begin(), runs.end());
        table.push_back(label);
    }
    table.push_back(kGlyphSectionEnd);
    return table;
}

class TextRecogTest : public SimDesktopTest {
  protected:
    TextRecogTest() {
        platform::sim::SimWindow w;
        w.className = "Chromium";
        w.title = "Deuces Wild";
        w.rect = {0, 0, 200, 40};
        w.content = platform::Bitmap(200, 40);
        for (int32_t y = 0; y < 40; ++y) {
            for (int32_t x = 0; x < 200; ++x) {
                w.content.Set(x, y, kGround);
            }
        }
        window = sim->AddWindow(std::move(w));
    }

    // Draws the art with its top-left corner at (x, y) of the window, in a near-ink colour
    // (within the tolerance) so that the isolation has work to do.
    void Draw(const Art& art, int32_t x, int32_t y) {
        for (int32_t row = 0; row < static_cast<int32_t>(art.size()); ++row) {
            for (int32_t col = 0; col < static_cast<int32_t>(art[row].size()); ++col) {
                if (art[row][col] == '#') {
                    sim->Window(window).content.Set(x + col, y + row,
                                                    platform::MakePixel(230, 200, 180));
                }
            }
        }
    }

    std::string Read(const Rect& box) {
        capture::CaptureWindowSnapshot(*sim, window, snapshot);
        recog.Init(snapshot, {100, 100}, kGlyphSetTokens);
        return recog.Recognize(box, kInk, 25);
    }

    platform::WindowId window;
    platform::Bitmap snapshot;
    std::vector<int32_t> table = TableOf({{kTwo, -2}, {kOne, -1}, {kFour, -4}});
    TextRecog recog{table};
};

TEST_F(TextRecogTest, ReadsGlyphsLeftToRightAndMarksUnknownOnes) {
    Draw(kOne, 10, 5);
    Draw(kComma, 15, 5);
    Draw(kTwo, 19, 5);
    Draw(kFour, 24, 5);
    EXPECT_EQ(Read({5, 3, 40, 12}), "1.24");
    EXPECT_EQ(ParseDigits(Read({5, 3, 40, 12})), 124);
}

TEST_F(TextRecogTest, NoInkGivesNoText) {
    EXPECT_EQ(Read({5, 3, 40, 12}), "");
}

TEST_F(TextRecogTest, GlyphsCutByTheBoxEdges) {
    Draw(kOne, 10, 5);
    Draw(kTwo, 20, 5);
    // Ink in the first column is passed over; ink reaching the last column is not read.
    EXPECT_EQ(Read({12, 3, 23, 12}), "");
    EXPECT_EQ(Read({12, 3, 30, 12}), "2");
    EXPECT_EQ(Read({5, 3, 22, 12}), "1");
}

TEST_F(TextRecogTest, TheBoxesLastRowNeverExtendsAGlyph) {
    Draw(kOne, 10, 5);
    Draw({".#.", ".#."}, 16, 9);  // reaches the box's last row, row 10
    const std::string text = Read({5, 3, 40, 10});
    EXPECT_EQ(text.substr(0, 1), "1");
    EXPECT_EQ(text.size(), 2u);

    Draw({".#."}, 25, 10);  // ink only in the last row: a glyph with nothing to read
    EXPECT_EQ(Read({5, 3, 40, 10}).substr(2), ".");
}

TEST_F(TextRecogTest, TouchingGlyphsReadAsOne) {
    Draw(kOne, 10, 5);
    Draw(kFour, 13, 5);  // no empty column between the two
    EXPECT_EQ(Read({5, 3, 40, 12}), ".");
}

// A box reaching past the picture reads black there, which is ink when the ink is dark
// enough.
TEST(InkOfColour, WhatLiesOutsideThePictureIsBlack) {
    platform::Bitmap picture(3, 2);
    for (int32_t y = 0; y < 2; ++y) {
        for (int32_t x = 0; x < 3; ++x) {
            picture.Set(x, y, kGround);
        }
    }
    picture.Set(1, 0, MakePixel(40, 40, 40));
    const Rect beyond{-1, -1, 3, 2};  // one pixel all round
    const InkMask dark = InkOfColour(picture, beyond, MakePixel(20, 20, 20), 25);
    ASSERT_EQ(dark.Width(), 5);
    ASSERT_EQ(dark.Height(), 4);
    std::string rows;
    for (int32_t y = 0; y < dark.Height(); ++y) {
        for (int32_t x = 0; x < dark.Width(); ++x) {
            rows += dark.IsInk(x, y) ? '#' : '.';
        }
        rows += '/';
    }
    EXPECT_EQ(rows, "#####/#.#.#/#...#/#####/");
    EXPECT_EQ(InkOfColour(picture, beyond, MakePixel(40, 40, 40), 10).InkCount(), 1);
}

}  // namespace
}  // namespace ventrolo::reader
