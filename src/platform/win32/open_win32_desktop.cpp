// Choosing the desktop at start-up on Windows: there is only the one.

#include "platform/open_desktop.h"
#include "platform/win32/win32_desktop.h"

namespace ventrolo::platform {

DesktopOpening SessionDesktopOrExit(DesktopChoice, portal::RestoreTokenStore*) {
    DesktopOpening opening;
    opening.desktop = std::make_unique<win32::Win32Desktop>();
    return opening;
}

}  // namespace ventrolo::platform
