#pragma once

// The exact long-run return of a way of holding, over every deal of the deck.

#include <functional>

#include "game/hold_values.h"

namespace ventrolo::game {

// The return per coin bet (1.00762 for perfect play of full pay) when every deal is held
// at its highest value.
double ReturnOfBestPlay(const HoldValues& values);

// The same for `strategy`, called once for every one of the 2,598,960 deals, each dealt
// with its cards in ascending CardIndex order.
double ReturnOf(const HoldValues& values,
                const std::function<HoldMask(const DealtHand&)>& strategy);

}  // namespace ventrolo::game
