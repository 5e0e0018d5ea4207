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
    // neither sway's IPC nor wlr-foreign-toplevel-management (with xdg-output) lists the
    // windows
    NoWindowList,
};

struct WlrootsOpening {
    std::unique_ptr<Desktop> desktop;  // null unless opened
    WlrootsOutcome outcome = WlrootsOutcome::Opened;
    std::string detail;  // what is missing, for the message
};

// An empty display name means $WAYLAND_DISPLAY. The windows come from sway's IPC on
// `swaySocket` when it answers, else from the foreign-toplevel protocol; an empty socket
// means no IPC.
WlrootsOpening OpenWlrootsDesktop(const std::string& waylandDisplay, const std::string& swaySocket);

}  // namespace ventrolo::platform::wayland
