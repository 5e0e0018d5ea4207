/*
 * Checks that click points, glyph boxes and element rectangles lie at fixed offsets from the
 * game's origin, by comparing them with literal coordinates. Two different origins are used, so a
 * coordinate that failed to move with the origin would show up.
 */
#include "reader/layout.h"

#include <gtest/gtest.h>

namespace ventrolo::reader {
namespace {

TEST(Layout, ClickPointsAndCardBoxesFollowTheOrigin) {
    const snapshot::ElementPlaces layout = LayoutFor({600, 500});
    EXPECT_EQ(layout.ClickPointRight, (Point{924, 537}));
    EXPECT_EQ(layout.ClickPointMiddle, (Point{818, 534}));
    EXPECT_EQ(layout.ClickPointLeft, (Point{548, 535}));
    // Card indexes start at 0 and the boxes step 104 pixels: 494 + 4 * 104 = 910 for the fifth
    // card.
    EXPECT_EQ(RankGlyphBox({600, 500}, 0), (Rect{494, 267, 540, 311}));
    EXPECT_EQ(RankGlyphBox({600, 500}, 4), (Rect{910, 267, 956, 311}));
    EXPECT_EQ(SuitGlyphBox({600, 500}, 1), (Rect{599, 312, 632, 336}));
    EXPECT_EQ(HeldMarkerBox({600, 500}, 2), (Rect{703, 431, 793, 462}));
    EXPECT_EQ(BetDisplayBox({600, 500}), (Rect{634, 540, 658, 566}));
    // The top lies 504 above the origin, so it comes out as -4, not clamped to 0.
    EXPECT_EQ(TokenCounterBox({600, 500}), (Rect{968, -4, 1112, 16}));
    EXPECT_EQ(CardAreaPictureBox({600, 500}), (Rect{489, 263, 1013, 570}));
}

TEST(Layout, ElementRectanglesOfEverySlot) {
    const snapshot::ElementPlaces layout = LayoutFor({600, 500});
    const auto& r = layout.ElementRect;
    EXPECT_EQ(r[12], (Rect{470, 824, 516, 865}));
    EXPECT_EQ(r[13], (Rect{47, 790, 365, 1011}));
    EXPECT_EQ(r[14], (Rect{-9, 440, 417, 683}));
    EXPECT_EQ(r[15], r[12]);
    EXPECT_EQ(r[16], (Rect{862, 504, 985, 566}));
    EXPECT_EQ(r[17], r[16]);
    EXPECT_EQ(r[18], (Rect{785, 504, 851, 568}));
    EXPECT_EQ(r[19], (Rect{516, 504, 584, 567}));
    // With slots 12 to 19 above, this covers 0 to 21; an empty slot must hold kNoElement itself,
    // not a copy shifted by the origin.
    for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 21}) {
        EXPECT_EQ(r[slot], snapshot::kNoElement) << "slot " << slot;
    }
}

TEST(Layout, OriginNearTheLeftEdgeKeepsNegativeCoordinates) {
    const snapshot::ElementPlaces layout = LayoutFor({20, 240});
    // The offset of -52 that gave 548 from 600 gives -32 from 20.
    EXPECT_EQ(layout.ClickPointLeft, (Point{-32, 275}));
    EXPECT_EQ(layout.ElementRect[13].left, -533);
    EXPECT_EQ(RankGlyphBox({20, 240}, 0), (Rect{-86, 7, -40, 51}));
}

}  // namespace
}  // namespace ventrolo::reader
