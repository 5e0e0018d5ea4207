#pragma once

// Copies of the screen through wlr-screencopy: each output that the rectangle reaches is
// copied whole into a shared-memory buffer kept for the next copy of the same size, and the
// part wanted taken from it. A whole output's pixels map onto the screen exactly, where a
// region given in logical pixels would not at a fractional scale.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/bitmap.h"
#include "platform/wayland/wayland_connection.h"

namespace ventrolo::platform::wayland {

class ShmBuffer;

// Where an output's pixels lie on the screen.
struct OutputOnScreen {
    uint32_t name = 0;  // the registry's
    Rect screen;        // right and bottom exclusive
};

class WlrScreenGrab {
  public:
    explicit WlrScreenGrab(WaylandConnection& connection);
    ~WlrScreenGrab();
    WlrScreenGrab(const WlrScreenGrab&) = delete;
    WlrScreenGrab& operator=(const WlrScreenGrab&) = delete;

    // The inclusive screen rectangle; what no output shows comes out black. False when the
    // compositor refused a copy or is gone.
    bool Grab(const Rect& inclusive, const std::vector<OutputOnScreen>& outputs, Bitmap& out);

  private:
    // Copies the output into buffer_; nothing on failure.
    std::optional<std::pair<int32_t, int32_t>> CopyOutput(wl_output* output, bool& yInverted,
                                                          bool& swapped);

    WaylandConnection& connection_;
    std::unique_ptr<ShmBuffer> buffer_;
};

}  // namespace ventrolo::platform::wayland
