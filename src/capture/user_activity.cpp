#include "capture/user_activity.h"

namespace ventrolo::capture {

void UserActivity::Look() {
    const uint32_t now = desktop_.TickCount();
    // Over, the use is forgotten: weeks of rest would otherwise wrap the tick count round
    // and bring it back.
    if (static_cast<int32_t>(now - lastTick_) >= static_cast<int32_t>(kUserQuietMs)) {
        last_ = UserInUse::Nothing;
    }
    // Where the desktop hides the pointer this is only where we last put it.
    const Point at = desktop_.CursorPos();
    if (looked_ && at != pointer_ && desktop_.SeesPointer()) {
        Noted(now, UserInUse::Mouse);
    }
    pointer_ = at;
    looked_ = true;
    const auto told = desktop_.LastUserInput();
    if (told && told != told_) {
        Noted(told->tick, told->key ? UserInUse::Keys : UserInUse::Mouse);
    }
    told_ = told;
}

UserInUse UserActivity::InUse() {
    Look();
    const auto since = static_cast<int32_t>(desktop_.TickCount() - lastTick_);
    return since < static_cast<int32_t>(kUserQuietMs) ? last_ : UserInUse::Nothing;
}

void UserActivity::MovePointer(Point screen) {
    desktop_.MoveCursor(screen);
    pointer_ = screen;
    looked_ = true;
}

bool UserActivity::PointerStays(uint32_t waitMs) {
    if (!desktop_.SeesPointer()) {
        return true;
    }
    const uint32_t start = desktop_.TickCount();
    for (;;) {
        const Point at = desktop_.CursorPos();
        if (at == pointer_) {
            return true;
        }
        if (desktop_.TickCount() - start >= waitMs) {
            Noted(desktop_.TickCount(), UserInUse::Mouse);
            pointer_ = at;
            return false;
        }
        desktop_.Sleep(1);
    }
}

void UserActivity::Noted(uint32_t tick, UserInUse what) {
    // A desktop's report may come later than a newer look of ours.
    if (last_ == UserInUse::Nothing || static_cast<int32_t>(tick - lastTick_) >= 0) {
        last_ = what;
        lastTick_ = tick;
    }
}

}  // namespace ventrolo::capture
