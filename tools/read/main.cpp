// ventrolo-read: what the assistant sees of the game on this display, read once. It only
// looks: no input is sent and no window is changed.

#include <cstring>
#include <iostream>

#include "platform/files.h"
#include "platform/open_desktop.h"
#include "read/reading_report.h"
#include "settings/config.h"
#include "settings/portal_token.h"

int main(int argc, char** argv) {
    auto choice = ventrolo::platform::DesktopChoice::Automatic;
    if (argc == 3 && std::strcmp(argv[1], "--desktop") == 0) {
        const auto forced = ventrolo::platform::ParseDesktopChoice(argv[2]);
        if (!forced) {
            std::cerr << "ventrolo-read: unknown desktop '" << argv[2] << "' ("
                      << ventrolo::platform::kDesktopChoiceWords << ")\n";
            return 2;
        }
        choice = *forced;
    } else if (argc > 1) {
        if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
            std::cout << "ventrolo-read " VENTROLO_VERSION "\n";
            return 0;
        }
        const bool help =
            argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
        (help ? std::cout : std::cerr)
            << "usage: ventrolo-read [--help | --version | --desktop x11|wlroots|portal]\n\n"
               "Finds the deuces-wild game in a browser window on this display and prints\n"
               "the window, the screen phase, the device scale, the game-area origin (in\n"
               "page pixels), the state string and, with cards on the table, the cards, the\n"
               "bet and the token balance. The desktop is the X display when the browser\n"
               "shows there, else a wlroots compositor (sway) when one runs, else the\n"
               "desktop portal (GNOME, KDE); --desktop forces one.\n";
        return help ? 0 : 2;
    }
    // The permission the assistant keeps, so the portal asks neither of them again.
    ventrolo::settings::IniRestoreTokenStore portalTokens(
        ventrolo::settings::ProgramConfig(ventrolo::platform::ExecutablePath(),
                                          ventrolo::settings::ConfigEnvironment::FromProcess()));
    const auto opening = ventrolo::platform::SessionDesktopOrExit(choice, &portalTokens);
    if (!opening.message.empty()) {
        // One reading cannot wait for a sharing the user declined.
        std::cerr << opening.message << "\n";
        return ventrolo::platform::kNoDesktopExitStatus;
    }
    ventrolo::reader::GameScreen screen(*opening.desktop);
    screen.AllowWindowChanges(false);
    return ventrolo::read::ReportReading(*opening.desktop, screen, std::cout, std::cerr);
}
