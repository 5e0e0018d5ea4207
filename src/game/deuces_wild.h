#pragma once

// The category of a final five-card hand with deuces wild.

#include "game/deck_card.h"
#include "game/pay_table.h"

namespace ventrolo::game {

// Deuces stand for whatever makes the best category; four deuces always count as four
// deuces. Requires five distinct cards of the deck. Allocation-free and branch-light:
// building HoldValues calls it for every hand of the deck.
HandCategory EvaluateDeucesWild(const DealtHand& five);

}  // namespace ventrolo::game
