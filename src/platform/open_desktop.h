#pragma once

// Choosing the desktop at start-up: X11 when the browser is an X client we can see, else
// a wlroots compositor's own protocols, else the desktop portal (GNOME, KDE), else X11 all
// the same; otherwise a message that names what is missing. A flag can force one.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop.h"
#include "platform/portal/restore_token_store.h"
#include "platform/screen_sharing.h"

namespace ventrolo::platform {

inline constexpr int kNoDesktopExitStatus = 2;

// $DISPLAY, $WAYLAND_DISPLAY and $SWAYSOCK; empty when unset.
struct DisplayEnvironment {
    std::string display;
    std::string waylandDisplay;
    std::string swaySocket;
    static DisplayEnvironment FromProcess();
};

enum class DesktopChoice { Automatic, X11, Wlroots, Portal };

// The words a user forces a desktop with.
inline constexpr char kDesktopChoiceWords[] = "x11, wlroots, portal";
inline std::optional<DesktopChoice> ParseDesktopChoice(std::string_view word) {
    if (word == "x11") {
        return DesktopChoice::X11;
    }
    if (word == "wlroots") {
        return DesktopChoice::Wlroots;
    }
    if (word == "portal") {
        return DesktopChoice::Portal;
    }
    return std::nullopt;
}

enum class DesktopProblem { NoDisplay, CannotConnect, NoXTest };
enum class WaylandProblem { NoDisplay, CannotConnect, MissingProtocols, NoWindowList };

std::string NoDesktopMessage(DesktopProblem problem, const DisplayEnvironment& environment);
// `detail` names the protocols missing.
std::string NoWaylandDesktopMessage(WaylandProblem problem, const DisplayEnvironment& environment,
                                    const std::string& detail = {});

struct DesktopOpening {
    // The portal's tokens when the caller keeps none: forgotten with the desktop, so the
    // portal asks at every start. Declared first to outlive the desktop.
    std::unique_ptr<portal::RestoreTokenStore> unkeptTokens;
    std::unique_ptr<Desktop> desktop;
    // The desktop's screen sharing, for the user to start again; null unless the desktop
    // shows the screen only while it is shared.
    ScreenSharing* sharing = nullptr;
    // Why there is no desktop, or why it shows nothing until the user shares the screen;
    // empty when it is ready.
    std::string message;
};

// `portalTokens` keeps the portal's permission between runs and outlives the desktop;
// without it the portal asks at every start.
DesktopOpening OpenSessionDesktop(const DisplayEnvironment& environment,
                                  DesktopChoice choice = DesktopChoice::Automatic,
                                  portal::RestoreTokenStore* portalTokens = nullptr);

// For programs: the session's desktop, or a message on standard error why there is none
// and an exit with kNoDesktopExitStatus. The opening's desktop is never null.
DesktopOpening SessionDesktopOrExit(DesktopChoice choice = DesktopChoice::Automatic,
                                    portal::RestoreTokenStore* portalTokens = nullptr);

}  // namespace ventrolo::platform
