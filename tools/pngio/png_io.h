#pragma once

// PNG files to and from our bitmaps, for the data tools and the tests' fixture screenshots.

#include <filesystem>
#include <string>

#include "platform/bitmap.h"

namespace ventrolo::pngio {

// Reads an 8-bit RGB or RGBA PNG (alpha dropped). False, with `error` set, otherwise.
bool ReadPng(const std::filesystem::path& path, platform::Bitmap& out, std::string& error);

// Writes an 8-bit RGB PNG.
bool WritePng(const std::filesystem::path& path, const platform::Bitmap& bitmap,
              std::string& error);

}  // namespace ventrolo::pngio
