#include "platform/wayland/wayland_connection.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "virtual-keyboard-unstable-v1.h"
#include "wlr-screencopy-unstable-v1.h"
#include "wlr-virtual-pointer-unstable-v1.h"

namespace ventrolo::platform::wayland {

namespace {

template <typename T>
T* Bind(wl_registry* registry, uint32_t name, const wl_interface* interface, uint32_t offered,
        uint32_t wanted) {
    return static_cast<T*>(wl_registry_bind(registry, name, interface, std::min(offered, wanted)));
}

}  // namespace

std::unique_ptr<WaylandConnection> WaylandConnection::Connect(const std::string& socket) {
    wl_display* display = wl_display_connect(socket.empty() ? nullptr : socket.c_str());
    if (!display) {
        return nullptr;
    }
    std::unique_ptr<WaylandConnection> connection(new WaylandConnection(display));
    // The first round trip announces the globals, the second their first events (outputs'
    // places and modes).
    if (wl_display_roundtrip(display) < 0 || wl_display_roundtrip(display) < 0) {
        return nullptr;
    }
    return connection;
}

WaylandConnection::WaylandConnection(wl_display* display) : display_(display) {
    static constexpr wl_registry_listener kRegistryListener = {&Global, &GlobalRemove};
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &kRegistryListener, this);
}

WaylandConnection::~WaylandConnection() {
    if (keyboardManager_) {
        zwp_virtual_keyboard_manager_v1_destroy(keyboardManager_);
    }
    if (pointerManager_) {
        zwlr_virtual_pointer_manager_v1_destroy(pointerManager_);
    }
    if (screencopy_) {
        zwlr_screencopy_manager_v1_destroy(screencopy_);
    }
    for (const Output& o : outputs_) {
        wl_output_destroy(o.output);
    }
    if (seat_) {
        wl_seat_destroy(seat_);
    }
    if (shm_) {
        wl_shm_destroy(shm_);
    }
    wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}

void WaylandConnection::Global(void* data, wl_registry* registry, uint32_t name,
                               const char* interface, uint32_t version) {
    auto* self = static_cast<WaylandConnection*>(data);
    const auto is = [&](const wl_interface& i) { return std::strcmp(interface, i.name) == 0; };
    if (is(wl_shm_interface) && !self->shm_) {
        self->shm_ = Bind<wl_shm>(registry, name, &wl_shm_interface, version, 1);
    } else if (is(wl_seat_interface) && !self->seat_) {
        self->seat_ = Bind<wl_seat>(registry, name, &wl_seat_interface, version, 1);
    } else if (is(wl_output_interface)) {
        static constexpr wl_output_listener kOutputListener = {&WaylandConnection::Geometry,
                                                               &WaylandConnection::Mode,
                                                               &WaylandConnection::Done,
                                                               &WaylandConnection::Scale,
                                                               nullptr,
                                                               nullptr};
        Output o;
        o.output = Bind<wl_output>(registry, name, &wl_output_interface, version, 2);
        o.name = name;
        self->outputs_.push_back(o);
        wl_output_add_listener(o.output, &kOutputListener, self);
    } else if (is(zwlr_screencopy_manager_v1_interface)) {
        self->screencopyVersion_ = std::min(version, 3u);
        self->screencopy_ = Bind<zwlr_screencopy_manager_v1>(
            registry, name, &zwlr_screencopy_manager_v1_interface, version, 3);
    } else if (is(zwlr_virtual_pointer_manager_v1_interface)) {
        self->pointerManager_ = Bind<zwlr_virtual_pointer_manager_v1>(
            registry, name, &zwlr_virtual_pointer_manager_v1_interface, version, 2);
    } else if (is(zwp_virtual_keyboard_manager_v1_interface)) {
        self->keyboardManager_ = Bind<zwp_virtual_keyboard_manager_v1>(
            registry, name, &zwp_virtual_keyboard_manager_v1_interface, version, 1);
    }
}

void WaylandConnection::GlobalRemove(void* data, wl_registry*, uint32_t name) {
    auto* self = static_cast<WaylandConnection*>(data);
    std::erase_if(self->outputs_, [&](const Output& o) {
        if (o.name == name) {
            wl_output_destroy(o.output);
            return true;
        }
        return false;
    });
}

Output* WaylandConnection::Find(wl_output* output) {
    const auto it = std::ranges::find(outputs_, output, &Output::output);
    return it == outputs_.end() ? nullptr : &*it;
}

void WaylandConnection::Geometry(void* data, wl_output* output, int32_t x, int32_t y, int32_t,
                                 int32_t, int32_t, const char*, const char*, int32_t) {
    if (Output* o = static_cast<WaylandConnection*>(data)->Find(output)) {
        o->position = {x, y};
    }
}

wl_output* WaylandConnection::OutputNamed(uint32_t name) const {
    const auto it = std::ranges::find(outputs_, name, &Output::name);
    return it == outputs_.end() ? nullptr : it->output;
}

void WaylandConnection::DispatchPending() {
    DispatchOnce(0);
}

std::string WaylandConnection::Missing() const {
    std::string missing;
    const auto add = [&](bool have, const char* name) {
        if (!have) {
            missing += (missing.empty() ? "" : ", ") + std::string(name);
        }
    };
    add(shm_, "wl_shm");
    add(seat_, "wl_seat");
    add(!outputs_.empty(), "wl_output");
    add(screencopy_, "wlr-screencopy");
    add(pointerManager_, "wlr-virtual-pointer");
    add(keyboardManager_, "virtual-keyboard");
    return missing;
}

bool WaylandConnection::Flush() {
    // A full socket would keep a button's release in our buffer until the next request:
    // a drag. Wait a moment for the compositor to take it.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (wl_display_flush(display_) >= 0) {
            return true;
        }
        if (errno != EAGAIN) {
            return false;
        }
        pollfd fd{wl_display_get_fd(display_), POLLOUT, 0};
        ::poll(&fd, 1, 50);
    }
    return false;
}

bool WaylandConnection::DispatchOnce(int timeoutMs) {
    // The usual reading pattern of libwayland: announce the read, flush, wait, read.
    while (wl_display_prepare_read(display_) != 0) {
        if (wl_display_dispatch_pending(display_) < 0) {
            return false;
        }
    }
    Flush();
    pollfd fd{wl_display_get_fd(display_), POLLIN, 0};
    if (::poll(&fd, 1, timeoutMs) <= 0) {
        wl_display_cancel_read(display_);
        return false;
    }
    if (wl_display_read_events(display_) < 0) {
        return false;
    }
    return wl_display_dispatch_pending(display_) >= 0;
}

}  // namespace ventrolo::platform::wayland
