#pragma once

// Hand records for the history tests: a known hand, and one not seen dealt.

#include <string>

#include "game/card_text.h"
#include "game/hand_record.h"

namespace ventrolo::history {

inline game::DealtHand HandOf(const std::string& text) {
    game::HandCards cards;
    std::string error;
    game::ParseHand(text, cards, error);
    game::DealtHand hand{};
    for (size_t k = 0; k < 5; ++k) {
        hand[k] = game::ToCardIndex(cards[k].rank, cards[k].suit);
    }
    return hand;
}

// The fifteen rules keep K, J and the deuce; the deuce alone is worth more.
inline game::HandRecord KnownRecord() {
    game::HandRecord r;
    r.player = game::Player::Auto;
    r.table = game::kNotSoUglyDucks;
    r.bet = 5;
    r.dealt = HandOf("KC 9D JD 5S 2H");
    r.kept = 0b10101;
    r.advised = 0b10001;
    r.best = 0b10000;
    r.keptPerCoin = 0.69099999999999995;
    r.bestPerCoin = 1.0 / 3.0;  // no short decimal: must still read back exactly
    r.drawn = HandOf("KC 7H JD 2S 2H");
    r.win = 5;
    r.tokens = 1234;
    return r;
}

inline game::HandRecord UnknownRecord() {
    game::HandRecord r;
    r.player = game::Player::ByHand;
    r.bet = 1;
    return r;
}

}  // namespace ventrolo::history
