#include "capture/mouse_input.h"

#include <cstdlib>

#include "capture/geometry.h"

namespace ventrolo::capture {

namespace {

platform::MouseButton Physical(MouseButton button) {
    switch (button) {
        case MouseButton::Left:
            return platform::MouseButton::Left;
        case MouseButton::Right:
            return platform::MouseButton::Right;
        case MouseButton::Middle:
            break;
    }
    return platform::MouseButton::Middle;
}

// A window manager that takes a click to give the focus holds the pointer still until it
// lets the click through, and the release is then dated where the pointer is at that
// moment. So the cursor stays on the target until the pointer shows the button up, or the
// limit passes (the user may be holding the button).
constexpr uint32_t kReleaseDeliveryLimitMs = 1000;

void Press(platform::Desktop& desktop, platform::MouseButton button, uint32_t pressTime) {
    desktop.SendButton(button, true);
    desktop.Sleep(pressTime + static_cast<uint32_t>(std::rand() % 8));
    desktop.SendButton(button, false);
    const uint32_t released = desktop.TickCount();
    while (desktop.IsButtonDown(button) &&
           desktop.TickCount() - released < kReleaseDeliveryLimitMs) {
        desktop.Sleep(1);
    }
}

}  // namespace

bool ClickInRect(platform::Desktop& desktop, WindowId window, const Rect& r, MouseButton button,
                 bool restoreCursor, uint32_t restoreDelay, uint32_t settleDelay,
                 uint32_t pressTime) {
    return ClickInRectEx(desktop, window, r, button, restoreCursor, false, restoreDelay,
                         settleDelay, pressTime);
}

bool ClickInRectEx(platform::Desktop& desktop, WindowId window, const Rect& r, MouseButton button,
                   bool restoreCursor, bool doubleClick, uint32_t restoreDelay,
                   uint32_t settleDelay, uint32_t pressTime) {
    if (button != MouseButton::Middle && desktop.ButtonsSwapped()) {
        button = button == MouseButton::Left ? MouseButton::Right : MouseButton::Left;
    }
    if (r.right <= r.left || r.bottom <= r.top) {
        return false;  // no pixel to aim at
    }
    Point target{r.left + std::rand() % (r.right - r.left), 0};
    target.y = r.top + std::rand() % (r.bottom - r.top);
    if (!desktop.Exists(window)) {
        return false;
    }
    const Point saved = restoreCursor ? desktop.CursorPos() : Point{};
    WindowPointToScreen(desktop, window, target);
    MoveCursorTo(desktop, target.x, target.y);
    desktop.Sleep(settleDelay);
    Press(desktop, Physical(button), pressTime);
    if (doubleClick) {
        desktop.Sleep(10);
        Press(desktop, Physical(button), pressTime);
    }
    if (restoreCursor) {
        desktop.Sleep(restoreDelay);
        MoveCursorTo(desktop, saved.x, saved.y);
    }
    return true;
}

void MoveCursorTo(platform::Desktop& desktop, int32_t x, int32_t y) {
    desktop.MoveCursor({x, y});
}

void WindowPointToScreen(platform::Desktop& desktop, WindowId window, Point& point) {
    point = WindowToScreen(desktop, window, point.x, point.y);
}

bool IsMouseButtonDown(platform::Desktop& desktop, bool secondary) {
    const bool right = desktop.ButtonsSwapped() != secondary;
    return desktop.IsButtonDown(right ? platform::MouseButton::Right : platform::MouseButton::Left);
}

}  // namespace ventrolo::capture
