#pragma once

// Dealt hands from text such as "2C 5H 9S JD KC*"; a "*" marks a card kept already.

#include <gtest/gtest.h>

#include <string>

#include "game/card_text.h"
#include "game/deck_card.h"
#include "game/hold_values.h"

namespace ventrolo::game {

struct DealtText {
    DealtHand hand{};
    HoldMask kept = 0;
};

inline DealtText ParseDealt(const std::string& text) {
    HandCards cards;
    std::string error;
    EXPECT_TRUE(ParseHand(text, cards, error)) << text << ": " << error;
    DealtText out;
    for (int k = 0; k < 5; ++k) {
        out.hand[k] = ToCardIndex(cards[k].rank, cards[k].suit);
        out.kept = static_cast<HoldMask>(out.kept | (cards[k].held ? 1 << k : 0));
    }
    EXPECT_TRUE(IsValidDealtHand(out.hand)) << text;
    return out;
}

inline DealtHand Dealt(const std::string& text) {
    return ParseDealt(text).hand;
}

}  // namespace ventrolo::game
