/*
 * Keeps one shared future per table, keyed by its pays, under a mutex held while a build is
 * started but not while it runs.
 */
#include "game/hold_values_cache.h"

namespace ventrolo::game {

SharedHoldValues HoldValuesCache::ValuesFor(const PayTable& table) {
    const std::lock_guard lock(mutex_);
    auto it = built_.find(table.pays);
    if (it == built_.end()) {
        // The thread gets its own copy of the table, as the caller's may be gone first.
        SharedHoldValues values =
            std::async(std::launch::async, [table] {
                return std::shared_ptr<const HoldValues>(HoldValues::Build(table));
            }).share();
        it = built_.emplace(table.pays, std::move(values)).first;
    }
    return it->second;
}

}  // namespace ventrolo::game
