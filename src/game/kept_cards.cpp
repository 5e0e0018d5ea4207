/*
 * Compares the hands position by position, each match setting that position's bit: matches at 0
 * and 3 give mask 9.
 */
#include "game/kept_cards.h"

#include <algorithm>

namespace ventrolo::game {

std::optional<HoldMask> KeptCards(const DealtHand& dealt, const DealtHand& drawn) {
    if (!IsValidDealtHand(dealt) || !IsValidDealtHand(drawn)) {
        return std::nullopt;
    }
    HoldMask kept = 0;
    for (size_t i = 0; i < dealt.size(); ++i) {
        if (drawn[i] == dealt[i]) {
            kept |= static_cast<HoldMask>(1u << i);
        } else if (std::ranges::find(dealt, drawn[i]) != dealt.end()) {
            // A dealt card now shows at another position, which no draw can bring about.
            return std::nullopt;
        }
    }
    return kept;
}

}  // namespace ventrolo::game
