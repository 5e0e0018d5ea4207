#pragma once

// How far a page brought back to scale 1 from another device scale may differ from the
// reader's scale-1 pictures. A browser blends the screen pixels along the edges of
// whatever it draws at a fractional scale, and blurs a page it stretches, so those edges
// never come back exactly; at scale 1 nothing is given.

#include <cstdint>

#include "capture/page_scale.h"

namespace ventrolo::reader {

struct ScaleSlack {
    int32_t tolerance = 0;    // added to each colour tolerance of a reference picture
    int32_t percent = 0;      // of a reference picture's pixels that may differ further
    int32_t ink = 0;          // added to the colour tolerance of a text's ink
    int32_t strokeReach = 0;  // columns a text's strokes may lie off its templates'
};

inline ScaleSlack SlackAt(const capture::PageScale& scale) {
    // Measured on the practice table at 125 to 200 %, drawn crisply and stretched: the
    // reference pictures come back within 30 of their colours but for a pixel in twenty of
    // the smallest. A text's ink takes less, or a digit's shadow would join its ink; 10 to
    // 20 reads every text right. Text drawn crisply at the screen's resolution has its
    // strokes where the font puts them at that size, which at 125 and 150 % can be a
    // column off those at 100 %: a 4 would read as an 8.
    return scale.IsOne() ? ScaleSlack{} : ScaleSlack{30, 10, 15, 1};
}

}  // namespace ventrolo::reader
