#include "capture/image_search.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <random>

#include "capture/resource_bitmaps.h"
#include "capture/window_capture.h"
#include "pictures.h"
#include "resources/resource_numbers.h"
#include "sim_desktop_fixture.h"

namespace ventrolo::capture {
namespace {

using platform::Bitmap;
using platform::MakePixel;
using platform::Pixel;

constexpr Pixel kGrey = MakePixel(128, 128, 128);

class ImageSearchTest : public testing::Test {
  protected:
    void SetTolerance(int32_t t) { tolerance_ = t; }
    bool Find(const Bitmap& haystack, const Bitmap& needle, Point& found) const {
        return FindImage(haystack, needle, found, tolerance_);
    }
    bool FindFuzzy(const Bitmap& haystack, const Bitmap& needle, Point& found,
                   int32_t percent) const {
        return FindImageFuzzy(haystack, needle, found, tolerance_, percent);
    }

    int32_t tolerance_ = 0;
};

TEST_F(ImageSearchTest, ANeedleAsLargeAsTheHaystackHasOneCandidate) {
    const Bitmap picture = Patterned(12, 9);
    Point found{-5, -5};
    ASSERT_TRUE(Find(picture, picture, found));
    EXPECT_EQ(found, (Point{6, 4}));

    Bitmap changed = picture;
    changed.Set(11, 8, MakePixel(0, 0, 0));
    found = {-5, -5};
    EXPECT_FALSE(Find(changed, picture, found));
    EXPECT_EQ(found, (Point{-5, -5}));  // written only on success

    EXPECT_FALSE(Find(picture, Patterned(13, 9), found));
    EXPECT_FALSE(Find(picture, Patterned(12, 10), found));
    EXPECT_FALSE(Find(picture, Bitmap{}, found));
    EXPECT_FALSE(FindFuzzy(Bitmap{}, picture, found, 100));
}

TEST_F(ImageSearchTest, TheTopmostThenLeftmostOccurrenceWins) {
    const Bitmap needle = Patterned(6, 5, 3);
    Bitmap haystack = Filled(80, 40, kGrey);
    Paint(haystack, needle, 40, 10);
    Paint(haystack, needle, 5, 12);
    Point found;
    ASSERT_TRUE(Find(haystack, needle, found));
    EXPECT_EQ(found, (Point{43, 12}));
    ASSERT_TRUE(FindFuzzy(haystack, needle, found, 10));
    EXPECT_EQ(found, (Point{43, 12}));
}

TEST_F(ImageSearchTest, ToleranceBoundsEachChannelOnItsOwn) {
    SetTolerance(25);
    const Bitmap needle = Filled(1, 1, MakePixel(100, 100, 100));
    struct Case {
        Pixel pixel;
        bool matches;
    };
    const Case cases[] = {
        {MakePixel(75, 75, 75), true},     {MakePixel(125, 125, 125), true},
        {MakePixel(125, 75, 125), true},   {MakePixel(74, 100, 100), false},
        {MakePixel(100, 126, 100), false}, {MakePixel(100, 100, 74), false},
        {MakePixel(126, 100, 75), false},
    };
    for (const Case& c : cases) {
        Point found;
        EXPECT_EQ(Find(Filled(1, 1, c.pixel), needle, found), c.matches) << std::hex << c.pixel;
    }

    Point found;
    SetTolerance(0);
    EXPECT_FALSE(Find(Filled(1, 1, MakePixel(100, 100, 101)), needle, found));
    SetTolerance(-1);
    EXPECT_FALSE(Find(needle, needle, found));
    SetTolerance(1000);
    ASSERT_TRUE(Find(Filled(3, 3, MakePixel(255, 0, 255)), needle, found));
    EXPECT_EQ(found, (Point{0, 0}));
}

// A 10 x 10 needle in a haystack equal to it but for `failing` pixels far off, sought
// with tolerance 25.
bool FuzzyMatchWithFailures(int32_t failing, int32_t percent) {
    const Bitmap needle = Patterned(10, 10);
    Bitmap haystack = needle;
    for (int32_t i = 0; i < failing; ++i) {
        const Pixel p = haystack.At(i % 10, i / 10);
        haystack.Set(i % 10, i / 10, p ^ 0x808080);
    }
    Point found;
    return FindImageFuzzy(haystack, needle, found, 25, percent);
}

TEST_F(ImageSearchTest, FuzzyBudgetIsTheTruncatedSinglePrecisionShare) {
    EXPECT_TRUE(FuzzyMatchWithFailures(20, 20));
    EXPECT_FALSE(FuzzyMatchWithFailures(21, 20));
    // 29 / 100 x 100 is 28.99... in double precision but 29 in single.
    EXPECT_TRUE(FuzzyMatchWithFailures(29, 29));
    EXPECT_FALSE(FuzzyMatchWithFailures(30, 29));
    EXPECT_FALSE(FuzzyMatchWithFailures(1, 0));
    EXPECT_FALSE(FuzzyMatchWithFailures(1, -50));
    EXPECT_TRUE(FuzzyMatchWithFailures(100, 100));
    EXPECT_TRUE(FuzzyMatchWithFailures(100, 5000));
}

// The search as plainly as it can be written: every candidate, row by row, every pixel.
std::optional<Point> PlainSearch(const Bitmap& haystack, const Bitmap& needle, int32_t t,
                                 int32_t budget) {
    const auto close = [t](uint8_t a, uint8_t b) { return std::abs(a - b) <= t; };
    for (int32_t y = 0; y + needle.Height() <= haystack.Height(); ++y) {
        for (int32_t x = 0; x + needle.Width() <= haystack.Width(); ++x) {
            int32_t failures = 0;
            for (int32_t r = 0; r < needle.Height() && failures <= budget; ++r) {
                for (int32_t c = 0; c < needle.Width() && failures <= budget; ++c) {
                    const Pixel h = haystack.At(x + c, y + r);
                    const Pixel n = needle.At(c, r);
                    const bool match = close(platform::RedOf(h), platform::RedOf(n)) &&
                                       close(platform::GreenOf(h), platform::GreenOf(n)) &&
                                       close(platform::BlueOf(h), platform::BlueOf(n));
                    failures += match ? 0 : 1;
                }
            }
            if (failures <= budget) {
                return Point{x + needle.Width() / 2, y + needle.Height() / 2};
            }
        }
    }
    return std::nullopt;
}

TEST_F(ImageSearchTest, FindsWhatAPlainScanFinds) {
    std::mt19937 random(7);
    const auto uniform = [&](int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(random);
    };
    // Few, spread colours with small noise, so that near misses and matches both occur.
    const auto colour = [&] {
        const auto channel = [&] {
            return static_cast<uint8_t>(uniform(0, 2) * 100 + uniform(0, 20));
        };
        return MakePixel(channel(), channel(), channel());
    };
    for (int trial = 0; trial < 400; ++trial) {
        Bitmap haystack(uniform(1, 45), uniform(1, 12));
        for (int32_t y = 0; y < haystack.Height(); ++y) {
            for (int32_t x = 0; x < haystack.Width(); ++x) {
                haystack.Set(x, y, uniform(0, 3) == 0 ? colour() : MakePixel(100, 100, 100));
            }
        }
        const int32_t w = uniform(1, std::min(haystack.Width(), 7));
        const int32_t h = uniform(1, std::min(haystack.Height(), 5));
        const int32_t x0 = uniform(0, haystack.Width() - w);
        const int32_t y0 = uniform(0, haystack.Height() - h);
        Bitmap needle = haystack.Crop({x0, y0, x0 + w - 1, y0 + h - 1});
        for (int changes = uniform(0, 3); changes > 0; --changes) {
            needle.Set(uniform(0, w - 1), uniform(0, h - 1), colour());
        }
        const int32_t tolerance = std::array{0, 10, 25, 60}[uniform(0, 3)];
        const int32_t percent = std::array{0, 15, 20, 50}[uniform(0, 3)];
        const auto budget =
            static_cast<int32_t>(static_cast<float>(percent) / 100.0f * static_cast<float>(w * h));
        SetTolerance(tolerance);

        Point found{-1, -1};
        const bool hit = FindFuzzy(haystack, needle, found, percent);
        const auto expected = PlainSearch(haystack, needle, tolerance, budget);
        ASSERT_EQ(hit, expected.has_value()) << "trial " << trial;
        if (hit) {
            ASSERT_EQ(found, *expected) << "trial " << trial;
        }
        const auto exact = PlainSearch(haystack, needle, tolerance, 0);
        ASSERT_EQ(Find(haystack, needle, found), exact.has_value()) << "trial " << trial;
        if (exact) {
            ASSERT_EQ(found, *exact) << "trial " << trial;
        }
    }
}

// The closest centre, bounded by the first it tries, is the one trying every centre in
// turn finds, equals going to the topmost, then leftmost; ties abound in few colours.
TEST(ClosestCentre, IsWhatTryingEveryCentreFinds) {
    std::mt19937 random(11);
    const auto uniform = [&](int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(random);
    };
    for (int trial = 0; trial < 300; ++trial) {
        Bitmap picture(uniform(8, 30), uniform(8, 20));
        for (int32_t y = 0; y < picture.Height(); ++y) {
            for (int32_t x = 0; x < picture.Width(); ++x) {
                picture.Set(x, y, uniform(0, 2) == 0 ? MakePixel(200, 40, 40) : kGrey);
            }
        }
        const Bitmap needle = picture.Crop({2, 2, 2 + uniform(0, 5), 2 + uniform(0, 4)});
        const Point centre{uniform(0, picture.Width() - 1), uniform(0, picture.Height() - 1)};
        const int32_t reach = uniform(0, 4);
        Point expected = centre;
        int64_t closest = -1;
        for (int32_t dy = -reach; dy <= reach; ++dy) {
            for (int32_t dx = -reach; dx <= reach; ++dx) {
                const Point at{centre.x + dx, centre.y + dy};
                const int64_t d = NeedleDistance(picture, needle, at);
                if (closest < 0 || d < closest) {
                    closest = d;
                    expected = at;
                }
            }
        }
        ASSERT_EQ(ClosestCentreNear(picture, needle, centre, reach), expected) << "trial " << trial;
    }
}

class WindowSearchTest : public SimDesktopTest {
  protected:
    void TakeSnapshot() { ASSERT_TRUE(CaptureWindowSnapshot(*sim, window, snapshot)); }

    platform::WindowId window = AddWindow({100, 50, 900, 650});
    Bitmap snapshot;
};

TEST_F(WindowSearchTest, PointsAreReportedInWindowCoordinates) {
    const Bitmap needle = Patterned(7, 5, 11);
    Bitmap content = Filled(800, 600, kGrey);
    Paint(content, needle, 320, 230);
    sim->Window(window).content = content;
    TakeSnapshot();

    Point found;
    ASSERT_TRUE(FindImageIn(snapshot, needle, found, {300, 200, 400, 300}, 0));
    EXPECT_EQ(found, (Point{323, 232}));
    ASSERT_TRUE(FindImageIn(snapshot, needle, found, {300, 200, 400, 300}, 0, 20));
    EXPECT_EQ(found, (Point{323, 232}));
    EXPECT_FALSE(FindImageIn(snapshot, needle, found, {300, 200, 325, 300}, 0));
}

TEST_F(WindowSearchTest, RectanglesReachingOutsideTheSnapshotSearchBlack) {
    sim->Window(window).content = Filled(800, 600, kGrey);
    sim->ScreenBackground() = Filled(1920, 1080, kGrey);
    TakeSnapshot();  // 801 x 601
    Point found;
    ASSERT_TRUE(
        FindImageIn(snapshot, Filled(2, 2, MakePixel(0, 0, 0)), found, {795, 595, 810, 610}, 0));
    EXPECT_EQ(found, (Point{802, 596}));
}

TEST_F(WindowSearchTest, ResourceNeedlesComeFromTheEmbeddedBitmaps) {
    Bitmap content = Filled(800, 600, kGrey);
    Paint(content, LoadResourceBitmap(resources::bitmaps::GreenButtonStrip), 500, 400);
    sim->Window(window).content = content;
    TakeSnapshot();

    constexpr int32_t kTolerance = 35;
    Point found;
    ASSERT_TRUE(FindResourceImage(snapshot, resources::bitmaps::GreenButtonStrip, found,
                                  {450, 350, 650, 450}, kTolerance));
    EXPECT_EQ(found, (Point{526, 402}));
    // 20 per cent of 52 x 4 is 41 pixels: ten grey columns on the left still fit.
    ASSERT_TRUE(FindResourceImageFuzzy(snapshot, resources::bitmaps::GreenButtonStrip, found,
                                       {450, 350, 650, 450}, kTolerance, 20));
    EXPECT_EQ(found, (Point{516, 402}));
    EXPECT_FALSE(FindResourceImage(snapshot, resources::bitmaps::LeftGoldStrip, found,
                                   {450, 350, 650, 450}, kTolerance));
    EXPECT_FALSE(FindResourceImageFuzzy(snapshot, 12345, found, {0, 0, 800, 600}, kTolerance, 100));
}

}  // namespace
}  // namespace ventrolo::capture
