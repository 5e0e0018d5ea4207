/*
 * Shares one all-unseen string, built on first use, and checks a slot's bounds before reading its
 * character.
 */
#include "snapshot/state_string.h"

namespace ventrolo::snapshot {

const StateString& StateTemplate() {
    static const StateString empty(kSlotCount, kNotSeen);
    return empty;
}

bool SlotSeen(const StateString& state, int slot) {
    return slot >= 0 && slot < static_cast<int>(state.size()) && state[slot] == kSeen;
}

}  // namespace ventrolo::snapshot
