/*
 * Loads bitmaps by resource number and compares them pixel by pixel with the colours expected, and
 * checks that numbers without a bitmap give an empty one.
 */
#include "capture/resource_bitmaps.h"

#include <gtest/gtest.h>

#include <vector>

#include "resources/resource_numbers.h"

namespace ventrolo::capture {
namespace {

using platform::MakePixel;

TEST(ResourceBitmaps, AMissingNumberLoadsEmpty) {
    EXPECT_TRUE(LoadResourceBitmap(1).Empty());
    EXPECT_TRUE(LoadResourceBitmap(-166).Empty());
}

// Each strip has one colour per row across its full width, so a list of row colours describes it
// whole, and the length of that list is its height.
TEST(ResourceBitmaps, ButtonStripsAreBuiltInRowByRow) {
    struct Strip {
        int32_t number;
        int32_t width;
        std::vector<platform::Pixel> rows;
    };
    const Strip strips[] = {
        {resources::bitmaps::GreenButtonStrip,
         52,
         {MakePixel(0, 93, 2), MakePixel(0, 88, 2), MakePixel(0, 86, 2), MakePixel(0, 85, 2)}},
        {resources::bitmaps::MiddleGoldStrip,
         49,
         {MakePixel(223, 185, 80), MakePixel(222, 182, 80), MakePixel(220, 180, 80),
          MakePixel(219, 178, 80)}},
        {resources::bitmaps::LeftGoldStrip,
         44,
         {MakePixel(222, 183, 80), MakePixel(220, 180, 80), MakePixel(219, 178, 80),
          MakePixel(219, 176, 80), MakePixel(217, 174, 80)}},
    };
    for (const Strip& s : strips) {
        SCOPED_TRACE(s.number);
        const platform::Bitmap b = LoadResourceBitmap(s.number);
        ASSERT_EQ(b.Width(), s.width);
        // Must stop the test on a mismatch, since the loop below indexes the rows by the bitmap's
        // own height.
        ASSERT_EQ(b.Height(), static_cast<int32_t>(s.rows.size()));
        for (int32_t y = 0; y < b.Height(); ++y) {
            for (int32_t x = 0; x < b.Width(); ++x) {
                // Ends at the first wrong pixel; a wrong green strip would otherwise report up to
                // 208.
                ASSERT_EQ(b.At(x, y), s.rows[static_cast<size_t>(y)]) << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace ventrolo::capture
