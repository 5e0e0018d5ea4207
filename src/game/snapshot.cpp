#include "game/snapshot.h"

namespace ventrolo::game {

static_assert(std::atomic<Point>::is_always_lock_free, "the click point must publish without locks");

bool SlotSeen(const StateString& state, int slot) {
    return slot >= 0 && slot < static_cast<int>(state.size()) && state[slot] == kSeen;
}

SnapshotValues& Snapshot() {
    static SnapshotValues values;
    return values;
}

void ResetStateTemplate() {
    auto& tmpl = Snapshot().StateTemplate;
    tmpl.clear();
    tmpl.append(kSlotCount, kNotSeen);
}

void ResetSnapshot() {
    auto& s = Snapshot();
    s.StateTemplate.clear();
    s.CardList.clear();
    s.BetDisplayValue = 0;
    s.EngineClickPoint.store(kNoClickPoint);
    s.AutoPlayRunning = false;
    s.PlayHintMode = false;
}

}  // namespace ventrolo::game
