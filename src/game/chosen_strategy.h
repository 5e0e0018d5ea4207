#pragma once

// The strategy and the pay table the settings ask for.

#include <optional>

#include "game/hand_tracker.h"
#include "game/hold_values_cache.h"
#include "game/pay_table.h"
#include "settings/settings.h"

namespace ventrolo::game {

PayTable ChosenPayTable(const settings::Settings& settings);

// The table hands are played and judged by: the one the game shows, else the settings' one.
PayTable PlayedPayTable(const settings::Settings& settings, const std::optional<PayTable>& shown);

// The best return's values come from `cache`, built there on first asking.
Strategy ChosenStrategy(const settings::Settings& settings, HoldValuesCache& cache,
                        const std::optional<PayTable>& shown = {});

// The judging of hands on the table played, its values from `cache`.
Judging ChosenJudging(const settings::Settings& settings, HoldValuesCache& cache,
                      const std::optional<PayTable>& shown);

}  // namespace ventrolo::game
