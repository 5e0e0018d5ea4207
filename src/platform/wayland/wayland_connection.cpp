#include "platform/wayland/wayland_connection.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "virtual-keyboard-unstable-v1.h"
#include "wlr-foreign-toplevel-management-unstable-v1.h"
#include "wlr-screencopy-unstable-v1.h"
#include "wlr-virtual-pointer-unstable-v1.h"
#include "xdg-output-unstable-v1.h"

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
    for (const Output& o : outputs_) {
        if (o.xdg) {
            zxdg_output_v1_destroy(o.xdg);
        }
    }
    if (xdgOutputManager_) {
        zxdg_output_manager_v1_destroy(xdgOutputManager_);
    }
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
        wl_output_add_listener(o.output, &kOutputListener, self);
        self->PlaceWithXdg(o);
        self->outputs_.push_back(o);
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
    } else if (is(zxdg_output_manager_v1_interface) && !self->xdgOutputManager_) {
        self->xdgOutputManager_ = Bind<zxdg_output_manager_v1>(
            registry, name, &zxdg_output_manager_v1_interface, version, 2);
        for (Output& o : self->outputs_) {
            self->PlaceWithXdg(o);
        }
    } else if (is(zwlr_foreign_toplevel_manager_v1_interface)) {
        self->foreignToplevelManager_ = RegistryGlobal{name, version};
    }
}

void WaylandConnection::PlaceWithXdg(Output& o) {
    static constexpr zxdg_output_v1_listener kXdgListener = {
        &WaylandConnection::LogicalPosition, &WaylandConnection::LogicalSize,
        &WaylandConnection::XdgDone, &WaylandConnection::XdgName,
        &WaylandConnection::XdgDescription};
    if (!xdgOutputManager_ || o.xdg) {
        return;
    }
    o.xdg = zxdg_output_manager_v1_get_xdg_output(xdgOutputManager_, o.output);
    zxdg_output_v1_add_listener(o.xdg, &kXdgListener, this);
}

void WaylandConnection::GlobalRemove(void* data, wl_registry*, uint32_t name) {
    auto* self = static_cast<WaylandConnection*>(data);
    if (self->foreignToplevelManager_ && self->foreignToplevelManager_->name == name) {
        self->foreignToplevelManager_.reset();
    }
    std::erase_if(self->outputs_, [&](const Output& o) {
        if (o.name == name) {
            if (o.xdg) {
                zxdg_output_v1_destroy(o.xdg);
            }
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

Output* WaylandConnection::Find(zxdg_output_v1* xdg) {
    const auto it = std::ranges::find(outputs_, xdg, &Output::xdg);
    return it == outputs_.end() ? nullptr : &*it;
}

void WaylandConnection::Geometry(void* data, wl_output* output, int32_t x, int32_t y, int32_t,
                                 int32_t, int32_t, const char*, const char*, int32_t transform) {
    if (Output* o = static_cast<WaylandConnection*>(data)->Find(output)) {
        o->position = {x, y};
        o->transform = transform;
    }
}

void WaylandConnection::Mode(void* data, wl_output* output, uint32_t flags, int32_t width,
                             int32_t height, int32_t) {
    Output* o = static_cast<WaylandConnection*>(data)->Find(output);
    if (o && (flags & WL_OUTPUT_MODE_CURRENT)) {
        o->modeWidth = width;
        o->modeHeight = height;
    }
}

void WaylandConnection::LogicalPosition(void* data, zxdg_output_v1* xdg, int32_t x, int32_t y) {
    if (Output* o = static_cast<WaylandConnection*>(data)->Find(xdg)) {
        const Rect was = o->logical;
        o->logical = {x, y, x + (was.right - was.left), y + (was.bottom - was.top)};
    }
}

void WaylandConnection::LogicalSize(void* data, zxdg_output_v1* xdg, int32_t width,
                                    int32_t height) {
    if (Output* o = static_cast<WaylandConnection*>(data)->Find(xdg)) {
        o->logical.right = o->logical.left + width;
        o->logical.bottom = o->logical.top + height;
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

bool WaylandConnection::Roundtrip(int timeoutMs) {
    static constexpr wl_callback_listener kDoneListener = {
        [](void* data, wl_callback*, uint32_t) { *static_cast<bool*>(data) = true; }};
    bool done = false;
    wl_callback* callback = wl_display_sync(display_);
    wl_callback_add_listener(callback, &kDoneListener, &done);
    const bool answered = DispatchUntil([&] { return done; }, timeoutMs);
    wl_callback_destroy(callback);
    return answered;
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
