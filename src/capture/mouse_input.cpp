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
// How long a desktop may take to show the pointer where we moved it (Wine shows an earlier
// place for a moment).
constexpr uint32_t kMoveShowsMs = 100;

// Presses and releases where the pointer is; false when the pointer moved in between.
bool Press(UserActivity& user, platform::MouseButton button, uint32_t pressTime) {
    platform::Desktop& desktop = user.Desktop();
    desktop.SendButton(button, true);
    desktop.Sleep(pressTime + static_cast<uint32_t>(std::rand() % 8));
    const bool stayed = user.PointerStays(0);
    desktop.SendButton(button, false);
    const uint32_t released = desktop.TickCount();
    while (desktop.IsButtonDown(button) &&
           desktop.TickCount() - released < kReleaseDeliveryLimitMs) {
        desktop.Sleep(1);
    }
    return stayed;
}

}  // namespace

ClickResult ClickInRect(UserActivity& user, WindowId window, const Rect& r, MouseButton button,
                        bool restoreCursor, uint32_t restoreDelay, uint32_t settleDelay,
                        uint32_t pressTime) {
    return ClickInRectEx(user, window, r, button, restoreCursor, false, restoreDelay, settleDelay,
                         pressTime);
}

ClickResult ClickInRectEx(UserActivity& user, WindowId window, const Rect& r, MouseButton button,
                          bool restoreCursor, bool doubleClick, uint32_t restoreDelay,
                          uint32_t settleDelay, uint32_t pressTime) {
    platform::Desktop& desktop = user.Desktop();
    if (button != MouseButton::Middle && desktop.ButtonsSwapped()) {
        button = button == MouseButton::Left ? MouseButton::Right : MouseButton::Left;
    }
    if (r.right <= r.left || r.bottom <= r.top) {
        return ClickResult::NoWindow;  // no pixel to aim at
    }
    Point target{r.left + std::rand() % (r.right - r.left), 0};
    target.y = r.top + std::rand() % (r.bottom - r.top);
    if (!desktop.Exists(window)) {
        return ClickResult::NoWindow;
    }
    if (user.InUse() != UserInUse::Nothing) {
        return ClickResult::NotMade;
    }
    const Point saved = user.Pointer();
    WindowPointToScreen(desktop, window, target);
    user.MovePointer(target);
    desktop.Sleep(settleDelay);
    // A hand that moved the pointer meanwhile keeps it: no press, and it is not moved back.
    if (!user.PointerStays(kMoveShowsMs)) {
        return ClickResult::NotMade;
    }
    bool stayed = Press(user, Physical(button), pressTime);
    if (doubleClick && stayed) {
        desktop.Sleep(10);
        stayed = Press(user, Physical(button), pressTime);
    }
    if (!stayed) {
        // The release took the pointer back to where the button went down; unless the hand
        // has moved it on since, it gets the place the hand had given it.
        const Point hand = user.Pointer();
        if (desktop.CursorPos() == target) {
            user.MovePointer(hand);
        }
        return ClickResult::Doubtful;
    }
    if (restoreCursor) {
        desktop.Sleep(restoreDelay);
        if (user.PointerStays(kMoveShowsMs)) {
            user.MovePointer(saved);
            // Not taken for the hand's if the desktop shows the move late.
            user.PointerStays(kMoveShowsMs);
        }
    }
    return ClickResult::Made;
}

void WindowPointToScreen(platform::Desktop& desktop, WindowId window, Point& point) {
    point = WindowToScreen(desktop, window, point.x, point.y);
}

bool IsMouseButtonDown(platform::Desktop& desktop, bool secondary) {
    const bool right = desktop.ButtonsSwapped() != secondary;
    return desktop.IsButtonDown(right ? platform::MouseButton::Right : platform::MouseButton::Left);
}

}  // namespace ventrolo::capture
