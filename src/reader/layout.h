#pragma once

// Every place the reader tests or clicks is a fixed offset from the game-area origin.

#include <cstdint>

#include "platform/rect.h"
#include "snapshot/element_places.h"

namespace ventrolo::reader {

inline constexpr int kCardCount = 5;
inline constexpr int32_t kCardPitch = 104;
inline constexpr int32_t kPayTableRowPitch = 20;

// Every element rectangle and click point of a game whose origin is at `origin`.
snapshot::ElementPlaces LayoutFor(Point origin);

// Boxes computed where they are used; `card` is 0 (leftmost) to 4.
Rect RankGlyphBox(Point origin, int card);
Rect SuitGlyphBox(Point origin, int card);
Rect HeldMarkerBox(Point origin, int card);
Rect BetDisplayBox(Point origin);
Rect TokenCounterBox(Point origin);
Rect CardAreaPictureBox(Point origin);
// The number of the pay table's bet-5 column in `row`, 0 (natural royal) to 9.
Rect PayTableNumberBox(Point origin, int row);

}  // namespace ventrolo::reader
