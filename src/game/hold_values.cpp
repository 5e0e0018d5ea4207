#include "game/hold_values.h"

#include <bit>

#include "game/deuces_wild.h"

// How the values are counted.
//
// For every set S of up to five cards of the deck, let sum(S) be the pay summed over all
// five-card hands that contain S. Keeping the cards H of a dealt hand and discarding D,
// the draws are exactly the hands that contain H and none of D (the other dealt cards
// are gone, and any hand holding H and no card of D draws from the 47 left). By
// inclusion-exclusion their total pay is
//
//     total(H) = sum over T within D of (-1)^|T| * sum(H + T),
//
// so the 32 holds of a hand need only the 32 sums of its subsets. Applying the signs one
// card at a time (a superset Moebius transform) gives all 32 totals in 80 subtractions.
//
// The sums are counted once per pay table: every one of the 2,598,960 hands is evaluated
// and its pay added to each of its 31 smaller subsets. A set of k cards c1 < ... < ck is
// numbered C(c1, 1) + C(c2, 2) + ... + C(ck, k) (the combinatorial number system), a
// dense index in 0..C(52, k) - 1, so each size is one flat array. For five cards the sum
// is the hand's own pay, kept as its category.

namespace ventrolo::game {

namespace {

constexpr int kMaxSubset = 5;

constexpr auto kChoose = [] {
    std::array<std::array<int64_t, kMaxSubset + 1>, kDeckSize + 1> c{};
    for (int n = 0; n <= kDeckSize; ++n) {
        c[n][0] = 1;
        for (int k = 1; k <= kMaxSubset && k <= n; ++k) {
            c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0);
        }
    }
    return c;
}();

// Where the subsets of each size start in sums_; the last entry is the total size.
constexpr auto kOffset = [] {
    std::array<int64_t, kMaxSubset + 1> o{};
    for (int k = 1; k <= kMaxSubset; ++k) {
        o[k] = o[k - 1] + kChoose[kDeckSize][k - 1];
    }
    return o;
}();

inline uint32_t Choose(int n, int k) {
    return static_cast<uint32_t>(kChoose[n][k]);
}

// The hand's cards in ascending order, and the screen position bit of each.
struct SortedHand {
    std::array<CardIndex, 5> card;
    std::array<uint8_t, 5> positionBit;

    explicit SortedHand(const DealtHand& hand) {
        for (int k = 0; k < 5; ++k) {
            int at = k;
            while (at > 0 && card[at - 1] > hand[k]) {
                card[at] = card[at - 1];
                positionBit[at] = positionBit[at - 1];
                --at;
            }
            card[at] = hand[k];
            positionBit[at] = static_cast<uint8_t>(1u << k);
        }
    }

    // A hold of screen positions as a set of sorted places.
    uint32_t Places(HoldMask hold) const {
        uint32_t places = 0;
        for (int j = 0; j < 5; ++j) {
            places |= (hold & positionBit[j]) != 0 ? 1u << j : 0u;
        }
        return places;
    }
};

}  // namespace

int64_t DrawCount(int cardsDrawn) {
    return kChoose[kDeckSize - 5][cardsDrawn];
}

int CompareValues(const HoldValue& a, const HoldValue& b) {
    // A total is at most C(47, 5) * kMaxPay, about 1.5e11, and draws at most 1.5e6: the
    // products stay below 2.4e17.
    const int64_t left = a.totalPay * b.draws;
    const int64_t right = b.totalPay * a.draws;
    return left < right ? -1 : left > right ? 1 : 0;
}

HoldValues::HoldValues(const PayTable& table)
    : table_(table),
      sums_(static_cast<size_t>(kOffset[kMaxSubset]), 0),
      categories_(static_cast<size_t>(kChoose[kDeckSize][kMaxSubset])) {
    for (int c = 0; c < kCategoryCount; ++c) {
        payOf_[static_cast<size_t>(c)] = table.PayOf(static_cast<HandCategory>(c));
    }
}

std::unique_ptr<HoldValues> HoldValues::Build(const PayTable& table) {
    if (!IsValidPayTable(table)) {
        return nullptr;
    }
    std::unique_ptr<HoldValues> values(new HoldValues(table));
    values->CountEveryHand();
    return values;
}

void HoldValues::CountEveryHand() {
    // Largest card outermost: the hands come in the order of their index.
    size_t handIndex = 0;
    DealtHand h{};
    std::array<uint32_t, 32> index{};
    for (int e = 4; e < kDeckSize; ++e) {
        for (int d = 3; d < e; ++d) {
            for (int c = 2; c < d; ++c) {
                for (int b = 1; b < c; ++b) {
                    for (int a = 0; a < b; ++a, ++handIndex) {
                        h = {static_cast<CardIndex>(a), static_cast<CardIndex>(b),
                             static_cast<CardIndex>(c), static_cast<CardIndex>(d),
                             static_cast<CardIndex>(e)};
                        const HandCategory category = EvaluateDeucesWild(h);
                        categories_[handIndex] = category;
                        const int32_t pay = payOf_[static_cast<size_t>(category)];
                        if (pay == 0) {
                            continue;
                        }
                        // A subset's index is its highest card's term added to the index
                        // of the rest.
                        for (uint32_t m = 1; m < 31; ++m) {
                            const int top = std::bit_width(m) - 1;
                            const int size = std::popcount(m);
                            index[m] = index[m & ~(1u << top)] + Choose(h[top], size);
                            sums_[static_cast<size_t>(kOffset[size]) + index[m]] += pay;
                        }
                        sums_[0] += pay;
                    }
                }
            }
        }
    }
}

int64_t HoldValues::SumOver(int size, uint32_t index) const {
    if (size == kMaxSubset) {
        return payOf_[static_cast<size_t>(categories_[index])];
    }
    return sums_[static_cast<size_t>(kOffset[size]) + index];
}

std::array<HoldValue, kHoldCount> HoldValues::Values(const DealtHand& hand) const {
    const SortedHand sorted(hand);
    std::array<uint32_t, kHoldCount> index{};
    std::array<uint8_t, kHoldCount> positions{};
    std::array<int64_t, kHoldCount> total{};
    total[0] = sums_[0];
    for (uint32_t m = 1; m < kHoldCount; ++m) {
        const int top = std::bit_width(m) - 1;
        const uint32_t rest = m & ~(1u << top);
        const int size = std::popcount(m);
        index[m] = index[rest] + Choose(sorted.card[top], size);
        positions[m] = static_cast<uint8_t>(positions[rest] | sorted.positionBit[top]);
        total[positions[m]] = SumOver(size, index[m]);
    }
    for (uint32_t bit = 1; bit < kHoldCount; bit <<= 1) {
        for (uint32_t m = 0; m < kHoldCount; ++m) {
            if ((m & bit) == 0) {
                total[m] -= total[m | bit];
            }
        }
    }
    std::array<HoldValue, kHoldCount> values;
    for (uint32_t m = 0; m < kHoldCount; ++m) {
        values[m] = {total[m], DrawCount(5 - std::popcount(m))};
    }
    return values;
}

HoldValue HoldValues::Value(const DealtHand& hand, HoldMask hold) const {
    const SortedHand sorted(hand);
    const uint32_t kept = sorted.Places(hold);
    const uint32_t discarded = ~kept & 31u;
    int64_t total = 0;
    // Every subset of the discards, the empty one last.
    for (uint32_t t = discarded;; t = (t - 1) & discarded) {
        const uint32_t places = kept | t;
        uint32_t index = 0;
        int size = 0;
        for (int j = 0; j < 5; ++j) {
            if ((places >> j & 1u) != 0) {
                index += Choose(sorted.card[j], ++size);
            }
        }
        const int64_t sum = SumOver(size, index);
        total += std::popcount(t) % 2 == 0 ? sum : -sum;
        if (t == 0) {
            break;
        }
    }
    return {total, DrawCount(std::popcount(discarded))};
}

HoldMask HoldValues::Best(const DealtHand& hand, HoldMask kept) const {
    kept &= kHoldCount - 1;
    const std::array<HoldValue, kHoldCount> values = Values(hand);
    const auto better = [&values](uint32_t m, uint32_t than) {
        const int order = CompareValues(values[m], values[than]);
        if (order != 0) {
            return order > 0;
        }
        if (std::popcount(m) != std::popcount(than)) {
            return std::popcount(m) > std::popcount(than);
        }
        const uint32_t firstDifference = (m ^ than) & (~(m ^ than) + 1);
        return (m & firstDifference) != 0;
    };
    uint32_t best = kept;
    for (uint32_t m = 0; m < kHoldCount; ++m) {
        if ((m & kept) == kept && better(m, best)) {
            best = m;
        }
    }
    return static_cast<HoldMask>(best);
}

}  // namespace ventrolo::game
