#pragma once

// .bmp files: reference images are kept in this form, and the tools write it. Only
// 24-bit uncompressed files are used, so only they are read.

#include <cstdint>
#include <span>
#include <string>

#include "platform/bitmap.h"

namespace ventrolo::capture {

// A 24-bit file, rows bottom-up; empty for an empty picture.
std::string EncodeBmp(const platform::Bitmap& picture);

// Reads an uncompressed 24-bit BMP, rows bottom-up or top-down. Anything else (a colour
// table, another depth, a file too short for what its headers promise) gives false and an
// empty picture.
bool DecodeBmp(std::span<const uint8_t> file, platform::Bitmap& picture);

}  // namespace ventrolo::capture
