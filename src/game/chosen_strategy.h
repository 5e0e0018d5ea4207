#pragma once

// The strategy and the pay table the settings ask for.

#include "game/hold_values_cache.h"
#include "game/pay_table.h"
#include "settings/settings.h"

namespace ventrolo::game {

PayTable ChosenPayTable(const settings::Settings& settings);

// The best return's values come from `cache`, built there on first asking.
Strategy ChosenStrategy(const settings::Settings& settings, HoldValuesCache& cache);

}  // namespace ventrolo::game
