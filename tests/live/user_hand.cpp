/*
 * Moves the X pointer in a random walk from a background thread and counts the times something
 * else moved it. The constructor waits until the thread has connected or failed; Stop raises a
 * flag the thread polls, then joins it. Flags and counter are atomic, and the burst list is
 * guarded by a mutex.
 */
#include "user_hand.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <random>

namespace ventrolo::live {

namespace {

Point PointerOn(Display* display) {
    Window root = 0;
    Window child = 0;
    Point at;
    int x = 0;
    int y = 0;
    unsigned mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &at.x, &at.y, &x, &y, &mask);
    return at;
}

}  // namespace

// A failed connection sets stop_, which ends the wait below as well.
UserHand::UserHand(const std::string& displayName, Rect area, HandPattern pattern)
    : displayName_(displayName) {
    thread_ = std::thread([this, area, pattern] { Run(area, pattern); });
    // The hand is on the mouse once the thread has its connection.
    while (!opened_ && !stop_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

UserHand::~UserHand() {
    Stop();
}

void UserHand::Stop() {
    stop_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
}

// A burst is listed only once it has ended, so the current one is missing.
std::vector<UserHand::Burst> UserHand::Bursts() const {
    std::lock_guard lock(mutex_);
    return bursts_;
}

bool UserHand::Rest(int ms) {
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
        if (stop_) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !stop_;
}

void UserHand::Run(Rect area, HandPattern pattern) {
    Display* display = XOpenDisplay(displayName_.c_str());
    if (display == nullptr) {
        stop_ = true;
        return;
    }
    opened_ = true;
    // The fixed seed gives the same sequence of steps on each run.
    std::mt19937 random(7);
    // A hand wanders: steps of a few pixels, kept inside the area.
    Point at{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    std::uniform_int_distribution<int> step(-12, 12);
    while (!stop_) {
        Burst burst{Clock::now(), {}};
        bool first = true;
        const auto burstEnd = burst.start + std::chrono::milliseconds(pattern.burstMs);
        // With restMs 0 the burst length is ignored and only Stop ends the burst.
        while (!stop_ && (pattern.restMs == 0 || Clock::now() < burstEnd)) {
            // The first step of a burst is not compared, since moves during a rest are allowed.
            if (!first && PointerOn(display) != at) {
                ++takes_;
            }
            first = false;
            // The right and bottom edges are exclusive: for 0 to 100, x stays within 0 to 99.
            at.x = std::clamp(at.x + step(random), area.left, area.right - 1);
            at.y = std::clamp(at.y + step(random), area.top, area.bottom - 1);
            XTestFakeMotionEvent(display, DefaultScreen(display), at.x, at.y, CurrentTime);
            XSync(display, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(pattern.stepMs));
        }
        burst.end = Clock::now();
        {
            std::lock_guard lock(mutex_);
            bursts_.push_back(burst);
        }
        if (!Rest(pattern.restMs)) {
            break;
        }
    }
    XCloseDisplay(display);
}

}  // namespace ventrolo::live
