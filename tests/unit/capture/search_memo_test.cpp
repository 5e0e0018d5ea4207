#include "capture/search_memo.h"

#include <gtest/gtest.h>

#include "capture/resource_bitmaps.h"
#include "pictures.h"
#include "resources/resource_numbers.h"

namespace ventrolo::capture {
namespace {

using platform::Bitmap;
using platform::MakePixel;

constexpr Rect kArea{10, 10, 29, 29};
constexpr SearchQuestion kQuestion{SearchKind::kFind, 7, kArea, 20, 0};

// A memo whose search counts how often it ran and answers with that count.
struct Counted {
    SearchMemo memo;
    int32_t searches = 0;
    int32_t Ask(const Bitmap& picture, const SearchQuestion& question = kQuestion) {
        return memo.Ask(picture, question,
                        [&] {
                            return SearchAnswer{true, {++searches, 0}};
                        })
            .at.x;
    }
};

TEST(SearchMemo, RecallsWhileTheAreaShowsTheSamePixels) {
    Counted c;
    Bitmap picture = Patterned(40, 40);
    EXPECT_EQ(c.Ask(picture), 1);
    EXPECT_EQ(c.Ask(picture), 1);

    picture.Set(kArea.right + 1, kArea.bottom + 1, MakePixel(1, 2, 3));  // outside the area
    EXPECT_EQ(c.Ask(Bitmap(picture)), 1);

    picture.Set(kArea.right, kArea.bottom, MakePixel(1, 2, 3));  // its last pixel
    EXPECT_EQ(c.Ask(picture), 2);
    EXPECT_EQ(c.Ask(picture), 2);

    SearchQuestion other = kQuestion;
    other.tolerance += 1;
    EXPECT_EQ(c.Ask(picture, other), 3) << "another question, searched";
    EXPECT_EQ(c.Ask(picture), 2) << "and the first one still kept";
    other.kind = SearchKind::kClosestCentre;
    other.tolerance = kQuestion.tolerance;
    EXPECT_EQ(c.Ask(picture, other), 4) << "another kind of search";
}

// What lies beyond the picture reads black: a picture grown with black there answers the
// same, one that ends within the area does not.
TEST(SearchMemo, AnAreaReachingOutTakesThePictureSizeIntoAccount) {
    Counted c;
    const Bitmap small = Patterned(20, 20);
    EXPECT_EQ(c.Ask(small), 1);
    Bitmap grown = Filled(40, 40, MakePixel(0, 0, 0));
    Paint(grown, small, 0, 0);
    EXPECT_EQ(c.Ask(grown), 1);
    EXPECT_EQ(c.Ask(Patterned(15, 15)), 2);
}

// A search that is over (the game's search regions, once it is found) lets its pixels go:
// an answer not asked for during a few looks is searched again, one asked all along is not.
TEST(SearchMemo, AnAnswerNotAskedForAWhileIsLetGo) {
    Counted c;
    const Bitmap picture = Patterned(40, 40);
    SearchQuestion steady = kQuestion;
    steady.needle += 1;
    SearchQuestion fresh = kQuestion;
    EXPECT_EQ(c.Ask(picture), 1);
    EXPECT_EQ(c.Ask(picture, steady), 2);
    for (int look = 0; look < 10; ++look) {
        for (int question = 0; question < 20; ++question) {
            EXPECT_EQ(c.Ask(picture, steady), 2);
        }
        fresh.tolerance += 1;  // a question of this look alone, kept
        c.Ask(picture, fresh);
    }
    EXPECT_EQ(c.Ask(picture), 13) << "recalled after ten looks without it";
    EXPECT_EQ(c.Ask(picture, steady), 2);
}

// Through the memo a needle is found where the picture shows it now.
TEST(SearchMemo, FindsAMovedNeedleWhereItIsNow) {
    const Bitmap& needle = LoadResourceBitmap(resources::bitmaps::GreenButtonStrip);
    const Bitmap ground = Filled(200, 100, MakePixel(30, 30, 60));
    const Rect area{0, 0, 199, 99};
    SearchMemo memo;
    for (const int32_t x : {20, 20, 90, 90}) {
        Bitmap picture = ground;
        Paint(picture, needle, x, 30);
        Point found;
        ASSERT_TRUE(FindResourceImageRemembered(memo, picture, resources::bitmaps::GreenButtonStrip,
                                                found, area, 10, 0));
        EXPECT_EQ(found, (Point{x + needle.Width() / 2, 30 + needle.Height() / 2}));
    }
    Point untouched{-1, -1};
    EXPECT_FALSE(FindResourceImageRemembered(memo, ground, resources::bitmaps::GreenButtonStrip,
                                             untouched, area, 10, 0));
    EXPECT_EQ(untouched, (Point{-1, -1})) << "written only when found";
}

}  // namespace
}  // namespace ventrolo::capture
