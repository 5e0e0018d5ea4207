/*
 * Gives steady-clock milliseconds in 32 bits, which wrap to zero after about 49.7 days.
 */
#include "platform/clock.h"

#include <chrono>

namespace ventrolo::platform {

uint32_t MonotonicTickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace ventrolo::platform
