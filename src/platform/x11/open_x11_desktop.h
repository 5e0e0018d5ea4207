#pragma once

// Opening the X11 desktop, without X11 headers for the caller.

#include <memory>
#include <string>

#include "platform/desktop.h"

namespace ventrolo::platform::x11 {

// How the screen is copied. Shared memory needs a local server with MIT-SHM; the plain
// request works everywhere and is what the desktop falls back to.
enum class CaptureMethod { SharedMemory, GetImage };

enum class X11Outcome { Opened, CannotConnect, NoXTest };

struct X11Opening {
    std::unique_ptr<Desktop> desktop;  // null unless opened
    X11Outcome outcome = X11Outcome::Opened;
};

// An empty name means $DISPLAY.
X11Opening OpenX11Desktop(const std::string& displayName,
                          CaptureMethod preferred = CaptureMethod::SharedMemory);

}  // namespace ventrolo::platform::x11
