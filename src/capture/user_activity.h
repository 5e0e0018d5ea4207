#pragma once

// The user's hands on the mouse and the keys, as far as the desktop tells of them, kept
// apart from our own input. The pointer is the user's once it is not where our last move
// (or the user's, last seen) left it; the desktop may also tell of keys, buttons and the
// wheel. Automatic play takes the pointer only after the hands have rested a while, and a
// click looks again at each of its steps.

#include <cstdint>
#include <optional>

#include "platform/desktop.h"

namespace ventrolo::capture {

// How long the user's hands rest before automatic play takes the pointer again.
inline constexpr uint32_t kUserQuietMs = 1000;

enum class UserInUse { Nothing, Mouse, Keys };

class UserActivity {
  public:
    explicit UserActivity(platform::Desktop& desktop) : desktop_(desktop) {}
    UserActivity(const UserActivity&) = delete;
    UserActivity& operator=(const UserActivity&) = delete;

    platform::Desktop& Desktop() { return desktop_; }
    // False where the desktop tells nothing of the pointer (Wayland): nothing the user does
    // with the mouse can be seen there.
    bool SeesPointer() { return desktop_.SeesPointer(); }

    // Looks at the pointer and at what the desktop tells: whatever changed is the user's.
    void Look();
    // What the user's hands were on within the quiet time, after a fresh look; Nothing once
    // they have rested that long.
    UserInUse InUse();

    // Where the pointer is, as far as we know: our last move's place or the user's.
    Point Pointer() const { return pointer_; }
    // Our own move, not to be taken for the user's.
    void MovePointer(Point screen);
    // The pointer is where it was last known. A desktop may show our move a moment late, so
    // this waits up to `waitMs` for it; a pointer elsewhere then is the user's.
    bool PointerStays(uint32_t waitMs);

  private:
    void Noted(uint32_t tick, UserInUse what);

    platform::Desktop& desktop_;
    bool looked_ = false;
    Point pointer_;
    std::optional<platform::UserInput> told_;
    // The user's latest use, and when.
    UserInUse last_ = UserInUse::Nothing;
    uint32_t lastTick_ = 0;
};

}  // namespace ventrolo::capture
