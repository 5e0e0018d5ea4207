#pragma once

// When the assistant keeps its hands off the game: what it would act on is not all game.

#include <string>

#include "game/snapshot.h"
#include "reader/game_reader.h"

namespace ventrolo::game {

enum class HoldBack {
    None,
    // A window above the browser hides part of the game's page.
    Covered,
    // A dealt hand shows a card the reader could not make out.
    CardsUnreadable,
};

// Judged on the reading `state` just taken and its `cards`. The strategy would play an
// unreadable hand as if the card were not there, throwing the hand away.
HoldBack CheckHoldBack(const snapshot::StateString& state, const snapshot::CardList& cards, reader::GameReader& reader);

// The status line's words for it; empty for None.
std::string HoldBackText(HoldBack reason);

}  // namespace ventrolo::game
