#include "platform/open_desktop.h"

#include <cstdio>
#include <cstdlib>

#include "platform/portal/open_portal_desktop.h"
#include "platform/wayland/open_wlroots_desktop.h"
#include "platform/x11/open_x11_desktop.h"

namespace ventrolo::platform {

namespace {

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

constexpr const char* kWhyX11 =
    "ventrolo sees and clicks the browser through X11, so it and the browser must run on an "
    "X display.";

// A browser window is on the X display: the browser is an X client there.
bool ShowsBrowser(Desktop& desktop) {
    for (const WindowId w : desktop.TopLevelWindows()) {
        if (desktop.IsVisible(w) && desktop.FamilyOf(desktop.ClassName(w)) != BrowserFamily::None) {
            return true;
        }
    }
    return false;
}

DesktopOpening Opened(std::unique_ptr<Desktop> desktop) {
    DesktopOpening opening;
    opening.desktop = std::move(desktop);
    return opening;
}

DesktopOpening Missing(std::string message) {
    DesktopOpening opening;
    opening.message = std::move(message);
    return opening;
}

DesktopOpening TryX11(const DisplayEnvironment& environment) {
    if (environment.display.empty()) {
        return Missing(NoDesktopMessage(DesktopProblem::NoDisplay, environment));
    }
    auto opening = x11::OpenX11Desktop(environment.display);
    switch (opening.outcome) {
        case x11::X11Outcome::Opened:
            return Opened(std::move(opening.desktop));
        case x11::X11Outcome::CannotConnect:
            return Missing(NoDesktopMessage(DesktopProblem::CannotConnect, environment));
        case x11::X11Outcome::NoXTest:
            return Missing(NoDesktopMessage(DesktopProblem::NoXTest, environment));
    }
    return {};
}

DesktopOpening TryWlroots(const DisplayEnvironment& environment) {
    if (environment.waylandDisplay.empty()) {
        return Missing(NoWaylandDesktopMessage(WaylandProblem::NoDisplay, environment));
    }
    auto opening = wayland::OpenWlrootsDesktop(environment.waylandDisplay, environment.swaySocket);
    switch (opening.outcome) {
        case wayland::WlrootsOutcome::Opened:
            return Opened(std::move(opening.desktop));
        case wayland::WlrootsOutcome::CannotConnect:
            return Missing(NoWaylandDesktopMessage(WaylandProblem::CannotConnect, environment));
        case wayland::WlrootsOutcome::MissingProtocols:
            return Missing(NoWaylandDesktopMessage(WaylandProblem::MissingProtocols, environment,
                                                   opening.detail));
        case wayland::WlrootsOutcome::NoWindowList:
            return Missing(NoWaylandDesktopMessage(WaylandProblem::NoWindowList, environment));
    }
    return {};
}

// Keeps nothing: the portal asks at every start.
class ForgetfulTokens final : public portal::RestoreTokenStore {
  public:
    std::string Load() override { return {}; }
    void Save(const std::string&) override {}
};

DesktopOpening TryPortal(portal::RestoreTokenStore* tokens) {
    DesktopOpening opening;
    if (!tokens) {
        opening.unkeptTokens = std::make_unique<ForgetfulTokens>();
        tokens = opening.unkeptTokens.get();
    }
    auto portal = portal::OpenPortalDesktop(*tokens);
    opening.desktop = std::move(portal.desktop);
    opening.sharing = portal.sharing;
    opening.message = std::move(portal.message);
    return opening;
}

}  // namespace

DisplayEnvironment DisplayEnvironment::FromProcess() {
    return {FromEnvironment("DISPLAY"), FromEnvironment("WAYLAND_DISPLAY"),
            FromEnvironment("SWAYSOCK")};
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

std::string NoWaylandDesktopMessage(WaylandProblem problem, const DisplayEnvironment& environment,
                                    const std::string& detail) {
    switch (problem) {
        case WaylandProblem::NoDisplay:
            return "No Wayland compositor: WAYLAND_DISPLAY is not set.";
        case WaylandProblem::CannotConnect:
            return "Cannot connect to the Wayland compositor " +
                   Quoted(environment.waylandDisplay) + " (from WAYLAND_DISPLAY).";
        case WaylandProblem::MissingProtocols:
            return "The Wayland compositor offers no " + detail +
                   ", which ventrolo needs to see and click a native Wayland browser; wlroots "
                   "compositors such as sway offer them.";
        case WaylandProblem::NoWindowList:
            return "No window list: no sway IPC socket answers (SWAYSOCK is unset or stale) "
                   "and the compositor offers no wlr-foreign-toplevel-management with "
                   "xdg-output; on Wayland ventrolo finds the browser's window through one of "
                   "them.";
    }
    return {};
}

DesktopOpening OpenSessionDesktop(const DisplayEnvironment& environment, DesktopChoice choice,
                                  portal::RestoreTokenStore* portalTokens) {
    if (choice == DesktopChoice::X11) {
        return TryX11(environment);
    }
    if (choice == DesktopChoice::Wlroots) {
        return TryWlroots(environment);
    }
    if (choice == DesktopChoice::Portal) {
        return TryPortal(portalTokens);
    }
    auto x11 = TryX11(environment);
    if (x11.desktop && (environment.waylandDisplay.empty() || ShowsBrowser(*x11.desktop))) {
        return x11;
    }
    if (!environment.waylandDisplay.empty()) {
        auto wlroots = TryWlroots(environment);
        if (wlroots.desktop) {
            return wlroots;
        }
        auto portal = TryPortal(portalTokens);
        if (portal.desktop) {
            return portal;
        }
        if (!x11.desktop) {
            return Missing(wlroots.message + " " + portal.message + " " + x11.message);
        }
    }
    return x11;
}

DesktopOpening SessionDesktopOrExit(DesktopChoice choice, portal::RestoreTokenStore* portalTokens) {
    auto opening = OpenSessionDesktop(DisplayEnvironment::FromProcess(), choice, portalTokens);
    if (!opening.desktop) {
        std::fprintf(stderr, "%s\n", opening.message.c_str());
        std::exit(kNoDesktopExitStatus);
    }
    return opening;
}

}  // namespace ventrolo::platform
