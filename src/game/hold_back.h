#pragma once

// When the assistant keeps its hands off the game: what it would act on is not all game.

#include <string>

#include "reader/game_reader.h"
#include "snapshot/reading.h"

namespace ventrolo::game {

enum class HoldBack {
    None,
    // A window above the browser hides part of the game's page.
    Covered,
    // A dealt hand shows a card the reader could not make out.
    CardsUnreadable,
};

// Judged on the reading just taken. The strategy would play an unreadable hand as if the
// card were not there, throwing the hand away.
HoldBack CheckHoldBack(const snapshot::Reading& reading, reader::GameReader& reader);

// The status line's words for it; empty for None.
std::string HoldBackText(HoldBack reason);

}  // namespace ventrolo::game
