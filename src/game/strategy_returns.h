#pragma once

// The exact long-run return of each strategy on a pay table, for the user to compare:
// worked out on a thread of its own, once per table (the rules take about a second, as
// every deal is played through them).

#include <future>
#include <map>
#include <mutex>

#include "game/hold_values_cache.h"

namespace ventrolo::game {

struct StrategyReturn {
    std::shared_future<double> rules;  // per coin bet: 1.0 gives back every coin
    std::shared_future<double> best;
};

class StrategyReturns {
  public:
    explicit StrategyReturns(HoldValuesCache& values) : values_(values) {}

    // Starts the work on first asking. An invalid table returns 0.
    StrategyReturn For(const PayTable& table);

  private:
    HoldValuesCache& values_;
    std::mutex mutex_;
    std::map<std::array<int32_t, 10>, StrategyReturn> known_;
};

}  // namespace ventrolo::game
