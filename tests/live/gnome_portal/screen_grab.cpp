// gnome_screen_grab: a picture of a PipeWire video node of the session's own daemon, as
// our portal client receives it, written to a PNG.
//
//   gnome_screen_grab NODE OUT.png [--until X,Y,RRGGBB | --while X,Y,RRGGBB]
//
// With --until it waits for a frame whose pixel (X, Y) has that colour (within 24 in each
// channel), with --while for one where it has not: mutter sends a frame only when the
// screen changes, so a test waits for what the screen shows, for 30 s at most
// (GNOME_GRAB_SECONDS to change). Exit status 1 when no such frame came.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include "platform/portal/pipewire_frames.h"
#include "pngio/png_io.h"

using ventrolo::platform::Bitmap;
using ventrolo::platform::portal::FrameState;
using ventrolo::platform::portal::PipeWireFrames;

namespace {

struct Condition {
    bool any = true;
    bool until = true;
    int x = 0;
    int y = 0;
    unsigned rgb = 0;

    bool Holds(const Bitmap& frame) const {
        if (any) {
            return true;
        }
        if (x < 0 || y < 0 || x >= frame.Width() || y >= frame.Height()) {
            return false;
        }
        const auto p = frame.Row(y)[x];
        bool near = true;
        for (int shift : {0, 8, 16}) {
            const int a = int((p >> shift) & 0xff);
            const int b = int((rgb >> shift) & 0xff);
            near = near && std::abs(a - b) <= 24;
        }
        return near == until;
    }
};

int ConnectDaemon() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s/pipewire-0",
                  runtime ? runtime : "/tmp");
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::cerr << "usage: gnome_screen_grab NODE OUT.png [--until|--while X,Y,RRGGBB]\n";
        return 2;
    }
    Condition condition;
    if (argc == 5) {
        condition.any = false;
        condition.until = std::strcmp(argv[3], "--until") == 0;
        if (std::sscanf(argv[4], "%d,%d,%x", &condition.x, &condition.y, &condition.rgb) != 3) {
            std::cerr << "gnome_screen_grab: bad condition " << argv[4] << "\n";
            return 2;
        }
    }
    const int fd = ConnectDaemon();
    if (fd < 0) {
        std::cerr << "gnome_screen_grab: no PipeWire daemon\n";
        return 1;
    }
    std::string error;
    auto frames = PipeWireFrames::Connect(fd, static_cast<uint32_t>(std::atoi(argv[1])), error);
    if (!frames) {
        std::cerr << "gnome_screen_grab: " << error << "\n";
        return 1;
    }
    Bitmap frame;
    uint64_t seen = 0;
    const char* seconds = std::getenv("GNOME_GRAB_SECONDS");
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(seconds ? std::atoi(seconds) : 30);
    while (std::chrono::steady_clock::now() < deadline && frames->State() != FrameState::Ended) {
        const uint64_t count = frames->FrameCount();
        if (count != seen && frames->Latest(frame)) {
            seen = count;
            if (condition.Holds(frame)) {
                if (!ventrolo::pngio::WritePng(argv[2], frame, error)) {
                    std::cerr << "gnome_screen_grab: " << error << "\n";
                    return 1;
                }
                return 0;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!frame.Empty()) {
        ventrolo::pngio::WritePng(argv[2], frame, error);
    }
    std::cerr << "gnome_screen_grab: no such frame came (" << frames->Problem() << ")\n";
    return 1;
}
