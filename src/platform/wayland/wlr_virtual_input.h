#pragma once

// A pointer and a keyboard of our own on the compositor's seat: absolute moves to a
// screen pixel, buttons, and the two keys of the zoom reset.

#include "platform/desktop.h"
#include "platform/wayland/wayland_connection.h"

struct zwlr_virtual_pointer_v1;
struct zwp_virtual_keyboard_v1;

namespace ventrolo::platform::wayland {

class WlrVirtualInput {
  public:
    explicit WlrVirtualInput(WaylandConnection& connection);
    ~WlrVirtualInput();
    WlrVirtualInput(const WlrVirtualInput&) = delete;
    WlrVirtualInput& operator=(const WlrVirtualInput&) = delete;

    // The keyboard needs a key map; false when none could be made or handed over.
    bool Ready() const { return pointer_ && keyboard_; }

    // `layout` is the box all outputs together span; the point lies in it.
    // False when the move did not reach the compositor.
    bool MoveTo(Point screen, const Rect& layout);
    void SendButton(MouseButton button, bool down);
    void SendKey(Key key, bool down);

  private:
    bool SendKeymap();

    WaylandConnection& connection_;
    zwlr_virtual_pointer_v1* pointer_ = nullptr;
    zwp_virtual_keyboard_v1* keyboard_ = nullptr;
    uint32_t controlMask_ = 0;
    bool controlDown_ = false;
};

}  // namespace ventrolo::platform::wayland
