#pragma once

// The hold values of each pay table asked for, built once on a thread of their own, so
// that neither the window nor the first hint waits for the build.

#include <map>
#include <mutex>

#include "game/strategy.h"

namespace ventrolo::game {

class HoldValuesCache {
  public:
    // Starts the build on first asking.
    SharedHoldValues ValuesFor(const PayTable& table);

  private:
    std::mutex mutex_;
    std::map<std::array<int32_t, 10>, SharedHoldValues> built_;
};

}  // namespace ventrolo::game
