/*
 * Draws small pictures onto a plain ground, at their own size and stretched, and compares the
 * target with what should show. White source pixels let the ground through, and the others replace
 * it, except where stretching blends the two.
 */
#include "capture/transparent_bitmap.h"

#include <gtest/gtest.h>

#include "pictures.h"

namespace ventrolo::capture {
namespace {

using platform::Bitmap;
using platform::MakePixel;

const platform::Pixel kGround = MakePixel(10, 120, 30);
const platform::Pixel kWhite = MakePixel(255, 255, 255);

TEST(TransparentBitmap, WhiteIsLeftOutAndEverythingElseCovers) {
    Bitmap picture = Filled(3, 2, kWhite);
    picture.Set(1, 0, MakePixel(200, 0, 0));
    picture.Set(2, 1, MakePixel(254, 255, 255));  // near white is opaque
    Bitmap target = Filled(6, 4, kGround);
    // Picture pixel (1, 0) lands on (3, 1) and (2, 1) on (4, 2).
    CTransBmp(picture).DrawTransparent(target, 2, 1);

    Bitmap expected = Filled(6, 4, kGround);
    expected.Set(3, 1, MakePixel(200, 0, 0));
    expected.Set(4, 2, MakePixel(254, 255, 255));
    EXPECT_EQ(target, expected);

    CTransBmp(Filled(3, 3, kWhite)).DrawTransparent(target, 0, 0);
    EXPECT_EQ(target, expected);
    // Reaches from -1 to 6 both ways, so it covers the whole 6 by 4 target and sticks out on every
    // side.
    CTransBmp(Filled(8, 8, MakePixel(1, 2, 3))).DrawTransparent(target, -1, -1);  // clipped
    EXPECT_EQ(target, Filled(6, 4, MakePixel(1, 2, 3)));
}

TEST(TransparentBitmap, StretchedDrawChangesOnlyItsRectangleAndAverages) {
    Bitmap picture = Filled(500, 300, MakePixel(0, 0, 200));
    // 251 columns, not 250: at 500 to 210, column 250 falls exactly on a target pixel's edge and
    // no pixel would mix the halves.
    for (int32_t x = 0; x < 251; ++x) {
        for (int32_t y = 0; y < 300; ++y) {
            picture.Set(x, y, kWhite);  // left half transparent
        }
    }
    Bitmap target = Filled(230, 180, kGround);
    CTransBmp(picture).DrawTransparentStretched(target, 1, 1, 210, 160);
    for (int32_t y = 0; y < 180; ++y) {
        for (int32_t x = 0; x < 230; ++x) {
            const bool inside = x >= 1 && x < 211 && y >= 1 && y < 161;
            // Columns 100 to 110 are left unchecked here, as the seam lies among them.
            if (!inside || x < 100) {
                EXPECT_EQ(target.At(x, y), kGround) << x << "," << y;
            } else if (x > 110) {
                EXPECT_EQ(target.At(x, y), MakePixel(0, 0, 200)) << x << "," << y;
            }
        }
    }
    // Where a target pixel covers both halves, the background shows through in part.
    const platform::Pixel seam = target.At(106, 50);
    EXPECT_NE(seam, kGround);
    EXPECT_NE(seam, MakePixel(0, 0, 200));
}

// White must not be averaged in as a colour, or the ground would turn paler.
TEST(TransparentBitmap, StretchedAllWhiteDrawsNothing) {
    Bitmap target = Filled(40, 40, kGround);
    CTransBmp(Filled(100, 100, kWhite)).DrawTransparentStretched(target, 0, 0, 40, 40);
    EXPECT_EQ(target, Filled(40, 40, kGround));
}

}  // namespace
}  // namespace ventrolo::capture
