#pragma once

// The process-wide values of one reading and the play flags.

#include <atomic>
#include <cstdint>

#include "snapshot/cards.h"
#include "snapshot/clicks.h"
#include "snapshot/state_string.h"

namespace ventrolo::game {

struct SnapshotValues {
    snapshot::CardList CardList;
    int32_t BetDisplayValue = 0;
    // Written by the engine worker and by the betting decision on the main thread, so it
    // is one atomic 8-byte value: neither writer can tear the other's point.
    std::atomic<Point> EngineClickPoint{snapshot::kNoClickPoint};
    bool AutoPlayRunning = false;
    bool PlayHintMode = false;
};

// The process-wide snapshot.
SnapshotValues& Snapshot();

// Back to the values at process start, for tests.
void ResetSnapshot();

}  // namespace ventrolo::game
