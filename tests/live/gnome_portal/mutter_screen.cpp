/*
 * Watches a PipeWire video node until a frame meets a condition on one pixel. WaitForFrame
 * connects to the daemon's socket, hands the connection to PipeWireFrames and polls it, testing
 * each new frame with PixelCondition::Holds.
 */
#include "mutter_screen.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/portal/pipewire_frames.h"

namespace ventrolo::live {

namespace {

int ConnectDaemon(const std::string& runtimeDir) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s/pipewire-0", runtimeDir.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::optional<PixelCondition> PixelCondition::Parse(const std::string& text, bool until) {
    PixelCondition c;
    c.until = until;
    // "10,20,ff8000" gives x 10, y 20 and rgb 0xff8000. Fewer than three values read means no
    // condition.
    if (std::sscanf(text.c_str(), "%d,%d,%x", &c.x, &c.y, &c.rgb) != 3) {
        return std::nullopt;
    }
    return c;
}

bool PixelCondition::Holds(const platform::Bitmap& frame) const {
    // A pixel outside the frame fails the condition whichever way `until` is set.
    if (x < 0 || y < 0 || x >= frame.Width() || y >= frame.Height()) {
        return false;
    }
    const auto p = frame.Row(y)[x];
    bool near = true;
    for (int shift : {0, 8, 16}) {
        const int a = int((p >> shift) & 0xff);
        const int b = int((rgb >> shift) & 0xff);
        // At a tolerance of 24, a wanted channel value of 32 accepts 8 to 56. One channel out of
        // range is enough to make the pixel differ.
        near = near && std::abs(a - b) <= tolerance;
    }
    return near == until;
}

bool WaitForFrame(const std::string& runtimeDir, uint32_t node,
                  const std::optional<PixelCondition>& condition, std::chrono::milliseconds timeout,
                  platform::Bitmap& frame, std::string& error) {
    using platform::portal::FrameState;
    const int fd = ConnectDaemon(runtimeDir);
    if (fd < 0) {
        error = "no PipeWire daemon in " + runtimeDir;
        return false;
    }
    auto frames = platform::portal::PipeWireFrames::Connect(fd, node, error);
    if (!frames) {
        return false;
    }
    uint64_t seen = 0;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // A stream that has ended stops the wait before the deadline.
    while (std::chrono::steady_clock::now() < deadline && frames->State() != FrameState::Ended) {
        const uint64_t count = frames->FrameCount();
        // The count is taken before the frame is fetched, so a frame arriving in between shows as
        // a new count next round. When Latest fails, `seen` stays put and the same count is tried
        // again.
        if (count != seen && frames->Latest(frame)) {
            seen = count;
            if (!condition || condition->Holds(frame)) {
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error = "no such frame came (" + frames->Problem() + ")";
    return false;
}

}  // namespace ventrolo::live
