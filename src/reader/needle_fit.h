#pragma once

// Where a reference picture sits on a window copy brought to scale 1, and how closely it
// fits there: away from scale 1 the pictures match only within a slack, so a match is
// placed, and a scale judged, by the closest fit.

#include <cstdint>

#include "capture/scale_one_copy.h"
#include "platform/rect.h"

namespace ventrolo::reader {

// Fit distances in 1/1024 of a colour step per pixel, so that near ties still order.
inline constexpr int64_t kFitUnit = 1024;

// Away from scale 1 a match within the slack may lie a pixel off; this puts it where
// picture `bitmap` fits closest.
Point Settle(capture::ScaleOneCopy& page, int32_t bitmap, Point found);
// The page pixels Settle reads around `found`.
Rect SettleArea(int32_t bitmap, Point found);

// How far picture `bitmap` centred at `centre` lies from the page, per pixel.
int64_t MeanDistance(capture::ScaleOneCopy& page, int32_t bitmap, Point centre);

}  // namespace ventrolo::reader
