#include "capture/page_scale.h"

#include <gtest/gtest.h>

namespace ventrolo::capture {
namespace {

// A page pixel and the screen pixels around its edges, at each readable scale and with
// the page's grid shifted by bars of a height that is no multiple of the scale.
TEST(PageScale, ScreenPixelsMapToThePagePixelTheyStartIn) {
    struct Case {
        int32_t quarters;
        int32_t phase;
        int32_t screen;
        int32_t page;
    } cases[] = {
        {4, 0, 0, 0},      {4, 0, 847, 847},  {5, 0, 0, 0},      {5, 0, 1, 0},
        {5, 0, 2, 1},      {5, 0, 1059, 847}, {6, 0, 1271, 847}, {7, 0, 1483, 847},
        {8, 0, 1695, 847}, {8, 0, 1696, 848}, {5, 3, 0, -1},     {5, 3, 1, 0},
        {6, 2, 0, -1},     {6, 2, 1, 0},      {7, 5, 2, 0},      {8, 4, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageOfScreen(c.screen, c.quarters, c.phase), c.page)
            << c.quarters << "/4 phase " << c.phase << " screen " << c.screen;
    }
}

// A 848-pixel page fills exactly its width at every readable scale; a phase costs the
// page pixel that no longer fits whole.
TEST(PageScale, PageLengthCountsWholePagePixels) {
    for (const int32_t q : kReadableQuarters) {
        EXPECT_EQ(PageLength(848 * q / 4, q, 0), 848) << q;
    }
    EXPECT_EQ(PageLength(1060, 5, 3), 847);
    EXPECT_EQ(PageLength(1061, 5, 3), 848);
    EXPECT_EQ(PageLength(0, 5, 3), 0);
}

// The screen pixel a page pixel is clicked at is one the browser hands back as that page
// pixel, at every scale and phase, at the edges of the game's page as in between.
TEST(PageScale, ClickPointsLieInsideTheirPagePixel) {
    for (const int32_t q : kReadableQuarters) {
        for (int32_t phase = 0; phase < q; phase += 4 % q == 0 ? q : 1) {
            const PageScale s{q, {phase, phase}};
            for (const int32_t p : {0, 1, 2, 3, 269, 270, 847}) {
                const Point screen = ToScreen(s, {p, p});
                EXPECT_EQ(ToPage(s, screen), (Point{p, p})) << q << " " << phase << " " << p;
            }
        }
    }
    EXPECT_EQ(ToScreen({5, {}}, {847, 599}), (Point{1059, 749}));
    EXPECT_EQ(ToScreen({8, {4, 4}}, {0, 0}), (Point{1, 1}));
}

TEST(PageScale, RectanglesCoverTouchOrClick) {
    const PageScale s{5, {}};
    // Page pixels 1 to 2 cover quarters 5 to 15: screen pixels 1 (partly) to 3 (partly).
    EXPECT_EQ(CoveringScreenRect(s, {1, 1, 2, 2}), (Rect{1, 1, 3, 3}));
    // Half-open 1 to 3 is quarters 5 to 15: the corners of screen pixels 2 and 3 lie there.
    EXPECT_EQ(ClickScreenRect(s, {1, 1, 3, 3}), (Rect{2, 2, 4, 4}));
    EXPECT_EQ(OuterScreenRect(s, {1, 1, 3, 3}), (Rect{1, 1, 4, 4}));
    // The game's whole page.
    const Rect page{0, 0, 848, 600};
    EXPECT_EQ(OuterScreenRect(s, page), (Rect{0, 0, 1060, 750}));
    EXPECT_EQ(ClickScreenRect(s, page), (Rect{0, 0, 1060, 750}));
    EXPECT_EQ(CoveringScreenRect({8, {4, 4}}, {0, 0, 847, 599}), (Rect{1, 1, 1696, 1200}));
    // At scale 1 nothing moves.
    const Rect r{-3, 7, 20, 31};
    EXPECT_EQ(ClickScreenRect({}, r), r);
    EXPECT_EQ(OuterScreenRect({}, r), r);
    EXPECT_EQ(CoveringScreenRect({}, r), r);
}

}  // namespace
}  // namespace ventrolo::capture
