#pragma once

// The five cards of the card phase: held marks, ranks, suits and click points.

#include <cstdint>

#include "capture/scale_one_copy.h"
#include "capture/search_memo.h"
#include "platform/bitmap.h"
#include "reader/scale_slack.h"
#include "reader/text_recog.h"
#include "snapshot/cards.h"

namespace ventrolo::reader {

inline constexpr platform::Pixel kDarkInk = platform::MakePixel(47, 48, 51);
inline constexpr platform::Pixel kRedInk = platform::MakePixel(184, 33, 39);
// How far the game lowers a held card's face.
inline constexpr int32_t kHeldShift = 11;

// The five cards read from the game window at scale 1, left to right; held marks are
// looked for through `searches`.
snapshot::CardList ReadCards(TextRecog& recog, capture::ScaleOneCopy& page,
                             capture::SearchMemo& searches, Point origin,
                             const ScaleSlack& slack = {});

}  // namespace ventrolo::reader
