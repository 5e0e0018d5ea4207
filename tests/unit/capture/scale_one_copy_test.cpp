#include "capture/scale_one_copy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace ventrolo::capture {
namespace {

using platform::Bitmap;
using platform::Pixel;

// Blocks of random colours, two to five pixels wide, with single-pixel lines between: the
// sharp edges a page draws.
Bitmap PagePicture(int32_t width, int32_t height, uint32_t seed) {
    std::mt19937 random(seed);
    Bitmap page(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t block = static_cast<uint32_t>((x / 3) * 131 + (y / 4) * 71) ^ seed;
            page.Set(x, y, (x + y) % 7 == 0 ? Pixel{0xffffff} : (block * 2654435761u) & 0xffffff);
        }
    }
    for (int i = 0; i < width * height / 10; ++i) {
        page.Set(static_cast<int32_t>(random() % width), static_cast<int32_t>(random() % height),
                 random() & 0xffffff);
    }
    return page;
}

// How a browser draws `page` crisply at `scale`: each screen pixel holds the page pixels it
// overlaps, in proportion to the overlap.
Bitmap DrawnAt(const Bitmap& page, const PageScale& scale) {
    const int32_t q = scale.quarters;
    auto overlap = [q](int32_t screen, int32_t p, int32_t phase) {
        const int32_t a = std::max(screen * 4, phase + p * q);
        const int32_t b = std::min(screen * 4 + 4, phase + (p + 1) * q);
        return std::max(0, b - a);
    };
    const int32_t width = (scale.phase.x + page.Width() * q + 3) / 4;
    const int32_t height = (scale.phase.y + page.Height() * q + 3) / 4;
    Bitmap screen(width, height);
    for (int32_t sy = 0; sy < height; ++sy) {
        for (int32_t sx = 0; sx < width; ++sx) {
            int32_t sum[3] = {};
            for (int32_t py = 0; py < page.Height(); ++py) {
                const int32_t wy = overlap(sy, py, scale.phase.y);
                for (int32_t px = 0; wy && px < page.Width(); ++px) {
                    const int32_t w = wy * overlap(sx, px, scale.phase.x);
                    const Pixel p = page.At(px, py);
                    sum[0] += w * platform::RedOf(p);
                    sum[1] += w * platform::GreenOf(p);
                    sum[2] += w * platform::BlueOf(p);
                }
            }
            auto channel = [](int32_t s) { return static_cast<uint8_t>((s + 8) / 16); };
            screen.Set(sx, sy,
                       platform::MakePixel(channel(sum[0]), channel(sum[1]), channel(sum[2])));
        }
    }
    return screen;
}

int32_t LargestDifference(Pixel a, Pixel b) {
    return std::max({std::abs(platform::RedOf(a) - platform::RedOf(b)),
                     std::abs(platform::GreenOf(a) - platform::GreenOf(b)),
                     std::abs(platform::BlueOf(a) - platform::BlueOf(b))});
}

TEST(ScaleOneCopy, AtScaleOneTheCopyIsTheScreenItself) {
    const Bitmap screen = PagePicture(30, 20, 1);
    ScaleOneCopy copy;
    copy.Reset(screen, {});
    EXPECT_EQ(&copy.Ready({0, 0, 29, 19}), &screen);
    EXPECT_EQ(copy.Width(), 30);
    EXPECT_EQ(copy.Height(), 20);
}

// Whatever the scale and wherever the page's grid starts, every page pixel comes back as
// it was, but for rounding: where a page pixel has no screen pixel of its own (125 %) its
// neighbour's share is taken back out, which can double a rounding step.
TEST(ScaleOneCopy, APageDrawnCrisplyComesBackAsItWas) {
    const Bitmap page = PagePicture(37, 23, 7);
    for (const int32_t q : kReadableQuarters) {
        for (const Point phase : {Point{0, 0}, Point{2, 0}, Point{1, 3}}) {
            if (phase.x % std::gcd(4, q) || phase.y % std::gcd(4, q) || phase.x >= q ||
                phase.y >= q) {
                continue;  // no screen pixel edge falls there at this scale
            }
            const PageScale scale{q, phase};
            const Bitmap screen = DrawnAt(page, scale);
            ScaleOneCopy copy;
            copy.Reset(screen, scale);
            ASSERT_EQ(copy.Width(), page.Width());
            ASSERT_EQ(copy.Height(), page.Height());
            const Bitmap& back = copy.Ready({0, 0, page.Width() - 1, page.Height() - 1});
            int32_t worst = 0;
            // The outermost pixels may lack a neighbour to take back out.
            for (int32_t y = 1; y + 1 < page.Height(); ++y) {
                for (int32_t x = 1; x + 1 < page.Width(); ++x) {
                    worst = std::max(worst, LargestDifference(back.At(x, y), page.At(x, y)));
                }
            }
            EXPECT_LE(worst, q == 5 ? 2 : 1) << q << "/4 at phase " << phase.x << "," << phase.y;
        }
    }
}

// On any screen, not just one a browser drew: at 150 % a page pixel is the one screen pixel
// wholly inside it, at 200 % the rounded mean of its two by two.
TEST(ScaleOneCopy, WholePixelsInsideComeDownAsTheyAreOrAsTheirMean) {
    const Bitmap screen = PagePicture(48, 48, 5);
    ScaleOneCopy copy;
    copy.Reset(screen, {6, {}});
    const Bitmap& at150 = copy.Ready({0, 0, 31, 31});
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 32; ++x) {
            ASSERT_EQ(at150.At(x, y), screen.At((3 * x + 1) / 2, (3 * y + 1) / 2)) << x << ',' << y;
        }
    }
    copy.Reset(screen, {8, {}});
    const Bitmap& at200 = copy.Ready({0, 0, 23, 23});
    for (int32_t y = 0; y < 24; ++y) {
        for (int32_t x = 0; x < 24; ++x) {
            const Pixel four[] = {screen.At(2 * x, 2 * y), screen.At(2 * x + 1, 2 * y),
                                  screen.At(2 * x, 2 * y + 1), screen.At(2 * x + 1, 2 * y + 1)};
            auto mean = [&](uint8_t (*channel)(Pixel)) {
                return static_cast<uint8_t>((channel(four[0]) + channel(four[1]) +
                                             channel(four[2]) + channel(four[3]) + 2) /
                                            4);
            };
            ASSERT_EQ(at200.At(x, y),
                      platform::MakePixel(mean(platform::RedOf), mean(platform::GreenOf),
                                          mean(platform::BlueOf)))
                << x << ',' << y;
        }
    }
}

// Only what is asked for is brought down; the rest keeps what the copy held before.
TEST(ScaleOneCopy, OnlyTheAskedPartIsBroughtDown) {
    const Bitmap page = PagePicture(64, 48, 3);
    const Bitmap screen = DrawnAt(page, {8, {}});
    ScaleOneCopy copy;
    copy.Reset(screen, {8, {}});
    const Bitmap& back = copy.Ready({40, 35, 41, 36});
    EXPECT_EQ(back.At(40, 35), page.At(40, 35));
    EXPECT_EQ(back.At(0, 0), Pixel{0}) << "a tile nobody asked for";
    EXPECT_EQ(&copy.Ready({-10, -10, 1000, 1000}), &back) << "the same picture, asked beyond";
    EXPECT_EQ(back.At(0, 0), page.At(0, 0));
    EXPECT_EQ(back.At(63, 47), page.At(63, 47));
}

// The window copy is overwritten in place from one look to the next: what comes down is
// what a fresh copy brings down, whichever screen pixel changed, even one that two tiles
// are both worked out from and whichever of them is asked for first.
TEST(ScaleOneCopy, ANewCopyOfTheScreenComesDownAsAFreshOneWould) {
    const PageScale scale{5, {}};
    Bitmap screen = DrawnAt(PagePicture(48, 40, 11), scale);
    ScaleOneCopy kept;
    kept.Reset(screen, scale);
    const Rect all{0, 0, 47, 39};
    kept.Ready(all);
    // Page columns 16 on are the second tile across; its screen pixels start near 20.
    for (int32_t x = 17; x <= 23; ++x) {
        screen.Set(x, 5, screen.At(x, 5) ^ 0x808080);
        kept.Reset(screen, scale);
        kept.Ready({16, 0, 31, 15});
        ScaleOneCopy fresh;
        fresh.Reset(screen, scale);
        ASSERT_EQ(kept.Ready(all), fresh.Ready(all)) << "screen pixel " << x << ",5 changed";
    }
    // Another scale, phase or size between two copies at one scale starts over, whether
    // the screen changed or not.
    auto asFresh = [&](const PageScale& next) {
        kept.Reset(screen, next);
        ScaleOneCopy fresh;
        fresh.Reset(screen, next);
        const Rect asked{0, 0, 40, 30};  // only what was asked for may be read
        return kept.Ready(asked).Crop(asked) == fresh.Ready(asked).Crop(asked);
    };
    kept.Ready(all);
    EXPECT_TRUE(asFresh({4, {}}));
    EXPECT_TRUE(asFresh(scale)) << "after scale 1";
    EXPECT_TRUE(asFresh({5, {2, 0}}));
    EXPECT_TRUE(asFresh(scale)) << "after another phase";
    EXPECT_TRUE(asFresh({6, {}}));
    EXPECT_TRUE(asFresh(scale)) << "after another scale";
    screen = screen.Crop({0, 0, screen.Width() - 5, screen.Height() - 1});
    EXPECT_TRUE(asFresh(scale)) << "on a narrower screen";
}

}  // namespace
}  // namespace ventrolo::capture
