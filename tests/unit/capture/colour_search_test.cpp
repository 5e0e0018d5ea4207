#include "capture/colour_search.h"

#include <gtest/gtest.h>

namespace ventrolo::capture {
namespace {

using platform::MakePixel;

TEST(ColourRange, EachChannelWithinTheToleranceAndNothingElse) {
    const platform::Pixel white = MakePixel(255, 255, 255);
    const platform::Pixel grey = MakePixel(100, 100, 100);
    struct Case {
        platform::Pixel colour;
        int32_t tolerance;
        platform::Pixel pixel;
        bool contains;
    };
    for (const Case& c : {
             Case{white, 25, MakePixel(230, 240, 250), true},
             Case{white, 25, MakePixel(229, 255, 255), false},  // one channel a step too far
             Case{white, 25, MakePixel(255, 255, 229), false},  // blue alike
             Case{white, 0, 0xFF000000 | white, true},          // the unused byte is ignored
             Case{white, -1, white, false},                     // a negative tolerance: none
             Case{grey, 10, MakePixel(90, 110, 100), true},     // both bounds inclusive
             Case{grey, 10, MakePixel(100, 89, 100), false},
             Case{grey, 10, MakePixel(100, 100, 111), false},
             Case{grey, 255, MakePixel(0, 255, 0), true},  // the whole range of a channel
             Case{white, 1000, MakePixel(0, 0, 0), true},
         }) {
        EXPECT_EQ(ColourRange(c.colour, c.tolerance).Contains(c.pixel), c.contains)
            << std::hex << c.pixel << " near " << c.colour << std::dec << " within " << c.tolerance;
    }
}

}  // namespace
}  // namespace ventrolo::capture
