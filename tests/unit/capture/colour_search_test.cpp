#include "capture/colour_search.h"

#include <gtest/gtest.h>

#include "capture/image_search.h"
#include "pictures.h"

namespace ventrolo::capture {
namespace {

using platform::Bitmap;
using platform::MakePixel;

constexpr ColourRef kInk = Rgb(200, 30, 40);

class ColourSearchTest : public testing::Test {
protected:
    ColourSearchTest() {
        picture.Set(3, 7, MakePixel(200, 30, 40));
        picture.Set(9, 7, MakePixel(200, 30, 40));
        picture.Set(8, 12, MakePixel(205, 25, 40));
        picture.Set(5, 12, MakePixel(200, 30, 40));
    }
    ~ColourSearchTest() override { ResetSearchState(); }

    Bitmap picture = Filled(12, 15, MakePixel(90, 90, 90));
};

TEST_F(ColourSearchTest, FindsTheFirstRowFromEitherEndAndItsLeftmostPixel) {
    Point found;
    ASSERT_TRUE(FindColourEdge(picture, kInk, found, 0, 0, 12, 15, false));
    EXPECT_EQ(found, (Point{3, 7}));
    ASSERT_TRUE(FindColourEdge(picture, kInk, found, 0, 0, 12, 15, true));
    EXPECT_EQ(found, (Point{5, 12}));
    ASSERT_TRUE(FindColourEdge(picture, kInk, found, 4, 0, 12, 15, false));
    EXPECT_EQ(found, (Point{9, 7}));
    // Right and bottom bounds are exclusive.
    ASSERT_TRUE(FindColourEdge(picture, kInk, found, 0, 0, 12, 12, true));
    EXPECT_EQ(found, (Point{3, 7}));
    EXPECT_FALSE(FindColourEdge(picture, kInk, found, 0, 0, 3, 12, false));
    EXPECT_EQ(found, (Point{-1, -1}));

    SearchState().MatchTolerance = 5;
    ASSERT_TRUE(FindColourEdge(picture, kInk, found, 6, 8, 12, 15, false));
    EXPECT_EQ(found, (Point{8, 12}));
}

TEST_F(ColourSearchTest, BoundsAreClippedToThePicture) {
    Point found{42, 42};
    EXPECT_FALSE(FindColourEdge(picture, kInk, found, 12, 0, 20, 15, false));
    EXPECT_FALSE(FindColourEdge(picture, kInk, found, 30, 0, 40, 15, false));
    EXPECT_FALSE(FindColourEdge(picture, kInk, found, 0, 15, 12, 20, true));
    EXPECT_FALSE(FindColourEdge(Bitmap{}, kInk, found, 0, 0, 5, 5, false));
    EXPECT_EQ(found, (Point{42, 42}));

    ASSERT_TRUE(FindColourEdge(picture, kInk, found, 0, 0, 500, 500, true));
    EXPECT_EQ(found, (Point{5, 12}));
    // Negative bounds start at the edge rather than before it.
    ASSERT_TRUE(FindColourEdge(picture, kInk, found, -4, -9, 4, 8, false));
    EXPECT_EQ(found, (Point{3, 7}));
}

TEST_F(ColourSearchTest, PaletteColoursMustBeEqual) {
    CxImage image;
    ASSERT_TRUE(image.Create(4, 3, 8));
    image.SetPaletteColour(1, {40, 30, 201, 0});
    image.SetPaletteColour(2, {40, 30, 200, 0});
    image.SetPixel(1, 2, Rgb(201, 30, 40));  // picture row 0
    image.SetPixel(3, 0, kInk);              // picture row 2
    SearchState().MatchTolerance = 50;
    Point found;
    ASSERT_TRUE(FindColourEdge(image, kInk, found, 0, 0, 4, 3, false));
    EXPECT_EQ(found, (Point{3, 2}));
}

TEST(IsolateColour, KeepsPixelsNearTheInkAndPaintsTheRest) {
    Bitmap picture = Filled(3, 2, MakePixel(0, 0, 255));
    picture.Set(0, 0, MakePixel(230, 240, 250));
    picture.Set(2, 1, MakePixel(229, 255, 255));
    ASSERT_TRUE(IsolateColour(picture, Rgb(255, 255, 255), Rgb(0, 0, 0), picture, 25));
    const platform::Pixel white = MakePixel(255, 255, 255);
    const platform::Pixel black = MakePixel(0, 0, 0);
    Bitmap expected = Filled(3, 2, black);
    expected.Set(0, 0, white);
    EXPECT_EQ(picture, expected);
}

TEST(IsolateColour, NoMatchStillStoresAPictureOfTheOtherColour) {
    Bitmap slot = Patterned(2, 2);
    EXPECT_FALSE(IsolateColour(Filled(4, 3, MakePixel(100, 100, 100)), Rgb(255, 255, 255),
                               Rgb(0, 0, 0), slot, 25));
    EXPECT_EQ(slot, Filled(4, 3, MakePixel(0, 0, 0)));
    EXPECT_FALSE(IsolateColour(Bitmap{}, Rgb(255, 255, 255), Rgb(0, 0, 0), slot, 25));
    EXPECT_TRUE(slot.Empty());
}

TEST(IsolateColour, PaletteImagesTakeTheNearestEntries) {
    CxImage image;
    ASSERT_TRUE(image.Create(2, 1, 8));
    image.SetPaletteColour(1, {250, 250, 250, 0});
    image.SetPaletteColour(2, {10, 10, 10, 0});
    image.SetPixel(0, 0, Rgb(250, 250, 250));
    EXPECT_TRUE(IsolateColour(image, Rgb(255, 255, 255), Rgb(20, 20, 20), 10));
    EXPECT_EQ(image.RowPointer(0)[0], 1);
    EXPECT_EQ(image.RowPointer(0)[1], 2);
}

}  // namespace
}  // namespace ventrolo::capture
