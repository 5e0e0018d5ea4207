#pragma once

// A user's hand on the mouse, from a thread and an X connection of its own: the pointer
// moved through XTEST over a rectangle of the screen (a virtual screen has no physical
// device), in bursts of small steps with rests between them, or without rest.

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/rect.h"

namespace ventrolo::live {

struct HandPattern {
    int stepMs = 25;
    int burstMs = 1500;
    int restMs = 3000;  // 0: one burst until stopped
};

class UserHand {
  public:
    using Clock = std::chrono::steady_clock;

    // Starts moving at once; false from Moving() when the display could not be opened.
    UserHand(const std::string& displayName, Rect area, HandPattern pattern);
    ~UserHand();
    UserHand(const UserHand&) = delete;
    UserHand& operator=(const UserHand&) = delete;

    bool Moving() const { return opened_; }
    void Stop();

    // Steps within a burst before which the pointer was not where the hand had left it:
    // something took it from under the hand.
    int Takes() const { return takes_; }
    // When each burst started and ended.
    struct Burst {
        Clock::time_point start;
        Clock::time_point end;
    };
    std::vector<Burst> Bursts() const;

  private:
    void Run(Rect area, HandPattern pattern);
    // Sleeps `ms` unless stopped meanwhile; false when stopped.
    bool Rest(int ms);

    std::atomic<bool> opened_{false};
    std::atomic<bool> stop_{false};
    std::atomic<int> takes_{0};
    mutable std::mutex mutex_;
    std::vector<Burst> bursts_;
    std::string displayName_;
    std::thread thread_;
};

}  // namespace ventrolo::live
