#pragma once

// Copies of the screen through wlr-screencopy: each output that the rectangle reaches is
// copied into a shared-memory buffer kept for the next copy of the same size.

#include <memory>

#include "platform/bitmap.h"
#include "platform/wayland/wayland_connection.h"

namespace ventrolo::platform::wayland {

class ShmBuffer;

class WlrScreenGrab {
  public:
    explicit WlrScreenGrab(WaylandConnection& connection);
    ~WlrScreenGrab();
    WlrScreenGrab(const WlrScreenGrab&) = delete;
    WlrScreenGrab& operator=(const WlrScreenGrab&) = delete;

    // The inclusive screen rectangle; what no output shows comes out black. False when the
    // compositor refused a copy or is gone.
    bool Grab(const Rect& inclusive, Bitmap& out);

  private:
    bool CopyRegion(const Output& output, const Rect& onOutput, Bitmap& out, Point at);

    WaylandConnection& connection_;
    std::unique_ptr<ShmBuffer> buffer_;
};

}  // namespace ventrolo::platform::wayland
