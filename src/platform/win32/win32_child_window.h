#pragma once

#include <string_view>

#include "platform/win32/win32_api.h"

namespace ventrolo::platform::win32 {

// The first descendant of `parent`, in EnumChildWindows order, whose class name contains
// `part` (ASCII case ignored); null for none.
HWND FindChildWindowByClass(HWND parent, std::string_view part);

}  // namespace ventrolo::platform::win32
