#pragma once

// Worker launchers the engine's callers are tested with: started now, finished when the
// test says so; or finished before the launch returns.

namespace ventrolo::game {

inline void (*pendingWorker)() = nullptr;

inline bool DeferredLaunch(void (*body)()) {
    pendingWorker = body;
    return true;
}

inline bool ImmediateLaunch(void (*body)()) {
    body();
    return true;
}

}  // namespace ventrolo::game
