/*
 * Mirrors the compositor's windows from the events it sends. Bind attaches the manager's listener
 * and waits for one round trip; Toplevel makes a Handle for each window announced, whose callbacks
 * then fill in its state until Closed removes it. States and Activate look only at this mirror, so
 * they are as fresh as the last events dispatched on the connection. The connection is held by
 * reference and must outlive the object, whose destructor still sends on it.
 */
#include "platform/wayland/foreign_toplevels.h"

#include <algorithm>
#include <cstring>

#include "wlr-foreign-toplevel-management-unstable-v1.h"

namespace ventrolo::platform::wayland {

namespace {

// How long the compositor may take to tell the windows it has when we first ask.
constexpr int kFirstAnswerMs = 2000;

}  // namespace

struct ForeignToplevels::Handle {
    ForeignToplevels* owner = nullptr;
    zwlr_foreign_toplevel_handle_v1* handle = nullptr;
    ToplevelState state;
    bool told = false;  // its first "done" came: title, app id and states are all known

    static void Title(void* data, zwlr_foreign_toplevel_handle_v1*, const char* title) {
        static_cast<Handle*>(data)->state.title = title;
    }
    static void AppId(void* data, zwlr_foreign_toplevel_handle_v1*, const char* appId) {
        static_cast<Handle*>(data)->state.appId = appId;
    }
    // Empty, but needed: libwayland aborts on an event whose listener entry is null.
    static void OutputEnter(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
    static void OutputLeave(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
    static void States(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states) {
        ToplevelState& s = static_cast<Handle*>(data)->state;
        // Each event carries the full set, so a state missing from it has ended.
        s.activated = s.minimised = s.fullscreen = false;
        const auto* values = static_cast<const uint32_t*>(states->data);
        // The size is in bytes: 8 of them hold two states.
        for (size_t i = 0; i < states->size / sizeof(uint32_t); ++i) {
            switch (values[i]) {
                case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED:
                    s.activated = true;
                    break;
                case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED:
                    s.minimised = true;
                    break;
                case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_FULLSCREEN:
                    s.fullscreen = true;
                    break;
                default:
                    break;
            }
        }
    }
    static void Done(void* data, zwlr_foreign_toplevel_handle_v1*) {
        // Stays true from the first one on; later changes go straight into state as they arrive.
        static_cast<Handle*>(data)->told = true;
    }
    static void Closed(void* data, zwlr_foreign_toplevel_handle_v1*) {
        auto* self = static_cast<Handle*>(data);
        // Close frees this Handle, so self must not be used after it.
        self->owner->Close(self);
    }
    static void Parent(void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {}
};

std::unique_ptr<ForeignToplevels> ForeignToplevels::Bind(WaylandConnection& connection) {
    const auto global = connection.ForeignToplevelManager();
    if (!global) {
        return nullptr;
    }
    static constexpr zwlr_foreign_toplevel_manager_v1_listener kManagerListener = {&Toplevel,
                                                                                   &Finished};
    std::unique_ptr<ForeignToplevels> toplevels(new ForeignToplevels(connection));
    // Capped at version 3, which brings the parent event, the last entry in the handle's listener;
    // a compositor that offers only 1 is bound at 1.
    toplevels->manager_ = static_cast<zwlr_foreign_toplevel_manager_v1*>(wl_registry_bind(
        connection.Registry(), global->name, &zwlr_foreign_toplevel_manager_v1_interface,
        std::min(global->version, 3u)));
    // Must come before the round trip, or the windows announced during it would find no listener.
    zwlr_foreign_toplevel_manager_v1_add_listener(toplevels->manager_, &kManagerListener,
                                                  toplevels.get());
    // The compositor announces every window it has at once, each with its first "done".
    if (!connection.Roundtrip(kFirstAnswerMs)) {
        return nullptr;
    }
    return toplevels;
}

ForeignToplevels::ForeignToplevels(WaylandConnection& connection) : connection_(connection) {}

ForeignToplevels::~ForeignToplevels() {
    for (const auto& h : handles_) {
        zwlr_foreign_toplevel_handle_v1_destroy(h->handle);
    }
    // Null once Finished has run, which has then already destroyed the manager.
    if (manager_) {
        zwlr_foreign_toplevel_manager_v1_stop(manager_);
        zwlr_foreign_toplevel_manager_v1_destroy(manager_);
    }
    connection_.Flush();
}

void ForeignToplevels::Toplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                                zwlr_foreign_toplevel_handle_v1* handle) {
    // The entries follow the protocol's order of events. The table is static because libwayland
    // keeps its address, not a copy.
    static constexpr zwlr_foreign_toplevel_handle_v1_listener kHandleListener = {
        &Handle::Title,  &Handle::AppId, &Handle::OutputEnter, &Handle::OutputLeave,
        &Handle::States, &Handle::Done,  &Handle::Closed,      &Handle::Parent};
    auto* self = static_cast<ForeignToplevels*>(data);
    auto h = std::make_unique<Handle>();
    h->owner = self;
    h->handle = handle;
    // Ids count up and are not reused, so an old id finds no window in Activate instead of a newer
    // one.
    h->state.id = self->nextId_++;
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &kHandleListener, h.get());
    // Only the ownership moves: the address given to the listener stays good as the vector grows.
    self->handles_.push_back(std::move(h));
}

void ForeignToplevels::Finished(void* data, zwlr_foreign_toplevel_manager_v1*) {
    // The compositor has let the manager go: no window will be told again.
    auto* self = static_cast<ForeignToplevels*>(data);
    zwlr_foreign_toplevel_manager_v1_destroy(self->manager_);
    self->manager_ = nullptr;
}

void ForeignToplevels::Close(Handle* handle) {
    // Comes first, as the erase below frees the Handle that holds this pointer.
    zwlr_foreign_toplevel_handle_v1_destroy(handle->handle);
    std::erase_if(handles_, [&](const auto& h) { return h.get() == handle; });
}

std::vector<ToplevelState> ForeignToplevels::States() const {
    std::vector<ToplevelState> states;
    for (const auto& h : handles_) {
        if (h->told) {
            states.push_back(h->state);
        }
    }
    return states;
}

bool ForeignToplevels::Activate(WindowId id) {
    const auto it =
        std::ranges::find_if(handles_, [&](const auto& h) { return h->state.id == id; });
    if (it == handles_.end() || !connection_.Seat()) {
        return false;
    }
    zwlr_foreign_toplevel_handle_v1_activate((*it)->handle, connection_.Seat());
    // The request waits in the connection's buffer until flushed; true does not mean that the
    // window has the focus yet.
    return connection_.Flush();
}

}  // namespace ventrolo::platform::wayland
