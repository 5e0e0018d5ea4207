#pragma once

// The pay table the game shows, read from the numbers of its bet-5 column.

#include <array>
#include <cstdint>
#include <optional>

#include "capture/scale_one_copy.h"
#include "platform/bitmap.h"
#include "reader/scale_slack.h"
#include "reader/text_recog.h"
#include "snapshot/reading.h"

namespace ventrolo::reader {

inline constexpr int kPayTableRows = 10;
inline constexpr platform::Pixel kPayTableInk = platform::MakePixel(255, 214, 80);
// The winning row is lettered in white on a lightened ground.
inline constexpr platform::Pixel kPayTableWonInk = platform::MakePixel(255, 255, 255);
inline constexpr int32_t kPayTableInkTolerance = 25;

using snapshot::PayRows;

// Nothing unless every row reads as a whole number of coins at a bet of five.
std::optional<PayRows> ReadPayTable(TextRecog& recog, capture::ScaleOneCopy& page, Point origin,
                                    const ScaleSlack& slack = {});

}  // namespace ventrolo::reader
