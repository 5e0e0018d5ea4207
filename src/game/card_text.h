#pragma once

// Hands as people type them: "7H 7C 7D 7S 2H", a trailing "*" on a card already held.

#include <array>
#include <string>
#include <string_view>

#include "game/deck_card.h"
#include "snapshot/cards.h"
#include "snapshot/clicks.h"
#include "snapshot/state_string.h"

namespace ventrolo::game {

using HandCards = std::array<snapshot::card, 5>;

// Parses one hand into `hand` (ranks, suits, held marks; click points untouched).
// On failure returns false and says what is wrong in `error`.
bool ParseHand(std::string_view line, HandCards& hand, std::string& error);

// Appends the card as "7H", "TD", "??" with "*" when held.
void AppendCard(std::string& out, const snapshot::card& c);

// "7H 7C 7D 7S 2H"
std::string CardsText(const DealtHand& hand);
// The cards of `hold` left to right, as CardsText; "nothing" for a draw of five.
std::string HoldText(const DealtHand& hand, HoldMask hold);

// Text typed in, quoted for an error message: 'like this', at most kQuotedBytes of it (never
// half a UTF-8 character) and "..." after the quote when cut; control and stray bytes as
// \x1b, \t, \n, \r, and \\ and \' for a backslash and a quote.
inline constexpr size_t kQuotedBytes = 40;
std::string QuotedInput(std::string_view text);

}  // namespace ventrolo::game
