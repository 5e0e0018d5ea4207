#pragma once

// Window texts as UTF-8: class names and titles come from the wide calls, so a title in
// any language survives and the ASCII names we look for still match byte for byte.

#include <string>

#include "platform/win32/win32_api.h"

namespace ventrolo::platform::win32 {

// Empty for a window that has gone.
std::string ClassNameOf(HWND w);
std::string TitleOf(HWND w);

}  // namespace ventrolo::platform::win32
