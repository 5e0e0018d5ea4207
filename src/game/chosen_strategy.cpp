#include "game/chosen_strategy.h"

namespace ventrolo::game {

// The settings keep their own copy of these, beneath the game logic.
static_assert(settings::kFullPayRows == kFullPay.pays);
static_assert(settings::kMaxPay == kMaxPay);

PayTable ChosenPayTable(const settings::Settings& s) {
    switch (s.PayTable) {
        case settings::kPayTableNsud:
            return kNotSoUglyDucks;
        case settings::kPayTableCustom:
            return PayTable{s.CustomPays};
        default:
            return kFullPay;
    }
}

PayTable PlayedPayTable(const settings::Settings& s, const std::optional<PayTable>& shown) {
    return shown && IsValidPayTable(*shown) ? *shown : ChosenPayTable(s);
}

Strategy ChosenStrategy(const settings::Settings& s, HoldValuesCache& cache,
                        const std::optional<PayTable>& shown) {
    if (s.Strategy != settings::kStrategyBestReturn) {
        return Strategy{};
    }
    return Strategy::BestReturn(cache.ValuesFor(PlayedPayTable(s, shown)));
}

Judging ChosenJudging(const settings::Settings& s, HoldValuesCache& cache,
                      const std::optional<PayTable>& shown) {
    const PayTable table = PlayedPayTable(s, shown);
    return {table, cache.ValuesFor(table), cache.ValuesFor(PaysAtBet(table, kMaxBet - 1)),
            s.Strategy == settings::kStrategyBestReturn};
}

}  // namespace ventrolo::game
