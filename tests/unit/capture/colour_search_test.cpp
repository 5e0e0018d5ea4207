#include "capture/colour_search.h"

#include <gtest/gtest.h>

#include "capture/image_search.h"
#include "pictures.h"

namespace ventrolo::capture {
namespace {

using platform::Bitmap;
using platform::MakePixel;

constexpr platform::Pixel kInk = MakePixel(200, 30, 40);

class ColourSearchTest : public testing::Test {
  protected:
    ColourSearchTest() {
        picture.Set(3, 7, MakePixel(200, 30, 40));
        picture.Set(9, 7, MakePixel(200, 30, 40));
        picture.Set(8, 12, MakePixel(205, 25, 40));
        picture.Set(5, 12, MakePixel(200, 30, 40));
    }

    Bitmap picture = Filled(12, 15, MakePixel(90, 90, 90));
    int32_t tolerance = 0;
};

TEST_F(ColourSearchTest, FindsTheFirstRowFromEitherEndAndItsLeftmostPixel) {
    Point found;
    ASSERT_TRUE(FindColourEdge(picture, kInk, found, 0, 0, 12, 15, false, tolerance));
    EXPECT_EQ(found, (Point{3, 7}));
    ASSERT_TRUE(FindColourEdge(picture, kInk, found, 0, 0, 12, 15, true, tolerance));
    EXPECT_EQ(found, (Point{5, 12}));
    ASSERT_TRUE(FindColourEdge(picture, kInk, found, 4, 0, 12, 15, false, tolerance));
    EXPECT_EQ(found, (Point{9, 7}));
    // Right and bottom bounds are exclusive.
    ASSERT_TRUE(FindColourEdge(picture, kInk, found, 0, 0, 12, 12, true, tolerance));
    EXPECT_EQ(found, (Point{3, 7}));
    EXPECT_FALSE(FindColourEdge(picture, kInk, found, 0, 0, 3, 12, false, tolerance));
    EXPECT_EQ(found, (Point{-1, -1}));

    tolerance = 5;
    ASSERT_TRUE(FindColourEdge(picture, kInk, found, 6, 8, 12, 15, false, tolerance));
    EXPECT_EQ(found, (Point{8, 12}));
}

TEST_F(ColourSearchTest, BoundsAreClippedToThePicture) {
    Point found{42, 42};
    EXPECT_FALSE(FindColourEdge(picture, kInk, found, 12, 0, 20, 15, false, tolerance));
    EXPECT_FALSE(FindColourEdge(picture, kInk, found, 30, 0, 40, 15, false, tolerance));
    EXPECT_FALSE(FindColourEdge(picture, kInk, found, 0, 15, 12, 20, true, tolerance));
    EXPECT_FALSE(FindColourEdge(Bitmap{}, kInk, found, 0, 0, 5, 5, false, tolerance));
    EXPECT_EQ(found, (Point{42, 42}));

    ASSERT_TRUE(FindColourEdge(picture, kInk, found, 0, 0, 500, 500, true, tolerance));
    EXPECT_EQ(found, (Point{5, 12}));
    // Negative bounds start at the edge rather than before it.
    ASSERT_TRUE(FindColourEdge(picture, kInk, found, -4, -9, 4, 8, false, tolerance));
    EXPECT_EQ(found, (Point{3, 7}));
}

TEST(IsolateColour, KeepsPixelsNearTheInkAndPaintsTheRest) {
    Bitmap picture = Filled(3, 2, MakePixel(0, 0, 255));
    picture.Set(0, 0, MakePixel(230, 240, 250));
    picture.Set(2, 1, MakePixel(229, 255, 255));
    picture.Set(1, 1, 0xFF000000 | MakePixel(255, 255, 255));  // the unused byte is ignored
    ASSERT_TRUE(IsolateColour(picture, MakePixel(255, 255, 255), MakePixel(0, 0, 0), picture, 25));
    const platform::Pixel white = MakePixel(255, 255, 255);
    const platform::Pixel black = MakePixel(0, 0, 0);
    Bitmap expected = Filled(3, 2, black);
    expected.Set(0, 0, white);
    expected.Set(1, 1, white);
    EXPECT_EQ(picture, expected);
}

TEST(IsolateColour, NoMatchStillStoresAPictureOfTheOtherColour) {
    Bitmap slot = Patterned(2, 2);
    EXPECT_FALSE(IsolateColour(Filled(4, 3, MakePixel(100, 100, 100)), MakePixel(255, 255, 255),
                               MakePixel(0, 0, 0), slot, 25));
    EXPECT_EQ(slot, Filled(4, 3, MakePixel(0, 0, 0)));
    EXPECT_FALSE(IsolateColour(Filled(2, 2, MakePixel(255, 255, 255)), MakePixel(255, 255, 255),
                               MakePixel(0, 0, 0), slot, -1));
    EXPECT_FALSE(IsolateColour(Bitmap{}, MakePixel(255, 255, 255), MakePixel(0, 0, 0), slot, 25));
    EXPECT_TRUE(slot.Empty());
}

}  // namespace
}  // namespace ventrolo::capture
