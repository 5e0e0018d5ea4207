// ventrolo-live-keys: presses keys on a wlroots compositor through a virtual keyboard of its
// own, as a user typing would, for the live tests (the zoom keys the desktop under test
// never sends). A program apart from the tests, so that its protocol code stays apart from
// the desktop's.
//
// usage: ventrolo-live-keys <wayland socket> <chord>...   a chord: ctrl+equal, ctrl+minus, 0

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "virtual-keyboard-unstable-v1.h"

namespace {

// Turns each chord argument into evdev key codes, connects to the given Wayland socket and plays
// the chords in argument order on a virtual keyboard made for the seat found there. The chords are
// parsed before connecting, so one misspelt name stops the run before a key is sent. The registry
// callbacks fill a struct on main's stack during the first roundtrip, and the keymap has to reach
// the compositor before the first key. The exit status is 2 for bad arguments and 1 when the
// connection, a needed global or the keymap is missing.
struct Globals {
    wl_seat* seat = nullptr;
    zwp_virtual_keyboard_manager_v1* manager = nullptr;
};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
            uint32_t /*version*/) {
    auto* globals = static_cast<Globals*>(data);
    // The first seat announced is kept and later ones are passed over. Both binds ask for version
    // 1, the lowest there is, so the offered version need not be looked at.
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat) {
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        globals->manager = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    }
}

// libwayland aborts on an event whose listener entry is null, so removals need a handler even with
// nothing to do.
void GlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistry = {Global, GlobalRemove};

struct KeyName {
    const char* name;
    uint32_t code;  // evdev
};

constexpr KeyName kKeys[] = {
    {"ctrl", KEY_LEFTCTRL}, {"equal", KEY_EQUAL}, {"minus", KEY_MINUS}, {"0", KEY_0}};

uint32_t Now() {
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// "ctrl+equal" as key codes; empty when a name is unknown.
std::vector<uint32_t> Chord(const std::string& text) {
    std::vector<uint32_t> codes;
    size_t start = 0;
    // With `<=` an empty last name is still looked up: "ctrl+" has 5 characters, so the second
    // pass starts at 5, reads "" and is refused, as is an empty argument. In "ctrl+0" the names
    // end at 4 and 6, and start 7 ends the loop.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('+', start), text.size());
        const std::string name = text.substr(start, end - start);
        bool known = false;
        for (const auto& key : kKeys) {
            if (name == key.name) {
                codes.push_back(key.code);
                known = true;
            }
        }
        if (!known) {
            return {};
        }
        start = end + 1;
    }
    return codes;
}

// The keymap of a US keyboard, as the compositor wants it: in a file.
int KeymapFile(xkb_keymap* keymap, uint32_t& size) {
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    if (!text) {
        return -1;
    }
    // The terminating zero counts, since the receiver reads the keymap as a zero-terminated string
    // of this size.
    size = static_cast<uint32_t>(std::strlen(text) + 1);
    const int fd = memfd_create("ventrolo-keymap", MFD_CLOEXEC);
    // A short write is a failure too, so a truncated keymap is never handed on. On success the
    // caller owns the descriptor.
    const bool written = fd >= 0 && write(fd, text, size) == static_cast<ssize_t>(size);
    std::free(text);
    if (!written) {
        if (fd >= 0) {
            close(fd);
        }
        return -1;
    }
    return fd;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: ventrolo-live-keys <wayland socket> <chord>...\n");
        return 2;
    }
    std::vector<std::vector<uint32_t>> chords;
    for (int i = 2; i < argc; ++i) {
        chords.push_back(Chord(argv[i]));
        if (chords.back().empty()) {
            std::fprintf(stderr, "ventrolo-live-keys: unknown chord %s\n", argv[i]);
            return 2;
        }
    }
    wl_display* display = wl_display_connect(argv[1]);
    if (!display) {
        std::fprintf(stderr, "ventrolo-live-keys: cannot connect to %s\n", argv[1]);
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistry, &globals);
    // The announcements arrive within this roundtrip, so a member still null afterwards means the
    // compositor does not offer that global.
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.manager) {
        std::fprintf(stderr, "ventrolo-live-keys: no seat or no virtual keyboard on %s\n", argv[1]);
        return 1;
    }
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
    xkb_keymap* keymap =
        context ? xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    uint32_t size = 0;
    const int fd = keymap ? KeymapFile(keymap, size) : -1;
    if (fd < 0) {
        std::fprintf(stderr, "ventrolo-live-keys: no US keymap\n");
        return 1;
    }
    // The compositor takes key codes as they are, so the modifiers are told apart.
    const uint32_t control = 1u << xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_CTRL);
    zwp_virtual_keyboard_v1* keyboard =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.manager, globals.seat);
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, size);
    // libwayland duplicated the descriptor when the request was made, so this copy can go before
    // anything is sent.
    close(fd);
    wl_display_roundtrip(display);

    auto send = [&](uint32_t code, bool down) {
        zwp_virtual_keyboard_v1_key(
            keyboard, Now(), code,
            down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
        // A virtual keyboard reports its modifier state itself; without this request the next key
        // would arrive as a plain one.
        if (code == KEY_LEFTCTRL) {
            zwp_virtual_keyboard_v1_modifiers(keyboard, down ? control : 0, 0, 0, 0);
        }
        // Waits until the compositor has handled this event before the next is made.
        wl_display_roundtrip(display);
    };
    for (const auto& chord : chords) {
        for (const uint32_t code : chord) {
            send(code, true);
        }
        // Released in reverse: ctrl+equal goes ctrl down, equal down, equal up, ctrl up.
        for (auto it = chord.rbegin(); it != chord.rend(); ++it) {
            send(*it, false);
        }
    }
    zwp_virtual_keyboard_v1_destroy(keyboard);
    wl_display_roundtrip(display);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    wl_display_disconnect(display);
    return 0;
}
