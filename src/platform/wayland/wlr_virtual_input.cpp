#include "platform/wayland/wlr_virtual_input.h"

#include <sys/mman.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/clock.h"
#include "platform/evdev_codes.h"
#include "virtual-keyboard-unstable-v1.h"
#include "wlr-virtual-pointer-unstable-v1.h"

namespace ventrolo::platform::wayland {

namespace {

template <typename T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using XkbContext = std::unique_ptr<xkb_context, Freer<xkb_context, xkb_context_unref>>;
using XkbKeymap = std::unique_ptr<xkb_keymap, Freer<xkb_keymap, xkb_keymap_unref>>;

}  // namespace

WlrVirtualInput::WlrVirtualInput(WaylandConnection& connection) : connection_(connection) {
    if (connection_.PointerManager()) {
        pointer_ = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(
            connection_.PointerManager(), connection_.Seat());
    }
    if (connection_.KeyboardManager() && connection_.Seat()) {
        keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(
            connection_.KeyboardManager(), connection_.Seat());
        if (!SendKeymap()) {
            zwp_virtual_keyboard_v1_destroy(keyboard_);
            keyboard_ = nullptr;
        }
    }
    connection_.Flush();
}

WlrVirtualInput::~WlrVirtualInput() {
    if (keyboard_) {
        zwp_virtual_keyboard_v1_destroy(keyboard_);
    }
    if (pointer_) {
        zwlr_virtual_pointer_v1_destroy(pointer_);
    }
    connection_.Flush();
}

bool WlrVirtualInput::SendKeymap() {
    // Our two keys mean the same on every layout's map, so the default map will do.
    const XkbContext context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    if (!context) {
        return false;
    }
    const XkbKeymap keymap(
        xkb_keymap_new_from_names(context.get(), nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) {
        return false;
    }
    const xkb_mod_index_t control = xkb_keymap_mod_get_index(keymap.get(), XKB_MOD_NAME_CTRL);
    controlMask_ = control == XKB_MOD_INVALID ? 0 : 1u << control;
    const std::unique_ptr<char, decltype(&std::free)> text(
        xkb_keymap_get_as_string(keymap.get(), XKB_KEYMAP_FORMAT_TEXT_V1), &std::free);
    if (!text) {
        return false;
    }
    const size_t size = std::strlen(text.get()) + 1;
    const int fd = memfd_create("ventrolo-keymap", MFD_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = write(fd, text.get(), size) == static_cast<ssize_t>(size);
    if (written) {
        zwp_virtual_keyboard_v1_keymap(keyboard_, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                       static_cast<uint32_t>(size));
    }
    close(fd);
    return written;
}

bool WlrVirtualInput::MoveTo(Point screen, const Rect& layout) {
    if (!pointer_) {
        return false;
    }
    const auto width = static_cast<uint32_t>(layout.right - layout.left);
    const auto height = static_cast<uint32_t>(layout.bottom - layout.top);
    zwlr_virtual_pointer_v1_motion_absolute(
        pointer_, MonotonicTickCount(), static_cast<uint32_t>(screen.x - layout.left),
        static_cast<uint32_t>(screen.y - layout.top), width, height);
    zwlr_virtual_pointer_v1_frame(pointer_);
    return connection_.Flush();
}

void WlrVirtualInput::SendButton(MouseButton button, bool down) {
    if (!pointer_) {
        return;
    }
    const uint32_t code = EvdevButton(button);
    zwlr_virtual_pointer_v1_button(
        pointer_, MonotonicTickCount(), code,
        down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(pointer_);
    connection_.Flush();
}

void WlrVirtualInput::SendKey(Key key, bool down) {
    if (!keyboard_) {
        return;
    }
    zwp_virtual_keyboard_v1_key(
        keyboard_, MonotonicTickCount(), EvdevKey(key),
        down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    // A virtual keyboard's modifiers are what the client says they are.
    if (key == Key::Control) {
        controlDown_ = down;
        zwp_virtual_keyboard_v1_modifiers(keyboard_, controlDown_ ? controlMask_ : 0, 0, 0, 0);
    }
    connection_.Flush();
}

}  // namespace ventrolo::platform::wayland
