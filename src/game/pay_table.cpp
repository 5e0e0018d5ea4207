#include "game/pay_table.h"

#include <algorithm>

namespace ventrolo::game {

bool IsValidPayTable(const PayTable& table) {
    for (int32_t pay : table.pays) {
        if (pay < 0 || pay > kMaxPay) {
            return false;
        }
    }
    return true;
}

PayTable PaysAtBet(const PayTable& table, int32_t bet) {
    PayTable atBet = table;
    if (bet < kMaxBet) {
        atBet.pays[0] = std::min(atBet.pays[0], kRoyalPerCoinBelowMaxBet);
    }
    return atBet;
}

int32_t Payout(const PayTable& table, HandCategory category, int32_t bet) {
    return bet * PaysAtBet(table, bet).PayOf(category);
}

std::string PayTableName(const PayTable& table) {
    if (table == kFullPay) {
        return "full pay";
    }
    if (table == kNotSoUglyDucks) {
        return "NSUD";
    }
    std::string name;
    for (int32_t pay : table.pays) {
        name += (name.empty() ? "" : " ") + std::to_string(pay);
    }
    return name;
}

std::string_view CategoryName(HandCategory category) {
    static constexpr std::array<std::string_view, kCategoryCount> kNames = {
        "nothing",    "three of a kind", "straight",       "flush",
        "full house", "four of a kind",  "straight flush", "five of a kind",
        "wild royal", "four deuces",     "natural royal",
    };
    const auto c = static_cast<size_t>(category);
    return c < kNames.size() ? kNames[c] : "?";
}

}  // namespace ventrolo::game
