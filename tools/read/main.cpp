// ventrolo-read: what the assistant sees of the game on this display, read once. It only
// looks: no input is sent and no window is changed.

#include <cstring>
#include <iostream>

#include "platform/open_desktop.h"
#include "read/reading_report.h"

int main(int argc, char** argv) {
    if (argc > 1) {
        if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
            std::cout << "ventrolo-read " VENTROLO_VERSION "\n";
            return 0;
        }
        const bool help =
            argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
        (help ? std::cout : std::cerr)
            << "usage: ventrolo-read [--help | --version]\n\n"
               "Finds the deuces-wild game in a browser window on this display and prints\n"
               "the window, the screen phase, the device scale, the game-area origin (in\n"
               "page pixels), the state string and, with cards on the table, the cards, the\n"
               "bet and the token balance.\n";
        return help ? 0 : 2;
    }
    const auto desktop = ventrolo::platform::SessionDesktopOrExit();
    ventrolo::reader::GameScreen screen(*desktop);
    screen.AllowWindowChanges(false);
    return ventrolo::read::ReportReading(*desktop, screen, std::cout, std::cerr);
}
