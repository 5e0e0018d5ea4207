#pragma once

// The cards a hand kept, told by the cards themselves: a replaced card comes from the rest
// of the deck, so it can never be the card it replaces, and a position shows the same card
// after the draw exactly when that card was held. Held marks seen between two looks at the
// screen are not needed, and not trusted.

#include <optional>

#include "game/deck_card.h"

namespace ventrolo::game {

// Empty when the two cannot be one hand: a replacement that was among the dealt cards, or a
// card twice.
std::optional<HoldMask> KeptCards(const DealtHand& dealt, const DealtHand& drawn);

}  // namespace ventrolo::game
