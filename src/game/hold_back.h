#pragma once

// When the assistant keeps its hands off the game: what it would act on is not all game,
// or not there yet.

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
    // The reader sized the browser window or sent it a key during this look: the screen
    // may change under the click.
    Preparing,
    // The window shows no game to act on yet.
    Searching,
    // The game was lost in its window and zoom resets did not bring it back.
    ZoomNotReset,
    // Our last click's effect has not shown yet; as a page takes a moment, this is no
    // news for the status line.
    AwaitingAnswer,
    // The page has not shown the effect of our last click for too long.
    NotAnswering,
    // The user moved the pointer, pressed a button or turned the wheel a moment ago: the
    // mouse is theirs until it rests.
    MouseInUse,
    // The user pressed a key a moment ago; it may have changed the page (a zoom key).
    KeysInUse,
    // The system kept the game's window from the front (Windows does once the user works
    // in another program): only the user's click brings it back.
    NotInFront,
};

// Judged on the reading just taken. The strategy would play an unreadable hand as if the
// card were not there, throwing the hand away.
HoldBack CheckHoldBack(const snapshot::Reading& reading, reader::GameReader& reader);
// The same but for the cover: what keeps the reading itself from being advised.
HoldBack CheckReading(const snapshot::Reading& reading, reader::GameReader& reader);

// Why a reading shows nothing of the game; None when it shows some.
HoldBack WhyNothingToAct(const snapshot::Reading& reading, reader::GameReader& reader);

// The status line's words for it; empty for None and AwaitingAnswer.
std::string HoldBackText(HoldBack reason);

}  // namespace ventrolo::game
