/*
 * Tests that copy a window out of a simulated desktop, cut regions from that copy and compare a
 * cut picture with it again. The fixture paints the screen and the window with one pattern in
 * which a pixel's colour encodes its screen coordinates, so an expected value follows from a
 * position alone. A test takes a snapshot first and then cuts from it in coordinates relative to
 * the window's top left corner; the last test reads the screen directly instead. Rectangles given
 * to the cuts include their right and bottom edges.
 */
#include "capture/window_capture.h"

#include "pictures.h"
#include "sim_desktop_fixture.h"

namespace ventrolo::capture {
namespace {

using platform::Bitmap;
using platform::MakePixel;

constexpr platform::Pixel kBlack = MakePixel(0, 0, 0);

// Every screen pixel tells where it is.
platform::Pixel ScreenPixel(int32_t x, int32_t y) {
    // The third channel holds what the low bytes of x and y leave out, and the added 1 keeps it
    // above zero, so no screen pixel equals kBlack. (900, 650) gives 132, 138 and 1 + 3 * 8 + 2 =
    // 27.
    return MakePixel(static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                     static_cast<uint8_t>(1 + (x >> 8) * 8 + (y >> 8)));
}

class WindowCaptureTest : public SimDesktopTest {
  protected:
    // Default member initialisers run before this body, so the window exists when its content is
    // set.
    WindowCaptureTest() {
        Bitmap& screen = sim->ScreenBackground();
        for (int32_t y = 0; y < screen.Height(); ++y) {
            for (int32_t x = 0; x < screen.Width(); ++x) {
                screen.Set(x, y, ScreenPixel(x, y));
            }
        }
        // The window shows the screen's own pattern, so every pixel names its place.
        sim->Window(window).content = screen.Crop({100, 50, 899, 649});
    }
    platform::WindowId window = AddWindow({100, 50, 900, 650});
    Bitmap snapshot;
};

TEST_F(WindowCaptureTest, SnapshotHoldsTheWindowAndTheColumnAndRowBeyondIt) {
    ASSERT_TRUE(CaptureWindowSnapshot(*sim, window, snapshot));
    // 900 - 100 + 1 columns: the content ends at column 799, so the last column comes from the
    // screen behind, and the last row likewise.
    EXPECT_EQ(snapshot.Width(), 801);
    EXPECT_EQ(snapshot.Height(), 601);
    EXPECT_EQ(snapshot.At(0, 0), ScreenPixel(100, 50));
    EXPECT_EQ(snapshot.At(800, 600), ScreenPixel(900, 650));
    EXPECT_EQ(snapshot.At(799, 3), ScreenPixel(899, 53));

    // A failed capture must also empty the bitmap, or the previous picture would pass for a new
    // one.
    EXPECT_FALSE(CaptureWindowSnapshot(*sim, 0xdead, snapshot));
    EXPECT_TRUE(snapshot.Empty());
}

TEST_F(WindowCaptureTest, RegionsAreCutFromTheSnapshotNotTheScreen) {
    ASSERT_TRUE(CaptureWindowSnapshot(*sim, window, snapshot));
    // Repainting after the snapshot shows where a cut reads from: taken from the live window,
    // every pixel would be (9, 9, 9).
    sim->Window(window).content = Filled(800, 600, MakePixel(9, 9, 9));

    Bitmap region;
    ASSERT_TRUE(CaptureRegion(snapshot, {10, 20, 19, 29}, region));
    EXPECT_EQ(region.Width(), 10);
    EXPECT_EQ(region.Height(), 10);
    EXPECT_EQ(region.At(0, 0), ScreenPixel(110, 70));
    EXPECT_EQ(region.At(9, 9), ScreenPixel(119, 79));
}

TEST_F(WindowCaptureTest, WhatLiesOutsideTheSourceComesOutBlack) {
    ASSERT_TRUE(CaptureWindowSnapshot(*sim, window, snapshot));
    Bitmap region;
    // Columns 798 to 802 and rows -2 to 1 make 5 by 4. Cut pixel (2, 3) is snapshot pixel (800,
    // 1), the last column inside; one further right is black.
    ASSERT_TRUE(CaptureRegion(snapshot, {798, -2, 802, 1}, region));
    EXPECT_EQ(region.Width(), 5);
    EXPECT_EQ(region.Height(), 4);
    EXPECT_EQ(region.At(0, 0), kBlack);
    EXPECT_EQ(region.At(0, 2), ScreenPixel(898, 50));
    EXPECT_EQ(region.At(2, 3), ScreenPixel(900, 51));
    EXPECT_EQ(region.At(3, 3), kBlack);

    ASSERT_TRUE(CaptureRegion(Patterned(4, 4), {-1, -1, 0, 0}, region));
    EXPECT_EQ(region.At(0, 0), kBlack);
    EXPECT_EQ(region.At(1, 1), Patterned(4, 4).At(0, 0));

    ASSERT_TRUE(CaptureRegion(Bitmap{}, {0, 0, 2, 2}, region));  // no snapshot taken
    EXPECT_EQ(region, Filled(3, 3, kBlack));
}

// A picture cut once is kept while the snapshot shows the same under it.
TEST_F(WindowCaptureTest, ARegionShowsAPictureCutFromItUntilAPixelChanges) {
    ASSERT_TRUE(CaptureWindowSnapshot(*sim, window, snapshot));
    const Rect r{10, 20, 19, 29};
    Bitmap cut;
    ASSERT_TRUE(CaptureRegion(snapshot, r, cut));
    EXPECT_TRUE(RegionShows(snapshot, r, cut));
    EXPECT_FALSE(RegionShows(snapshot, {11, 20, 20, 29}, cut)) << "another place";
    EXPECT_FALSE(RegionShows(snapshot, {10, 20, 18, 29}, cut)) << "another size";

    // The next look's copy, over the same picture, with one pixel changed.
    sim->Window(window).content.Set(19, 29, ScreenPixel(119, 79) ^ 0x010000);
    // The changed pixel is the bottom right one of r, so a comparison that stopped short of the
    // inclusive edges would miss it.
    ASSERT_TRUE(CaptureWindowSnapshot(*sim, window, snapshot));
    EXPECT_FALSE(RegionShows(snapshot, r, cut));

    // Reaching outside the snapshot: cut black there, and shown while the part inside
    // stays; a picture with anything but black out there is not what a cut gives.
    struct Beyond {
        Rect r;
        Point outside;  // in the cut
    };
    // The first rectangle leaves the snapshot on the right and below, the third on the left and at
    // the top. The last two lie wholly outside, so their cuts are all black.
    for (const auto& [beyond, outside] :
         {Beyond{{798, 598, 802, 602}, {4, 1}}, Beyond{{798, 598, 802, 602}, {1, 4}},
          Beyond{{-3, -2, 4, 5}, {0, 3}}, Beyond{{-9, 5, -4, 9}, {5, 2}},
          Beyond{{805, 5, 809, 9}, {0, 0}}}) {
        ASSERT_TRUE(CaptureRegion(snapshot, beyond, cut));
        EXPECT_TRUE(RegionShows(snapshot, beyond, cut));
        Bitmap inked = cut;
        inked.Set(outside.x, outside.y, kBlack ^ 1);
        EXPECT_FALSE(RegionShows(snapshot, beyond, inked));
    }
    EXPECT_TRUE(RegionShows(Bitmap{}, {0, 0, 2, 2}, Filled(3, 3, kBlack))) << "no snapshot";
}

TEST_F(WindowCaptureTest, TheScreenIsReadInScreenCoordinates) {
    Bitmap region;
    ASSERT_TRUE(GrabScreenRegion(*sim, {1917, 3, 1920, 3}, region));
    EXPECT_EQ(region.Width(), 4);
    EXPECT_EQ(region.Height(), 1);
    EXPECT_EQ(region.At(0, 0), ScreenPixel(1917, 3));
    EXPECT_EQ(region.At(3, 0), kBlack);  // off the screen
    // This point lies under the window, yet it is not shifted by the window's corner.
    ASSERT_TRUE(GrabScreenRegion(*sim, {150, 60, 150, 60}, region));
    EXPECT_EQ(region.At(0, 0), ScreenPixel(150, 60));
}

}  // namespace
}  // namespace ventrolo::capture
