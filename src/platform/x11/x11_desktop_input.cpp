#include "platform/x11/x11_desktop.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/clock.h"

namespace ventrolo::platform::x11 {

namespace {

unsigned PhysicalButton(MouseButton button) {
    switch (button) {
        case MouseButton::Left:
            return 1;
        case MouseButton::Right:
            return 3;
        case MouseButton::Middle:
            return 2;
    }
    return 1;
}

struct PointerState {
    Point position;
    unsigned buttons = 0;  // Button1Mask and on, by logical button
};

PointerState QueryPointer(Display* display, Window root) {
    Window rootReturn = None;
    Window child = None;
    PointerState state;
    int x = 0;
    int y = 0;
    XQueryPointer(display, root, &rootReturn, &child, &state.position.x, &state.position.y, &x, &y,
                  &state.buttons);
    return state;
}

}  // namespace

Point X11Desktop::CursorPos() {
    return QueryPointer(display_, root_).position;
}

void X11Desktop::MoveCursor(Point screen) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), screen.x, screen.y, CurrentTime);
    XFlush(display_);
    movedTo_ = screen;
}

void X11Desktop::SendButton(MouseButton button, bool down) {
    // A release where the hand has moved the pointer would split the click (pages act on a
    // release over the element the press went down on). Held, the server takes no other
    // client's input between the look and the button; only a physical device's move in the
    // same microseconds could still come between.
    XGrabServer(display_);
    if (movedTo_ && CursorPos() != *movedTo_) {
        XTestFakeMotionEvent(display_, DefaultScreen(display_), movedTo_->x, movedTo_->y,
                             CurrentTime);
    }
    rawInput_.SentButton(PhysicalButton(button), down, TickCount());
    XTestFakeButtonEvent(display_, PhysicalButton(button), down ? True : False, CurrentTime);
    XUngrabServer(display_);
    XFlush(display_);
}

void X11Desktop::DrainEvents() {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (rawInput_.Take(event, TickCount())) {
            continue;
        }
        if (event.type == MappingNotify) {
            XRefreshKeyboardMapping(&event.xmapping);
        }
    }
}

void X11Desktop::SendKey(Key key, bool down) {
    // A changed keyboard map must be known before keys are looked up in it.
    DrainEvents();
    const KeySym symbol = key == Key::Control ? XK_Control_L : XK_0;
    const KeyCode code = XKeysymToKeycode(display_, symbol);
    if (code == 0) {
        return;  // this keyboard has no such key
    }
    rawInput_.SentKey(code, down, TickCount());
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    XFlush(display_);
}

std::optional<UserInput> X11Desktop::LastUserInput() {
    DrainEvents();
    return rawInput_.Last();
}

std::vector<unsigned char> X11Desktop::PointerMapping() {
    unsigned char map[256];
    const int count = XGetPointerMapping(display_, map, sizeof map);
    return {map, map + std::max(count, 0)};
}

bool X11Desktop::ButtonsSwapped() {
    const auto map = PointerMapping();
    return !map.empty() && map[0] == 3;
}

bool X11Desktop::IsButtonDown(MouseButton button) {
    const unsigned physical = PhysicalButton(button);
    const auto map = PointerMapping();
    // The pointer state names logical buttons; 0 in the map means the button is off.
    const unsigned logical = physical <= map.size() ? map[physical - 1] : physical;
    if (logical < 1 || logical > 5) {
        return false;
    }
    return (QueryPointer(display_, root_).buttons & (Button1Mask << (logical - 1))) != 0;
}

uint32_t X11Desktop::TickCount() {
    return MonotonicTickCount();
}

void X11Desktop::Sleep(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace ventrolo::platform::x11
