#pragma once

// The Linux input event codes of our buttons and keys (linux/input-event-codes.h), which
// Wayland's virtual devices and the desktop portal's Notify calls both take.

#include <cstdint>

#include "platform/desktop.h"

namespace ventrolo::platform {

constexpr uint32_t EvdevButton(MouseButton button) {
    switch (button) {
        case MouseButton::Left:
            return 0x110;
        case MouseButton::Right:
            return 0x111;
        case MouseButton::Middle:
            return 0x112;
    }
    return 0x110;
}

// Left Ctrl, and the 0 of the digit row.
constexpr uint32_t EvdevKey(Key key) {
    return key == Key::Control ? 29 : 11;
}

}  // namespace ventrolo::platform
