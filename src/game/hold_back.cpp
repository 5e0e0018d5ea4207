/*
 * Decides whether a reading may be acted on, and puts the reason against it into words. The checks
 * run in a fixed order and the first that applies is returned: cover, window change, zoom, then
 * the cards. A reading that passes them all gives None.
 */
#include "game/hold_back.h"

#include <algorithm>

namespace ventrolo::game {

HoldBack CheckHoldBack(const snapshot::Reading& reading, reader::GameReader& reader) {
    return reader.IsCovered() ? HoldBack::Covered : CheckReading(reading, reader);
}

HoldBack CheckReading(const snapshot::Reading& reading, reader::GameReader& reader) {
    if (reader.WindowJustChanged()) {
        return HoldBack::Preparing;
    }
    if (reader.ZoomAdvised()) {
        return HoldBack::ZoomNotReset;
    }
    const snapshot::CardList& cards = reading.cards;
    const bool unreadable = std::ranges::any_of(
        cards, [](const snapshot::card& c) { return c.rank == 0 || c.suit == 0; });
    // Cards matter only while the draw slot is seen. The empty list needs its own test, because
    // any_of finds nothing in it and would let it pass.
    if (snapshot::SlotSeen(reading.state, snapshot::kSlotDraw) && (unreadable || cards.empty())) {
        return HoldBack::CardsUnreadable;
    }
    return HoldBack::None;
}

HoldBack WhyNothingToAct(const snapshot::Reading& reading, reader::GameReader& reader) {
    if (reader.IsLocated() && snapshot::ShowsGame(reading)) {
        return HoldBack::None;
    }
    return reader.PreparingWindow() ? HoldBack::Preparing : HoldBack::Searching;
}

std::string HoldBackText(HoldBack reason) {
    switch (reason) {
        case HoldBack::Covered:
            return "Game covered";
        case HoldBack::CardsUnreadable:
            return "Cards not readable";
        case HoldBack::Preparing:
            return "Preparing browser window";
        case HoldBack::Searching:
            return "Searching for game area";
        case HoldBack::ZoomNotReset:
            return "Page zoom not 100 %? Press Ctrl+0";
        case HoldBack::NotAnswering:
            return "Game not answering";
        case HoldBack::MouseInUse:
            return "Waiting: mouse in use";
        case HoldBack::KeysInUse:
            return "Waiting: keys in use";
        case HoldBack::NotInFront:
            return "Click the game to resume";
        // These two leave the switch for the empty string. Without a default label, compilers that
        // warn about unhandled enumerators point out a new reason that has no words.
        case HoldBack::None:
        case HoldBack::AwaitingAnswer:
            break;
    }
    return {};
}

}  // namespace ventrolo::game
