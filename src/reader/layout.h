#pragma once

// Every place the reader tests or clicks is a fixed offset from the game-area origin.

#include <array>
#include <cstdint>

#include "platform/rect.h"

namespace ventrolo::reader {

inline constexpr int kElementCount = 22;
inline constexpr int kCardCount = 5;
inline constexpr int32_t kCardPitch = 104;

// The rectangle of a slot that has no element on the screen.
inline constexpr Rect kNoElement{0, 10, 0, 10};

struct LayoutValues {
    LayoutValues() { ElementRect.fill(kNoElement); }
    std::array<Rect, kElementCount> ElementRect;
    Point ClickPointRight;
    Point ClickPointMiddle;
    Point ClickPointLeft;
};

// The layout of a game whose origin is at `origin`.
LayoutValues LayoutFor(Point origin);

// The process-wide layout, kept by the reader.
LayoutValues& Layout();

// Replaces the process-wide layout with the one of origin (x, y).
void ComputeLayout(int32_t x, int32_t y);

// Back to the values at process start, for tests.
void ResetLayout();

// Boxes computed where they are used; `card` is 0 (leftmost) to 4.
Rect RankGlyphBox(Point origin, int card);
Rect SuitGlyphBox(Point origin, int card);
Rect HeldMarkerBox(Point origin, int card);
Rect BetDisplayBox(Point origin);
Rect TokenCounterBox(Point origin);
Rect CardAreaPictureBox(Point origin);

}  // namespace ventrolo::reader
