#pragma once

// One connection to a Wayland compositor and the globals the desktop uses: shared memory,
// the seat, the outputs (placed by xdg-output where offered) and the wlroots managers for
// copying the screen and for virtual input. Used from one thread.

#include <wayland-client.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/rect.h"

struct zwlr_screencopy_manager_v1;
struct zwlr_virtual_pointer_manager_v1;
struct zwp_virtual_keyboard_manager_v1;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;

namespace ventrolo::platform::wayland {

struct Output {
    wl_output* output = nullptr;
    uint32_t name = 0;      // the registry's name for it
    Point position;         // in the compositor's layout, as the output announces it
    int32_t transform = 0;  // WL_OUTPUT_TRANSFORM_NORMAL unless rotated or flipped
    int32_t modeWidth = 0;  // its current mode, in its own pixels
    int32_t modeHeight = 0;
    zxdg_output_v1* xdg = nullptr;
    Rect logical;  // in the layout, from xdg-output; empty until told
};

// A global the registry announced, for an object bound later by whoever needs it.
struct RegistryGlobal {
    uint32_t name = 0;
    uint32_t version = 0;
};

class WaylandConnection {
  public:
    // Null when no compositor answers on the socket (empty: $WAYLAND_DISPLAY).
    static std::unique_ptr<WaylandConnection> Connect(const std::string& socket);
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    // The protocols the desktop needs that the compositor does not offer, comma-separated.
    std::string Missing() const;

    // Sends what is queued and handles events until `done` holds, the compositor is gone or
    // `timeoutMs` passed; false unless `done` held.
    template <typename Done>
    bool DispatchUntil(Done done, int timeoutMs) {
        const uint32_t start = MonotonicTickCount();
        while (!done()) {
            const auto waited = static_cast<int>(MonotonicTickCount() - start);
            if (waited >= timeoutMs || !DispatchOnce(timeoutMs - waited)) {
                return false;
            }
        }
        return true;
    }
    // Sends what is queued; false when the compositor is gone.
    bool Flush();
    // The compositor is gone, or broke the connection: nothing it told still holds.
    bool Broken() const { return wl_display_get_error(display_) != 0; }
    // Waits until the compositor has handled every request sent so far, and its answers
    // have been handled here.
    bool Roundtrip(int timeoutMs);

    wl_shm* Shm() const { return shm_; }
    wl_seat* Seat() const { return seat_; }
    const std::vector<Output>& Outputs() const { return outputs_; }
    // The output the registry names so, while it exists: an output removed while we wait
    // for the compositor is destroyed at once.
    wl_output* OutputNamed(uint32_t name) const;
    // Handles what the compositor sent without waiting: outputs moved, added or removed.
    void DispatchPending();
    zwlr_screencopy_manager_v1* Screencopy() const { return screencopy_; }
    uint32_t ScreencopyVersion() const { return screencopyVersion_; }
    zwlr_virtual_pointer_manager_v1* PointerManager() const { return pointerManager_; }
    zwp_virtual_keyboard_manager_v1* KeyboardManager() const { return keyboardManager_; }
    wl_registry* Registry() const { return registry_; }
    // wlr-foreign-toplevel-management, when offered: its object is bound by the window list
    // that uses it, so that no announcement of a window comes before its listener.
    std::optional<RegistryGlobal> ForeignToplevelManager() const { return foreignToplevelManager_; }
    bool PlacesOutputs() const { return xdgOutputManager_ != nullptr; }

  private:
    explicit WaylandConnection(wl_display* display);
    bool DispatchOnce(int timeoutMs);

    static void Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                       uint32_t version);
    static void GlobalRemove(void* data, wl_registry* registry, uint32_t name);
    static void Geometry(void* data, wl_output* output, int32_t x, int32_t y, int32_t, int32_t,
                         int32_t, const char*, const char*, int32_t);
    static void Mode(void* data, wl_output* output, uint32_t flags, int32_t width, int32_t height,
                     int32_t);
    static void Done(void*, wl_output*) {}
    static void Scale(void*, wl_output*, int32_t) {}
    static void LogicalPosition(void* data, zxdg_output_v1* xdg, int32_t x, int32_t y);
    static void LogicalSize(void* data, zxdg_output_v1* xdg, int32_t width, int32_t height);
    static void XdgDone(void*, zxdg_output_v1*) {}
    static void XdgName(void*, zxdg_output_v1*, const char*) {}
    static void XdgDescription(void*, zxdg_output_v1*, const char*) {}
    Output* Find(wl_output* output);
    Output* Find(zxdg_output_v1* xdg);
    void PlaceWithXdg(Output& o);

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    wl_shm* shm_ = nullptr;
    wl_seat* seat_ = nullptr;
    std::vector<Output> outputs_;
    zwlr_screencopy_manager_v1* screencopy_ = nullptr;
    uint32_t screencopyVersion_ = 0;
    zwlr_virtual_pointer_manager_v1* pointerManager_ = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboardManager_ = nullptr;
    zxdg_output_manager_v1* xdgOutputManager_ = nullptr;
    std::optional<RegistryGlobal> foreignToplevelManager_;
};

}  // namespace ventrolo::platform::wayland
