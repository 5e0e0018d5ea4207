#pragma once

// Byte positions in the image header of a .bmp file, which follows the 14-byte file
// header. All fields are little-endian.

#include <cstddef>
#include <cstdint>

namespace ventrolo::capture::dib {

inline constexpr size_t kInfoHeaderSize = 40;
inline constexpr size_t kHeaderSizeAt = 0;
inline constexpr size_t kWidthAt = 4;
inline constexpr size_t kHeightAt = 8;
inline constexpr size_t kPlanesAt = 12;
inline constexpr size_t kBitsPerPixelAt = 14;
inline constexpr size_t kCompressionAt = 16;
inline constexpr size_t kImageSizeAt = 20;
inline constexpr size_t kXResolutionAt = 24;
inline constexpr size_t kYResolutionAt = 28;
inline constexpr size_t kColoursUsedAt = 32;
inline constexpr size_t kColoursImportantAt = 36;

inline constexpr uint32_t kUncompressed = 0;
inline constexpr uint32_t kPixelsPerMetre = 3780;  // 96 dots per inch

// The file header in front of the image header.
inline constexpr size_t kFileHeaderSize = 14;
inline constexpr size_t kFileSizeAt = 2;
inline constexpr size_t kPixelOffsetAt = 10;

inline uint16_t ReadLe16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t ReadLe32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

inline void WriteLe16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

inline void WriteLe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

}  // namespace ventrolo::capture::dib
