#pragma once

// What each final hand of deuces wild pays, per coin at a bet of five coins.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ventrolo::game {

// Worst to best, so that a larger value is a better hand.
enum class HandCategory : uint8_t {
    Nothing,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    FiveOfAKind,
    WildRoyal,
    FourDeuces,
    NaturalRoyal,
};

inline constexpr int kCategoryCount = 11;

struct PayTable {
    // Natural royal first, three of a kind last.
    std::array<int32_t, 10> pays{};

    int32_t PayOf(HandCategory category) const {
        const int c = static_cast<int>(category);
        return c == 0 ? 0 : pays[static_cast<size_t>(kCategoryCount - 1 - c)];
    }
    friend bool operator==(const PayTable&, const PayTable&) = default;
};

inline constexpr PayTable kFullPay{{800, 200, 25, 15, 9, 5, 3, 2, 2, 1}};
inline constexpr PayTable kNotSoUglyDucks{{800, 200, 25, 16, 10, 4, 4, 3, 2, 1}};

inline constexpr int32_t kMaxPay = 100000;

inline constexpr int32_t kMaxBet = 5;
// Below the maximum bet a natural royal pays this per coin at most, as the games do.
inline constexpr int32_t kRoyalPerCoinBelowMaxBet = 250;

// The table as it pays per coin at `bet`.
PayTable PaysAtBet(const PayTable& table, int32_t bet);
// Tokens a final hand of `category` returns at `bet`, the bet included.
int32_t Payout(const PayTable& table, HandCategory category, int32_t bet);

// Each pay within 0..kMaxPay. The exact sums in HoldValues stay within int64 only then.
bool IsValidPayTable(const PayTable& table);

// "full pay", "NSUD", or the ten pays: "800 200 25 16 10 4 4 3 2 1".
std::string PayTableName(const PayTable& table);

// "four deuces", "nothing", ...
std::string_view CategoryName(HandCategory category);

}  // namespace ventrolo::game
