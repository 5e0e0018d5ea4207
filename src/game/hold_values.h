#pragma once

// The exact expected payout of every hold of a dealt hand, for one pay table.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/deck_card.h"
#include "game/pay_table.h"

namespace ventrolo::game {

struct HoldValue {
    int64_t totalPay = 0;  // the sum of the pays over every draw for this hold
    int64_t draws = 0;     // C(47, 5 - cards kept)
    double PerCoin() const {
        return draws == 0 ? 0.0 : static_cast<double>(totalPay) / static_cast<double>(draws);
    }
};

// Exact comparison of the pays per coin: negative, zero or positive as a is worth less
// than, as much as or more than b. Both must come from a valid pay table.
int CompareValues(const HoldValue& a, const HoldValue& b);

// Built once per pay table; immutable afterwards, so one object may serve many threads.
// Every call below requires a valid dealt hand (IsValidDealtHand).
class HoldValues {
  public:
    // Nullptr when the table is not valid (IsValidPayTable).
    static std::unique_ptr<HoldValues> Build(const PayTable& table);

    const PayTable& Table() const { return table_; }

    // Indexed by HoldMask.
    std::array<HoldValue, kHoldCount> Values(const DealtHand& hand) const;
    // One hold alone, cheaper than Values when few cards are discarded.
    HoldValue Value(const DealtHand& hand, HoldMask hold) const;

    // The hold of highest value among those keeping every card of `kept` (the game never
    // releases a held card). Ties go to the hold keeping more cards (a made hand stays
    // whole: four deuces and a kicker keeps the kicker), then to the one keeping the
    // leftmost card where the two differ.
    HoldMask Best(const DealtHand& hand, HoldMask kept = 0) const;

  private:
    explicit HoldValues(const PayTable& table);
    void CountEveryHand();
    // The pay summed over every five-card hand holding the given cards of the dealt hand.
    int64_t SumOver(int size, uint32_t index) const;

    PayTable table_;
    std::array<int32_t, kCategoryCount> payOf_{};
    // Subsets of up to four cards, by size and then by their combinatorial index.
    std::vector<int64_t> sums_;
    // Five-card hands by combinatorial index. One byte per hand, not eight for a sum,
    // keeps the whole object near 5 MB and the look-ups within the cache.
    std::vector<HandCategory> categories_;
};

// The deals of the deck, and the draws from the 47 cards left after a deal.
inline constexpr int64_t kDealCount = 2598960;
int64_t DrawCount(int cardsDrawn);

}  // namespace ventrolo::game
