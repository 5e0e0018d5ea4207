#pragma once

// A pixel's three channels spread into 16-bit lanes of one word, red highest, so that sums
// and differences of pixels work on all channels at once without carrying across.

#include <cstdint>

#include "platform/bitmap.h"

namespace ventrolo::capture {

inline uint64_t ChannelLanes(platform::Pixel p) {
    return (uint64_t{p} & 0xff0000) << 16 | (uint64_t{p} & 0xff00) << 8 | (p & 0xff);
}

}  // namespace ventrolo::capture
