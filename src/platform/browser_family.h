#pragma once

#include <string_view>

#include "platform/desktop.h"

namespace ventrolo::platform {

// Browser families by the class part of an X11 WM_CLASS.
BrowserFamily X11BrowserFamily(std::string_view className);

// Browser families by a Wayland app_id: lower-case names, reverse-domain names of sandboxed
// packages, and "chrome-<app>-<profile>" for a Chromium-family app window.
BrowserFamily WaylandBrowserFamily(std::string_view appId);

// An X11 Chromium app window (started with --app=) names its WM_CLASS instance after the
// app; the browser's own windows use the class in lower case, with " (<profile dir>)"
// after it for a profile outside the default place.
bool IsChromiumAppWindow(std::string_view instance, std::string_view className);

// The same for a native Wayland window, by its app_id.
bool IsChromiumAppId(std::string_view appId);

// Browser families by a Windows window class: a case-sensitive part of the class name.
BrowserFamily WindowsBrowserFamily(std::string_view className);

}  // namespace ventrolo::platform
