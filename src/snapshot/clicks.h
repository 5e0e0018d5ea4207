#pragma once

// What the logic hands the clicking code: slots to press, and a point for slot 21.

#include <cstdint>
#include <vector>

#include "platform/rect.h"

namespace ventrolo::snapshot {

// Slot numbers to click, in order.
using ClickList = std::vector<int32_t>;

// A click point counts only when both coordinates are above -1.
inline bool IsValidClickPoint(Point p) {
    return p.x > -1 && p.y > -1;
}
inline constexpr Point kNoClickPoint{-1, -1};

}  // namespace ventrolo::snapshot
