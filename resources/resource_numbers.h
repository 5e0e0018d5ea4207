#pragma once

// The numbers by which the program addresses its resources.

#include <cstdint>

namespace ventrolo::resources {

// Reference bitmaps of the game screen, resources/bitmaps/NNN.bmp.
namespace bitmaps {
inline constexpr int32_t LeftGoldStrip = 166;
inline constexpr int32_t MiddleGoldStrip = 167;
inline constexpr int32_t GreenButtonStrip = 168;
inline constexpr int32_t CardAreaMarkerA = 157;
inline constexpr int32_t HeldMarker = 174;
inline constexpr int32_t CardAreaMarkerB = 175;
inline constexpr int32_t ContinueLabel = 987;
inline constexpr int32_t HomeIcon = 988;
inline constexpr int32_t BackToGameLabelA = 989;
inline constexpr int32_t BackToGameLabelB = 990;
inline constexpr int32_t ContinueGameLabelA = 991;
inline constexpr int32_t ContinueGameLabelB = 992;
}  // namespace bitmaps

}  // namespace ventrolo::resources
