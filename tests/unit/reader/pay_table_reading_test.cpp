#include "reader/pay_table_reading.h"

#include <string>

#include "capture/page_scale.h"
#include "capture/scale_one_copy.h"
#include "pictures.h"
#include "reader/game_page.h"
#include "reader/layout.h"
#include "table_shots.h"

namespace ventrolo::reader {
namespace {

constexpr PayRows kFullPay{800, 200, 25, 15, 9, 5, 3, 2, 2, 1};
constexpr PayRows kNsud{800, 200, 25, 16, 10, 4, 4, 3, 2, 1};

std::optional<PayRows> Read(const platform::Bitmap& shot, const capture::PageScale& scale = {}) {
    TextRecog recog;
    capture::ScaleOneCopy page;
    page.Reset(shot, scale);
    return ReadPayTable(recog, page, kOriginOnPage, SlackAt(scale));
}

// Every ground the numbers lie on: plain, the lit bet's column, a winning row lit white, a
// win in another column's row, and cards held below.
TEST(PayTableReading, ReadsTheTableEachScreenShows) {
    const std::pair<std::string, PayRows> cases[] = {
        {"betting", kFullPay},
        {"result", kFullPay},
        {"four-deuces-held", kFullPay},
        {"paytable-nsud-bet5", kNsud},
        {"paytable-custom-won", {1000, 300, 30, 20, 12, 6, 5, 4, 3, 2}},
    };
    for (const auto& [scene, table] : cases) {
        EXPECT_EQ(Read(TableShot(scene)), table) << scene;
    }
}

TEST(PayTableReading, ReadsPagesDrawnAtOtherScales) {
    const std::pair<std::string, int32_t> cases[] = {
        {"held-125", 5},
        {"held-150-stretched", 6},
        {"betting-bet3-200", 8},
    };
    for (const auto& [scene, quarters] : cases) {
        EXPECT_EQ(Read(TableShot(scene), {quarters, {}}), kFullPay) << scene;
    }
}

// A number that is not all there must not pass for a pay: a blank row, and a 75 cut to 7.
TEST(PayTableReading, NothingUnlessEveryRowReadsWhole) {
    EXPECT_EQ(Read(TableShot("splash")), std::nullopt);

    const Rect fiveOfAKind = PayTableNumberBox(kOriginOnPage, 3);
    const platform::Pixel ground = TableShot("betting").At(fiveOfAKind.left, fiveOfAKind.top);
    const int32_t width = fiveOfAKind.right - fiveOfAKind.left + 1;
    const int32_t height = fiveOfAKind.bottom - fiveOfAKind.top + 1;

    platform::Bitmap blank = TableShot("betting");
    Paint(blank, Filled(width, height, ground), fiveOfAKind.left, fiveOfAKind.top);
    EXPECT_EQ(Read(blank), std::nullopt);

    // The last digit of a right-aligned number ends 10 columns left of the box's right edge.
    platform::Bitmap cut = TableShot("betting");
    Paint(cut, Filled(10, height, ground), fiveOfAKind.right - 19, fiveOfAKind.top);
    EXPECT_EQ(Read(cut), std::nullopt);
}

}  // namespace
}  // namespace ventrolo::reader
