#pragma once

// Mutter's own picture of its monitor, as the test's eye: frames of a PipeWire video node
// of the session's daemon, waited for by what one pixel shows. Mutter sends a frame only
// when the screen changes, so a test waits for what the screen shows, not for time.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/bitmap.h"

namespace ventrolo::live {

// A pixel at (x, y) within `tolerance` of `rgb` in each channel (`until`), or not
// (!`until`).
struct PixelCondition {
    int x = 0;
    int y = 0;
    unsigned rgb = 0;
    bool until = true;
    int tolerance = 24;

    // "X,Y,RRGGBB"; none when it does not parse.
    static std::optional<PixelCondition> Parse(const std::string& text, bool until);
    bool Holds(const platform::Bitmap& frame) const;
};

// Waits up to `timeout` for a frame of `node` on the daemon in `runtimeDir` for which
// `condition` holds (any frame without one); `frame` is the last one seen either way.
// False, with `error` set, when none came.
bool WaitForFrame(const std::string& runtimeDir, uint32_t node,
                  const std::optional<PixelCondition>& condition, std::chrono::milliseconds timeout,
                  platform::Bitmap& frame, std::string& error);

}  // namespace ventrolo::live
