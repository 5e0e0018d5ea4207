#pragma once

#include <string_view>

#include "platform/desktop.h"

namespace ventrolo::platform {

// Browser families by the class part of an X11 WM_CLASS.
BrowserFamily X11BrowserFamily(std::string_view className);

// Browser families by a Windows window class: a case-sensitive part of the class name.
BrowserFamily WindowsBrowserFamily(std::string_view className);

}  // namespace ventrolo::platform
