#pragma once

// Worker launchers the engine's callers are tested with: started now, finished when the
// test says so; or finished before the launch returns.

#include <functional>

namespace ventrolo::game {

class DeferredWorker {
  public:
    bool Launch(std::function<void()> body) {
        ++launches;
        pending = std::move(body);
        return true;
    }
    // Runs the worker launched last; false when none waits.
    bool Finish() {
        if (!pending) {
            return false;
        }
        auto body = std::move(pending);
        pending = nullptr;
        body();
        return true;
    }

    std::function<void()> pending;
    int launches = 0;
};

inline bool ImmediateLaunch(std::function<void()> body) {
    body();
    return true;
}

}  // namespace ventrolo::game
