#pragma once

#include <string_view>
#include <vector>

#include "platform/win32/win32_api.h"

namespace ventrolo::platform::win32 {

// The descendants of `parent`, in EnumChildWindows order, whose class name contains `part`
// (ASCII case ignored).
std::vector<HWND> ChildWindowsByClass(HWND parent, std::string_view part);

}  // namespace ventrolo::platform::win32
