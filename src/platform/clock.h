#pragma once

#include <cstdint>

namespace ventrolo::platform {

// Milliseconds from an arbitrary start, wrapping at 2^32: the timing code compares ticks
// by unsigned subtraction, which stays right across the wrap.
uint32_t MonotonicTickCount();

}  // namespace ventrolo::platform
