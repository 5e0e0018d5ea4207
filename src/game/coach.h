#pragma once

// What a hold was worth beside the best one, and the one line that tells the player.

#include <string>

#include "game/hand_record.h"
#include "game/hold_values.h"

namespace ventrolo::game {

// Fills the best hold and the pays per coin of the kept and the best hold of a known
// record, on the table `values` was built for (the table as it pays at the record's bet). A hold
// that ties the best exactly gets the best's value, so only a real loss counts as a mistake.
void JudgeHold(const HoldValues& values, HandRecord& record);

// "Best hold", "Cost 0.42 coins: best was 2H KH QH", or why there is no verdict.
std::string VerdictText(const HandRecord& record);

}  // namespace ventrolo::game
