#pragma once

// Opening the desktop of a wlroots compositor (sway and its kin), without Wayland headers
// for the caller.

#include <memory>
#include <string>

#include "platform/desktop.h"

namespace ventrolo::platform::wayland {

enum class WlrootsOutcome {
    Opened,
    CannotConnect,     // no compositor answers on the socket
    MissingProtocols,  // it answers, but lacks screencopy, virtual pointer or keyboard
    NoWindowList,      // no sway IPC socket ($SWAYSOCK) to list windows and their places
};

struct WlrootsOpening {
    std::unique_ptr<Desktop> desktop;  // null unless opened
    WlrootsOutcome outcome = WlrootsOutcome::Opened;
    std::string detail;  // what is missing, for the message
};

// An empty display name means $WAYLAND_DISPLAY; an empty socket means $SWAYSOCK.
WlrootsOpening OpenWlrootsDesktop(const std::string& waylandDisplay, const std::string& swaySocket);

}  // namespace ventrolo::platform::wayland
