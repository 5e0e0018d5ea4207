// Choosing the desktop at start-up on Windows: there is only the one.

#include "platform/open_desktop.h"
#include "platform/win32/win32_desktop.h"

namespace ventrolo::platform {

std::unique_ptr<Desktop> SessionDesktopOrExit(DesktopChoice, portal::RestoreTokenStore*) {
    return std::make_unique<win32::Win32Desktop>();
}

}  // namespace ventrolo::platform
