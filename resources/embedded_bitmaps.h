#pragma once

// The bytes of the .bmp files built into the program (resources/bitmaps/NNN.bmp).

#include <cstdint>
#include <span>

namespace ventrolo::resources {

// The whole file of bitmap `number`; empty when there is none.
std::span<const uint8_t> EmbeddedBitmap(int32_t number);

}  // namespace ventrolo::resources
