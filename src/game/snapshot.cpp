#include "game/snapshot.h"

namespace ventrolo::game {

static_assert(std::atomic<Point>::is_always_lock_free, "the click point must publish without locks");

SnapshotValues& Snapshot() {
    static SnapshotValues values;
    return values;
}

void ResetSnapshot() {
    auto& s = Snapshot();
    s.CardList.clear();
    s.BetDisplayValue = 0;
    s.EngineClickPoint.store(snapshot::kNoClickPoint);
    s.AutoPlayRunning = false;
    s.PlayHintMode = false;
}

}  // namespace ventrolo::game
