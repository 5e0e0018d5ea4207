#pragma once

// What one reading says of the screen's elements: one character per slot, seen or not.

#include <string>

namespace ventrolo::snapshot {

using StateString = std::string;

inline constexpr int kSlotCount = 22;
inline constexpr char kSeen = 'X';
inline constexpr char kNotSeen = '.';

// Slots that carry meaning; every other slot always reads kNotSeen.
inline constexpr int kSlotNoElementA = 12;
inline constexpr int kSlotContinue = 13;
inline constexpr int kSlotReturnToGame = 14;
inline constexpr int kSlotNoElementB = 15;
inline constexpr int kSlotDeal = 16;
inline constexpr int kSlotDraw = 17;
inline constexpr int kSlotBetMax = 18;
inline constexpr int kSlotBetStep = 19;
// A click-list entry meaning "click the engine's click point".
inline constexpr int ClickPointSlot = 21;

// Every slot unseen.
const StateString& StateTemplate();

// True when the slot holds kSeen; slots outside the string are never seen.
bool SlotSeen(const StateString& state, int slot);

}  // namespace ventrolo::snapshot
