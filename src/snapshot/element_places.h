#pragma once

// Where one reading found the game's elements, in window coordinates: every slot's
// rectangle and the three buttons' click points.

#include <array>

#include "platform/rect.h"
#include "snapshot/state_string.h"

namespace ventrolo::snapshot {

// The rectangle of a slot that has no element on the screen.
inline constexpr Rect kNoElement{0, 10, 0, 10};

struct ElementPlaces {
    ElementPlaces() { ElementRect.fill(kNoElement); }
    std::array<Rect, kSlotCount> ElementRect;
    Point ClickPointRight;
    Point ClickPointMiddle;
    Point ClickPointLeft;
};

}  // namespace ventrolo::snapshot
