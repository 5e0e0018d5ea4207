#pragma once

// The frames of one PipeWire video stream, taken from the socket the portal handed us
// (pw_context_connect_fd) and the node it named. PipeWire calls us on a thread of its
// own (a pw_thread_loop); each frame it delivers is copied at once into the latest
// picture, which Latest() copies out under a lock. We offer BGRx, BGRA, RGBx and RGBA in
// shared-memory buffers only: without a GPU there is nothing to import a DMA-BUF into, and
// a producer that can only offer those never agrees on a format with us, which shows as a
// stream that never streams.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/bitmap.h"

namespace ventrolo::platform::portal {

enum class FrameState {
    Connecting,  // not streaming yet
    Streaming,
    Paused,  // the producer stopped sending (a hidden window, a pause)
    Ended,   // the stream or the connection is gone for good
};

class PipeWireFrames {
  public:
    // Takes the socket, which it closes. Null, with `error` set, when PipeWire will not
    // connect through it.
    static std::unique_ptr<PipeWireFrames> Connect(int fd, uint32_t nodeId, std::string& error);
    ~PipeWireFrames();
    PipeWireFrames(const PipeWireFrames&) = delete;
    PipeWireFrames& operator=(const PipeWireFrames&) = delete;

    FrameState State() const;
    // Why the stream ended, for a person; empty while it runs.
    std::string Problem() const;
    // Frames received so far; a new number means a new picture.
    uint64_t FrameCount() const;
    // Copies the latest frame; false before the first.
    bool Latest(Bitmap& out) const;

  private:
    struct Stream;
    explicit PipeWireFrames(std::unique_ptr<Stream> stream);
    std::unique_ptr<Stream> stream_;
};

}  // namespace ventrolo::platform::portal
