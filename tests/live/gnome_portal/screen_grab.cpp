// gnome_screen_grab: a picture of a PipeWire video node of the session's own daemon, as
// our portal client receives it, written to a PNG.
//
//   gnome_screen_grab NODE OUT.png [--until X,Y,RRGGBB | --while X,Y,RRGGBB]
//
// With --until it waits for a frame whose pixel (X, Y) has that colour (within 24 in each
// channel), with --while for one where it has not: mutter sends a frame only when the
// screen changes, so a test waits for what the screen shows, for 30 s at most
// (GNOME_GRAB_SECONDS to change). Exit status 1 when no such frame came.

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "mutter_screen.h"
#include "pngio/png_io.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::cerr << "usage: gnome_screen_grab NODE OUT.png [--until|--while X,Y,RRGGBB]\n";
        return 2;
    }
    std::optional<ventrolo::live::PixelCondition> condition;
    if (argc == 5) {
        condition =
            ventrolo::live::PixelCondition::Parse(argv[4], std::strcmp(argv[3], "--until") == 0);
        if (!condition) {
            std::cerr << "gnome_screen_grab: bad condition " << argv[4] << "\n";
            return 2;
        }
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* seconds = std::getenv("GNOME_GRAB_SECONDS");
    ventrolo::platform::Bitmap frame;
    std::string error;
    const bool seen = ventrolo::live::WaitForFrame(
        runtime ? runtime : "/tmp", static_cast<uint32_t>(std::atoi(argv[1])), condition,
        std::chrono::seconds(seconds ? std::atoi(seconds) : 30), frame, error);
    if (!frame.Empty()) {
        std::string written;
        if (!ventrolo::pngio::WritePng(argv[2], frame, written) && seen) {
            std::cerr << "gnome_screen_grab: " << written << "\n";
            return 1;
        }
    }
    if (!seen) {
        std::cerr << "gnome_screen_grab: " << error << "\n";
        return 1;
    }
    return 0;
}
