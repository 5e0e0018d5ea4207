#pragma once

// A card of the 52-card deck as one small number, for the counting code: (rank - 2) * 4 +
// (suit - 1), so the four deuces are 0..3 and the aces 48..51.

#include <array>
#include <cstdint>

namespace ventrolo::game {

using CardIndex = uint8_t;

inline constexpr int kDeckSize = 52;
inline constexpr CardIndex kNoCard = 255;

// Left to right as on the screen; five distinct cards of the deck.
using DealtHand = std::array<CardIndex, 5>;

// Bit k set: card k (0 = leftmost) is kept.
using HoldMask = uint8_t;
inline constexpr int kHoldCount = 32;

// Rank 2..14 (14 the ace), suit 1..4 as in snapshot.h; kNoCard for anything else, such
// as an unrecognised card.
constexpr CardIndex ToCardIndex(int32_t rank, int32_t suit) {
    if (rank < 2 || rank > 14 || suit < 1 || suit > 4) {
        return kNoCard;
    }
    return static_cast<CardIndex>((rank - 2) * 4 + (suit - 1));
}

constexpr int32_t RankOf(CardIndex c) {
    return c / 4 + 2;
}
constexpr int32_t SuitOf(CardIndex c) {
    return c % 4 + 1;
}
constexpr bool IsDeuce(CardIndex c) {
    return c < 4;
}

// Every card within the deck and no card twice.
constexpr bool IsValidDealtHand(const DealtHand& hand) {
    uint64_t seen = 0;
    for (CardIndex c : hand) {
        if (c >= kDeckSize || (seen >> c & 1u) != 0) {
            return false;
        }
        seen |= uint64_t{1} << c;
    }
    return true;
}

}  // namespace ventrolo::game
