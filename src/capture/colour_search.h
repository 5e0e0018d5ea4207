#pragma once

// Whether a pixel shows a colour, within a tolerance in each channel: the test every ink
// and every plain ground is read by.

#include <algorithm>
#include <cstdint>

#include "capture/channel_lanes.h"
#include "platform/bitmap.h"

namespace ventrolo::capture {

// The pixels within `tolerance` of a colour in each channel, bounds inclusive; a negative
// tolerance holds none, and the unused byte is ignored. The three channels are tested at
// once in 16-bit lanes, without a branch: readers test every pixel of a text.
class ColourRange {
  public:
    ColourRange(platform::Pixel colour, int32_t tolerance) {
        const int32_t t = std::clamp(tolerance, -256, 256);
        auto bound = [&](int32_t sign) {
            auto channel = [&](uint8_t c) {
                return static_cast<uint64_t>(std::clamp(c + sign * t, 0, 255));
            };
            return channel(platform::RedOf(colour)) << 32 |
                   channel(platform::GreenOf(colour)) << 16 | channel(platform::BlueOf(colour));
        };
        low_ = bound(-1);
        highGuarded_ = bound(1) | kGuards;
    }

    bool Contains(platform::Pixel p) const {
        const uint64_t lanes = ChannelLanes(p);
        // A lane's guard bit survives the subtraction exactly when it does not borrow.
        const uint64_t aboveLow = (lanes | kGuards) - low_;
        const uint64_t belowHigh = highGuarded_ - lanes;
        return (aboveLow & belowHigh & kGuards) == kGuards;
    }

  private:
    static constexpr uint64_t kGuards = 0x0000'8000'8000'8000;
    uint64_t low_ = 0;
    uint64_t highGuarded_ = 0;
};

}  // namespace ventrolo::capture
