#pragma once

#include <string_view>

#include "platform/desktop.h"

namespace ventrolo::platform {

// Browser families by the class part of an X11 WM_CLASS.
BrowserFamily X11BrowserFamily(std::string_view className);

}  // namespace ventrolo::platform
