#pragma once

// The five cards of the card phase: held marks, ranks, suits and click points.

#include <cstdint>

#include "platform/bitmap.h"
#include "reader/text_recog.h"
#include "snapshot/cards.h"

namespace ventrolo::reader {

inline constexpr platform::Pixel kDarkInk = platform::MakePixel(47, 48, 51);
inline constexpr platform::Pixel kRedInk = platform::MakePixel(184, 33, 39);
// How far the game lowers a held card's face.
inline constexpr int32_t kHeldShift = 11;

// The five cards read from a copy of the game window, left to right.
snapshot::CardList ReadCards(TextRecog& recog, const platform::Bitmap& snapshot, Point origin);

// The rank code of the glyphs in `box` (a ten still reads as 1 here), 0 when unread.
int32_t ReadRank(TextRecog& recog, const platform::Bitmap& snapshot, Point origin, const Rect& box,
                 platform::Pixel ink);

// The suit code of the pip in `box`, 0 when unread.
int32_t ReadSuit(TextRecog& recog, const platform::Bitmap& snapshot, Point origin, const Rect& box,
                 platform::Pixel ink);

}  // namespace ventrolo::reader
