#pragma once

// The reference pictures built into the program, by resource number.

#include <cstdint>

#include "platform/bitmap.h"

namespace ventrolo::capture {

// Empty when the program holds no bitmap of that number.
platform::Bitmap LoadResourceBitmap(int32_t number);

}  // namespace ventrolo::capture
