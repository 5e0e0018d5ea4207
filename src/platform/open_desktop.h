#pragma once

// Choosing the desktop at start-up: the X11 session's when its display can be reached
// with XTEST, otherwise a message that names what is missing.

#include <memory>
#include <string>

#include "platform/desktop.h"

namespace ventrolo::platform {

inline constexpr int kNoDesktopExitStatus = 2;

// $DISPLAY and $WAYLAND_DISPLAY; empty when unset.
struct DisplayEnvironment {
    std::string display;
    std::string waylandDisplay;
    static DisplayEnvironment FromProcess();
};

enum class DesktopProblem { NoDisplay, CannotConnect, NoXTest };

std::string NoDesktopMessage(DesktopProblem problem, const DisplayEnvironment& environment);

struct DesktopOpening {
    std::unique_ptr<Desktop> desktop;
    std::string message;  // why there is no desktop; empty when there is one
};

DesktopOpening OpenSessionDesktop(const DisplayEnvironment& environment);

// For programs: the session's desktop, or a message on standard error why there is none
// and an exit with kNoDesktopExitStatus.
std::unique_ptr<Desktop> SessionDesktopOrExit();

}  // namespace ventrolo::platform
