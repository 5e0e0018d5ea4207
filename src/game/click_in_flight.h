#pragma once

// One click of ours in flight at a time. A page that is busy or paused acts on queued
// clicks later, in whatever state it is in by then; so the next click waits until the
// screen shows that the previous one was answered.

#include <cstdint>
#include <optional>

#include "snapshot/reading.h"

namespace ventrolo::game {

// How long a click may take to show before the game counts as not answering.
inline constexpr uint32_t kAnswerBoundMs = 2500;
// After this long without any change on the screen the click is taken as lost, so that a
// page that ignored it does not hold play back for good.
inline constexpr uint32_t kClickForgottenMs = 30000;

class ClickInFlight {
  public:
    enum class Answer {
        // Nothing in flight, or the screen changed since the click: the next may go.
        Answered,
        // Within the bound: wait quietly.
        Waiting,
        // Past the bound: still wait, and say so.
        NotAnswering,
    };

    // A click was sent on the screen `before` showed.
    void Sent(const snapshot::Reading& before, uint32_t now);

    // Judges a fresh reading. A reading that shows no game at all (lost, covered by a
    // splash) says nothing about the click and leaves it in flight.
    Answer Judge(const snapshot::Reading& now, uint32_t tick);

    bool Pending() const { return sentAt_.has_value(); }

  private:
    // What a click can change on the screen.
    struct Seen {
        snapshot::StateString state;
        snapshot::CardList cards;
        int32_t bet = 0;
        int32_t tokens = 0;
    };
    static Seen Of(const snapshot::Reading& reading);

    Seen before_;
    std::optional<uint32_t> sentAt_;
};

}  // namespace ventrolo::game
