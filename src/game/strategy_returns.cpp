/*
 * Starts two measurements per table, each on a thread that first waits for the shared hold values,
 * and hands out their futures. The mutex covers the lookup and the starting of the work, not the
 * wait for a result.
 */
#include "game/strategy_returns.h"

#include "game/exact_return.h"

namespace ventrolo::game {

StrategyReturn StrategyReturns::For(const PayTable& table) {
    const std::lock_guard lock(mutex_);
    auto it = known_.find(table.pays);
    if (it == known_.end()) {
        const SharedHoldValues values = values_.ValuesFor(table);
        // Each task captures its own copy of the future, so both wait on one build of the values.
        auto work = [values](auto measure) {
            return std::async(std::launch::async,
                              [values, measure] {
                                  const std::shared_ptr<const HoldValues>& built = values.get();
                                  return built ? measure(*built) : 0.0;
                              })
                .share();
        };
        StrategyReturn returns{
            work([](const HoldValues& v) { return ReturnOf(v, FifteenRulesHold); }),
            work([](const HoldValues& v) { return ReturnOfBestPlay(v); })};
        it = known_.emplace(table.pays, std::move(returns)).first;
    }
    return it->second;
}

}  // namespace ventrolo::game
