#pragma once

// Colours as the capture and search code passes them around: a colour reference packs
// red in the low byte (0x00BBGGRR); a pixel read back from a raster image is four bytes,
// blue, green, red and an alpha byte that carries nothing.

#include <cstdint>
#include <cstdlib>

namespace ventrolo::capture {

using ColourRef = uint32_t;

inline constexpr ColourRef Rgb(uint8_t red, uint8_t green, uint8_t blue) {
    return uint32_t{red} | (uint32_t{green} << 8) | (uint32_t{blue} << 16);
}
inline constexpr uint8_t RedOfRef(ColourRef c) { return static_cast<uint8_t>(c); }
inline constexpr uint8_t GreenOfRef(ColourRef c) { return static_cast<uint8_t>(c >> 8); }
inline constexpr uint8_t BlueOfRef(ColourRef c) { return static_cast<uint8_t>(c >> 16); }

struct ColourQuad {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t alpha = 0;
};

inline constexpr bool SameColour(ColourQuad q, ColourRef c) {
    return q.blue == BlueOfRef(c) && q.green == GreenOfRef(c) && q.red == RedOfRef(c);
}

// Each channel on its own within `tolerance`, bounds inclusive; a negative tolerance
// matches nothing.
inline bool ChannelMatch(ColourQuad q, ColourRef c, int32_t tolerance) {
    return std::abs(q.blue - BlueOfRef(c)) <= tolerance &&
           std::abs(q.green - GreenOfRef(c)) <= tolerance &&
           std::abs(q.red - RedOfRef(c)) <= tolerance;
}

}  // namespace ventrolo::capture
