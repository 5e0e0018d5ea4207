#pragma once

// .bmp files: a 14-byte file header in front of a packed image block. Reference images
// are kept in this form, and the tools write it.

#include <cstdint>
#include <span>
#include <string>

#include "capture/cx_image.h"

namespace ventrolo::capture {

// The file's bytes; empty for an empty image.
std::string EncodeBmp(const CxImage& image);

// Reads an uncompressed bottom-up BMP of 1, 4, 8 or 24 bits per pixel. Anything else,
// or a file too short for what its headers promise, gives false and an empty image.
bool DecodeBmp(std::span<const uint8_t> file, CxImage& image);

}  // namespace ventrolo::capture
