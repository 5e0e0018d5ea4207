#pragma once

// One reading of the game screen: what the reader hands the logic and the display.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/bitmap.h"
#include "snapshot/cards.h"
#include "snapshot/element_places.h"
#include "snapshot/state_string.h"

namespace ventrolo::snapshot {

// Pictures the display shows; shared, since a picture once taken stays for many readings.
struct ScreenPictures {
    // The element of each slot as last captured.
    std::array<std::shared_ptr<const platform::Bitmap>, kSlotCount> ElementPicture;
    // The card area at the last card-phase reading, and where it was cut.
    std::shared_ptr<const platform::Bitmap> CardAreaPicture;
    Rect CardAreaRect;
};

// A pay table's ten rows, per coin at a bet of five, from the natural royal down.
using PayRows = std::array<int32_t, 10>;

struct Reading {
    StateString state = StateTemplate();
    // The five cards of a card-phase reading, left to right; empty otherwise.
    CardList cards;
    int32_t BetDisplayValue = 0;
    // The token balance the card phase shows; 0 when not read.
    int32_t tokens = 0;
    // The pay table the game shows; empty when it shows none or it was not read.
    std::optional<PayRows> shownPays;
    ElementPlaces places;
    ScreenPictures pictures;
};

// Whether a reading shows anything of the game: an element seen, or cards.
inline bool ShowsGame(const Reading& reading) {
    return !reading.cards.empty() || reading.state.find(kSeen) != StateString::npos;
}

}  // namespace ventrolo::snapshot
