#include "game/deuces_wild.h"

#include <algorithm>
#include <bit>

namespace ventrolo::game {

namespace {

constexpr uint32_t kAceBit = 1u << 14;
constexpr uint32_t kRoyalRanks = 0x1Fu << 10;  // ten to ace

// Bits are ranks; at least one is set.
bool WithinFive(uint32_t rankBits) {
    return std::bit_width(rankBits) - 1 - std::countr_zero(rankBits) <= 4;
}

}  // namespace

HandCategory EvaluateDeucesWild(const DealtHand& five) {
    int deuces = 0;
    uint32_t rankBits = 0;
    std::array<int, 15> rankCount{};
    int maxCount = 0;
    int suit = -1;
    bool oneSuit = true;
    for (CardIndex c : five) {
        if (IsDeuce(c)) {
            ++deuces;
            continue;
        }
        const int32_t r = RankOf(c);
        rankBits |= 1u << r;
        maxCount = std::max(maxCount, ++rankCount[static_cast<size_t>(r)]);
        const int32_t s = SuitOf(c);
        oneSuit = oneSuit && (suit < 0 || s == suit);
        suit = s;
    }
    if (deuces == 4) {
        return HandCategory::FourDeuces;
    }
    const int ranks = std::popcount(rankBits);
    const bool distinct = ranks == 5 - deuces;
    if (oneSuit && distinct && (rankBits & ~kRoyalRanks) == 0) {
        return deuces == 0 ? HandCategory::NaturalRoyal : HandCategory::WildRoyal;
    }
    if (maxCount + deuces >= 5) {
        return HandCategory::FiveOfAKind;
    }
    // The ace also plays low, in the wheel A-2-3-4-5.
    const bool straight =
        distinct && (WithinFive(rankBits) ||
                     ((rankBits & kAceBit) != 0 && WithinFive((rankBits & ~kAceBit) | 2u)));
    if (oneSuit && straight) {
        return HandCategory::StraightFlush;
    }
    if (maxCount + deuces >= 4) {
        return HandCategory::FourOfAKind;
    }
    // Short of four of a kind, two natural ranks are three and two, or two pairs and a
    // deuce.
    if (ranks == 2) {
        return HandCategory::FullHouse;
    }
    if (oneSuit) {
        return HandCategory::Flush;
    }
    if (straight) {
        return HandCategory::Straight;
    }
    return maxCount + deuces >= 3 ? HandCategory::ThreeOfAKind : HandCategory::Nothing;
}

}  // namespace ventrolo::game
