#include "platform/open_desktop.h"

#include <cstdio>
#include <cstdlib>

#include "platform/x11/open_x11_desktop.h"

namespace ventrolo::platform {

namespace {

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

constexpr const char* kWhyX11 =
    "ventrolo sees and clicks the browser through X11, so it and the browser must run on an "
    "X display.";

}  // namespace

DisplayEnvironment DisplayEnvironment::FromProcess() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return {display ? display : "", wayland ? wayland : ""};
}

std::string NoDesktopMessage(DesktopProblem problem, const DisplayEnvironment& environment) {
    const bool wayland = !environment.waylandDisplay.empty();
    switch (problem) {
        case DesktopProblem::NoDisplay:
            if (wayland) {
                return std::string(
                           "No X display: this is a Wayland session without X11 "
                           "(WAYLAND_DISPLAY is set, DISPLAY is not). ") +
                       kWhyX11 + " Start XWayland, or log in to an X11 session.";
            }
            return std::string("No X display: DISPLAY is not set. ") + kWhyX11;
        case DesktopProblem::CannotConnect:
            return "Cannot connect to X display " + Quoted(environment.display) +
                   " (from DISPLAY): is the X server running, and may this user connect to "
                   "it?" +
                   (wayland ? " In a Wayland session X11 programs need XWayland running." : "");
        case DesktopProblem::NoXTest:
            return "X display " + Quoted(environment.display) +
                   " has no XTEST extension, which ventrolo needs to send clicks and keys; "
                   "enable XTEST in the X server.";
    }
    return {};
}

DesktopOpening OpenSessionDesktop(const DisplayEnvironment& environment) {
    if (environment.display.empty()) {
        return {nullptr, NoDesktopMessage(DesktopProblem::NoDisplay, environment)};
    }
    auto opening = x11::OpenX11Desktop(environment.display);
    switch (opening.outcome) {
        case x11::X11Outcome::Opened:
            return {std::move(opening.desktop), {}};
        case x11::X11Outcome::CannotConnect:
            return {nullptr, NoDesktopMessage(DesktopProblem::CannotConnect, environment)};
        case x11::X11Outcome::NoXTest:
            return {nullptr, NoDesktopMessage(DesktopProblem::NoXTest, environment)};
    }
    return {};
}

std::unique_ptr<Desktop> SessionDesktopOrExit() {
    auto opening = OpenSessionDesktop(DisplayEnvironment::FromProcess());
    if (!opening.desktop) {
        std::fprintf(stderr, "%s\n", opening.message.c_str());
        std::exit(kNoDesktopExitStatus);
    }
    return std::move(opening.desktop);
}

}  // namespace ventrolo::platform
