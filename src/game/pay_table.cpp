#include "game/pay_table.h"

namespace ventrolo::game {

bool IsValidPayTable(const PayTable& table) {
    for (int32_t pay : table.pays) {
        if (pay < 0 || pay > kMaxPay) {
            return false;
        }
    }
    return true;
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
