#include "game/exact_return.h"

#include <array>

namespace ventrolo::game {

namespace {

// Total pay per number of cards drawn: within a group the draws are equal, so the sums
// stay exact integers and only the final division rounds.
class ReturnSum {
  public:
    void Add(const HoldValue& v, int64_t deals) {
        for (int drawn = 0; drawn <= 5; ++drawn) {
            if (v.draws == DrawCount(drawn)) {
                totals_[static_cast<size_t>(drawn)] += v.totalPay * deals;
                return;
            }
        }
    }

    double PerCoin() const {
        long double sum = 0;
        for (int drawn = 0; drawn <= 5; ++drawn) {
            sum += static_cast<long double>(totals_[static_cast<size_t>(drawn)]) /
                   static_cast<long double>(DrawCount(drawn));
        }
        return static_cast<double>(sum / kDealCount);
    }

  private:
    // At most kDealCount * C(47, 5) * kMaxPay, about 4e17 each.
    std::array<int64_t, 6> totals_{};
};

// Calls `visit(hand)` for every deal in ascending order of its cards.
template <typename Visit>
void ForEveryDeal(Visit&& visit) {
    DealtHand h{};
    for (h[0] = 0; h[0] < kDeckSize - 4; ++h[0]) {
        for (h[1] = static_cast<CardIndex>(h[0] + 1); h[1] < kDeckSize - 3; ++h[1]) {
            for (h[2] = static_cast<CardIndex>(h[1] + 1); h[2] < kDeckSize - 2; ++h[2]) {
                for (h[3] = static_cast<CardIndex>(h[2] + 1); h[3] < kDeckSize - 1; ++h[3]) {
                    for (h[4] = static_cast<CardIndex>(h[3] + 1); h[4] < kDeckSize; ++h[4]) {
                        visit(h);
                    }
                }
            }
        }
    }
}

// Deals that differ only by a renaming of suits have the same best value. A deal stands
// for its class when its suits' rank sets come in non-increasing order; the class holds
// 24 / (product of k! over each group of k suits with equal rank sets) deals, the empty
// suits included. That leaves about 134,000 deals to value.
int64_t ClassSize(const DealtHand& hand) {
    std::array<uint32_t, 4> ranksOfSuit{};
    for (CardIndex c : hand) {
        ranksOfSuit[static_cast<size_t>(SuitOf(c) - 1)] |= 1u << RankOf(c);
    }
    int64_t stabiliser = 1;
    int run = 1;
    for (size_t s = 1; s < 4; ++s) {
        if (ranksOfSuit[s] > ranksOfSuit[s - 1]) {
            return 0;
        }
        run = ranksOfSuit[s] == ranksOfSuit[s - 1] ? run + 1 : 1;
        stabiliser *= run;
    }
    return 24 / stabiliser;
}

}  // namespace

double ReturnOfBestPlay(const HoldValues& values) {
    ReturnSum sum;
    ForEveryDeal([&](const DealtHand& hand) {
        const int64_t deals = ClassSize(hand);
        if (deals == 0) {
            return;
        }
        const std::array<HoldValue, kHoldCount> v = values.Values(hand);
        const HoldValue* best = &v[0];
        for (const HoldValue& candidate : v) {
            if (CompareValues(candidate, *best) > 0) {
                best = &candidate;
            }
        }
        sum.Add(*best, deals);
    });
    return sum.PerCoin();
}

double ReturnOf(const HoldValues& values,
                const std::function<HoldMask(const DealtHand&)>& strategy) {
    ReturnSum sum;
    ForEveryDeal([&](const DealtHand& hand) {
        const auto hold = static_cast<HoldMask>(strategy(hand) & (kHoldCount - 1));
        sum.Add(values.Value(hand, hold), 1);
    });
    return sum.PerCoin();
}

}  // namespace ventrolo::game
