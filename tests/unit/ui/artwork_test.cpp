/*
 * Loads the built-in pictures by number and checks what the windows rely on: their sizes, the
 * shape of the hint marker and the contrast of the skin under the status texts. The marker test
 * compares a flood fill from the border with a plain count of white pixels. The skin test measures
 * brightness over the rectangles where the panes are drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "capture/resource_bitmaps.h"
#include "platform/bitmap.h"
#include "resources/resource_numbers.h"

namespace {

using namespace ventrolo;
namespace numbers = resources::bitmaps;

struct Expected {
    int32_t number;
    int32_t width;
    int32_t height;
};

TEST(Artwork, EveryPictureIsBuiltInAtItsSize) {
    // Pictures that differ from the common button size of 90 x 29. Two disabled buttons are among
    // them, one a pixel lower and one a pixel narrower than the rest.
    std::vector<Expected> expected = {
        {numbers::Skin, 227, 328},           {numbers::HintMarker, 23, 23},
        {numbers::AppIcon, 32, 32},          {numbers::PlayIcon, 16, 16},
        {numbers::FolderIcon, 16, 16},       {numbers::AutoPlayDisabled, 90, 28},
        {numbers::ShowHintDisabled, 89, 29},
    };
    for (int32_t number :
         {numbers::CollapseNormal,   numbers::CollapseHover,   numbers::CollapsePressed,
          numbers::CollapseDisabled, numbers::ExpandNormal,    numbers::ExpandHover,
          numbers::ExpandPressed,    numbers::ExpandDisabled,  numbers::PlayHintNormal,
          numbers::PlayHintHover,    numbers::PlayHintPressed, numbers::PlayHintDisabled,
          numbers::ShowHintNormal,   numbers::ShowHintHover,   numbers::ShowHintPressed,
          numbers::AutoPlayNormal,   numbers::AutoPlayHover,   numbers::AutoPlayPressed,
          numbers::StopNormal,       numbers::StopHover,       numbers::StopPressed,
          numbers::StopDisabled}) {
        expected.push_back({number, 90, 29});
    }
    for (const Expected& e : expected) {
        const platform::Bitmap picture = capture::LoadResourceBitmap(e.number);
        EXPECT_EQ(picture.Width(), e.width) << e.number;
        EXPECT_EQ(picture.Height(), e.height) << e.number;
    }
}

constexpr platform::Pixel kWhite = platform::MakePixel(255, 255, 255);

// White pixels reachable from the border through white: what the display leaves out.
int32_t OutsideWhite(const platform::Bitmap& b) {
    // A flood fill with its own stack. A pixel may be queued several times, but it is marked when
    // counted, so it counts once.
    std::vector<bool> seen(static_cast<size_t>(b.Width() * b.Height()), false);
    std::vector<std::pair<int32_t, int32_t>> todo;
    // The whole border is the starting set; corners go in twice, which the marks absorb.
    for (int32_t x = 0; x < b.Width(); ++x) {
        todo.insert(todo.end(), {{x, 0}, {x, b.Height() - 1}});
    }
    for (int32_t y = 0; y < b.Height(); ++y) {
        todo.insert(todo.end(), {{0, y}, {b.Width() - 1, y}});
    }
    int32_t count = 0;
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        // Neighbours are pushed unchecked, so the bounds test must come before the index is
        // computed.
        if (x < 0 || y < 0 || x >= b.Width() || y >= b.Height())
            continue;
        const size_t index = static_cast<size_t>(y * b.Width() + x);
        if (seen[index] || b.At(x, y) != kWhite)
            continue;
        seen[index] = true;
        ++count;
        // Four neighbours, not eight: white that touches the outside only across a corner counts
        // as enclosed.
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return count;
}

TEST(Artwork, MarkerIsAChevronOnWhiteWithNoHoles) {
    const platform::Bitmap marker = capture::LoadResourceBitmap(numbers::HintMarker);
    ASSERT_FALSE(marker.Empty());
    for (const auto& [x, y] : {std::pair{0, 0}, {22, 0}, {0, 22}, {22, 22}}) {
        EXPECT_EQ(marker.At(x, y), kWhite) << x << "," << y;
    }
    // The display puts the picture's (12, 12) on the advised point.
    for (const auto& [x, y] : {std::pair{11, 11}, {12, 12}}) {
        const platform::Pixel p = marker.At(x, y);
        // Red must be more than twice green, which rules out white: 255 is not above 510.
        EXPECT_GT(platform::RedOf(p), 2 * platform::GreenOf(p)) << x << "," << y;
    }
    int32_t white = 0;
    for (int32_t y = 0; y < marker.Height(); ++y) {
        for (int32_t x = 0; x < marker.Width(); ++x) {
            white += marker.At(x, y) == kWhite ? 1 : 0;
        }
    }
    // The two counts agree only if no white area is cut off from the border.
    EXPECT_EQ(OutsideWhite(marker), white) << "white inside the chevron would show through";
}

// The mean judges the ground under pale text, the least value the ground under black text.
struct Luma {
    double mean;
    double least;
};

// Over the inclusive rectangle, 0 to 255.
Luma LumaOver(const platform::Bitmap& b, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    double sum = 0;
    double least = 255;
    for (int32_t y = top; y <= bottom; ++y) {
        for (int32_t x = left; x <= right; ++x) {
            const platform::Pixel p = b.At(x, y);
            // The weights add up to 1, so white gives 255 and black 0.
            const double luma = 0.299 * platform::RedOf(p) + 0.587 * platform::GreenOf(p) +
                                0.114 * platform::BlueOf(p);
            sum += luma;
            least = std::min(least, luma);
        }
    }
    // Both edges are included, hence the + 1: pane 0 is 143 x 17 = 2431 pixels.
    return {sum / ((right - left + 1) * (bottom - top + 1)), least};
}

// The status panes of the 227 x 328 window: pale yellow text on the strip, black text in
// the statistics box.
TEST(Artwork, SkinKeepsEveryStatusPaneReadable) {
    const platform::Bitmap skin = capture::LoadResourceBitmap(numbers::Skin);
    ASSERT_EQ(skin.Width(), 227);
    ASSERT_EQ(skin.Height(), 328);

    // These are the rectangles of PaneRects(227, 328) with inclusive edges: its right and bottom
    // of 152 and 324 become 151 and 323.
    EXPECT_LT(LumaOver(skin, 9, 307, 151, 323).mean, 110) << "pane 0";
    EXPECT_LT(LumaOver(skin, 168, 309, 226, 323).mean, 110) << "pane 1";

    const struct {
        int32_t left, top, right, bottom;
    } stats_panes[] = {{12, 190, 110, 202}, {112, 190, 221, 202}, {12, 208, 221, 222}};
    for (const auto& pane : stats_panes) {
        // The darkest pixel is tested, as a single dark spot could be lost in a mean.
        EXPECT_GT(LumaOver(skin, pane.left, pane.top, pane.right, pane.bottom).least, 200)
            << pane.left << "," << pane.top;
        // For the first pane the middle is (61, 196). Red well above blue rejects plain white and
        // grey.
        const platform::Pixel middle =
            skin.At((pane.left + pane.right) / 2, (pane.top + pane.bottom) / 2);
        EXPECT_GT(platform::RedOf(middle), platform::BlueOf(middle) + 20) << "yellowish";
    }
}

}  // namespace
