#include "reader/scale_finder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "capture/scale_one_copy.h"
#include "pictures.h"
#include "reader/game_page.h"
#include "resources/resource_numbers.h"
#include "table_shots.h"

namespace ventrolo::reader {
namespace {

namespace bitmaps = resources::bitmaps;

constexpr Point kMarkerAOnPage{270, 515};

// `p` of a page at `from` quarters, where it shows on the page at `to` quarters.
Point AtScale(Point p, int32_t from, int32_t to) {
    return {p.x * from / to, p.y * from / to};
}

class ScaleFinderTest : public ::testing::Test {
  protected:
    // A look as lax as a scale's slack can make it: at every scale above 1 it takes the
    // home icon, and the card area's marker when `withMarker`, where they show on a page
    // drawn at `quarters`.
    ScaleFinder::Look LaxLook(int32_t quarters, bool withMarker) {
        return [this, quarters, withMarker](const capture::PageScale& scale) {
            tried.push_back(scale.quarters);
            page.Reset(screen, scale);
            PageSighting seen;
            if (scale.IsOne()) {
                return seen;
            }
            seen.home =
                SeenNeedle{bitmaps::HomeIcon, AtScale(kHomeIconOnPage, quarters, scale.quarters)};
            if (withMarker) {
                seen.anchor = SeenNeedle{bitmaps::CardAreaMarkerA,
                                         AtScale(kMarkerAOnPage, quarters, scale.quarters)};
            }
            return seen;
        };
    }

    platform::Bitmap screen;
    capture::ScaleOneCopy page;
    ScaleFinder finder{page};
    std::vector<int32_t> tried;
};

// Within their slack the neighbouring scales take the pictures too; the home icon's fit
// tells them apart, whether the browser drew the page crisply or stretched it, and fits
// none well on a page drawn larger than the largest readable scale.
TEST_F(ScaleFinderTest, TheScaleWhoseHomeIconFitsBestIsFound) {
    struct Case {
        std::string what;
        platform::Bitmap shot;
        int32_t quarters;
        std::optional<int32_t> found;
    };
    const Case cases[] = {
        {"crisp at 125 %", TableShot("held-125"), 5, 5},
        {"stretched to 150 %", TableShot("held-150-stretched"), 6, 6},
        {"stretched to 175 %", Stretched(TableShot("betting"), 7), 7, 7},
        {"crisp at 200 %", TableShot("betting-bet3-200"), 8, 8},
        {"stretched to 225 %", Stretched(TableShot("betting"), 9), 9, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen = c.shot;
        tried.clear();
        for (const bool withMarker : {false, true}) {
            const auto found = finder.FindReadable(LaxLook(c.quarters, withMarker));
            ASSERT_EQ(found.has_value(), c.found.has_value());
            if (found) {
                // The phase is the marker's to settle: the home icon alone fits more than one.
                EXPECT_EQ(found->scale.quarters, c.found);
                EXPECT_FALSE(found->byAnchor);
            }
        }
        EXPECT_EQ(tried, (std::vector<int32_t>{4, 5, 6, 7, 8, 4, 5, 6, 7, 8}));
    }
}

TEST_F(ScaleFinderTest, WhatShowsAtScaleOneIsTakenWithoutTryingAnother) {
    screen = TableShot("held");
    const auto found = finder.FindReadable([this](const capture::PageScale& scale) {
        tried.push_back(scale.quarters);
        page.Reset(screen, scale);
        return PageSighting{SeenNeedle{bitmaps::CardAreaMarkerA, kMarkerAOnPage}, std::nullopt};
    });
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->scale.IsOne());
    EXPECT_TRUE(found->byAnchor);
    EXPECT_EQ(tried, std::vector<int32_t>{4});
}

// The card area's marker alone, a few straight strips, fits every neighbouring scale.
TEST_F(ScaleFinderTest, NoScaleAboveOneIsTakenWithoutTheHomeIcon) {
    screen = TableShot("held-125");
    const auto found = finder.FindReadable([this](const capture::PageScale& scale) {
        page.Reset(screen, scale);
        PageSighting seen;
        if (!scale.IsOne()) {
            seen.anchor =
                SeenNeedle{bitmaps::CardAreaMarkerA, AtScale(kMarkerAOnPage, 5, scale.quarters)};
        }
        return seen;
    });
    EXPECT_FALSE(found);
}

// A window whose page starts inside a screen pixel: cut off the copy's first columns and
// rows, its grid starts that many quarters before the copy's edge.
TEST_F(ScaleFinderTest, ThePhaseIsWhereTheMarkerAndHomeIconFitTogether) {
    struct Case {
        const char* shot;
        int32_t quarters;
        Point cut;    // screen pixels cut off at the left and top
        Point phase;  // of the copy that is left
    };
    const Case cases[] = {
        {"held-125", 5, {0, 0}, {0, 0}},
        {"held-125", 5, {1, 2}, {1, 2}},
        {"held-125", 5, {3, 1}, {3, 1}},
        {"betting-bet3-200", 8, {1, 3}, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shot) + " cut by " + std::to_string(c.cut.x) + "," +
                     std::to_string(c.cut.y));
        const platform::Bitmap shot = TableShot(c.shot);
        screen = shot.Crop({c.cut.x, c.cut.y, shot.Width() - 1, shot.Height() - 1});
        page.Reset(screen, {});
        // Page pixels of the cut copy: the cut quarters come off each position, rounded up.
        auto onCut = [&](Point p) {
            return Point{p.x - (c.cut.x * 4 + c.quarters - 1) / c.quarters,
                         p.y - (c.cut.y * 4 + c.quarters - 1) / c.quarters};
        };
        const ScaleFit fit =
            finder.FitPhase({c.quarters, {}}, {{bitmaps::CardAreaMarkerA, onCut(kMarkerAOnPage)},
                                               {bitmaps::HomeIcon, onCut(kHomeIconOnPage)}});
        EXPECT_EQ(fit.scale, (capture::PageScale{c.quarters, c.phase}));
    }
}

}  // namespace
}  // namespace ventrolo::reader
