#include "game/hold_back.h"

#include <algorithm>

namespace ventrolo::game {

HoldBack CheckHoldBack(const snapshot::Reading& reading, reader::GameReader& reader) {
    if (reader.IsCovered()) {
        return HoldBack::Covered;
    }
    const snapshot::CardList& cards = reading.cards;
    const bool unreadable = std::ranges::any_of(
        cards, [](const snapshot::card& c) { return c.rank == 0 || c.suit == 0; });
    if (snapshot::SlotSeen(reading.state, snapshot::kSlotDraw) && (unreadable || cards.empty())) {
        return HoldBack::CardsUnreadable;
    }
    return HoldBack::None;
}

std::string HoldBackText(HoldBack reason) {
    switch (reason) {
        case HoldBack::Covered:
            return "Game covered";
        case HoldBack::CardsUnreadable:
            return "Cards not readable";
        case HoldBack::None:
            break;
    }
    return {};
}

}  // namespace ventrolo::game
