#pragma once

// What one reading of the game gives the logic, and what the logic hands back to the
// clicking code. The reader writes these values and the game logic reads them, so they
// build as their own small library beneath both.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"

namespace ventrolo::game {

// One character per screen slot: kSeen or kNotSeen.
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
// A click-list entry meaning "click EngineClickPoint".
inline constexpr int ClickPointSlot = 21;

// True when the slot holds kSeen; slots outside the string are never seen.
bool SlotSeen(const StateString& state, int slot);

inline constexpr int32_t SuitClubs = 1;
inline constexpr int32_t SuitSpades = 2;
inline constexpr int32_t SuitHearts = 3;
inline constexpr int32_t SuitDiamonds = 4;

// One card on the table. Rank 2..14 (10 for the ten, 14 for the ace), 0 when the glyph
// was not recognised; suit 1..4 as above, 0 when not recognised.
class card {
public:
    virtual ~card() = default;
    int32_t x = -1;
    int32_t y = -1;
    bool held = false;
    int32_t suit = 0;
    int32_t rank = 0;
};

using CardList = std::vector<card>;

// Slot numbers to click, in order.
using ClickList = std::vector<int32_t>;

// A click point counts only when both coordinates are above -1.
inline bool IsValidClickPoint(Point p) { return p.x > -1 && p.y > -1; }
inline constexpr Point kNoClickPoint{-1, -1};

struct SnapshotValues {
    StateString StateTemplate;
    game::CardList CardList;
    int32_t BetDisplayValue = 0;
    // Written by the engine worker and by the betting decision on the main thread, so it
    // is one atomic 8-byte value: neither writer can tear the other's point.
    std::atomic<Point> EngineClickPoint{kNoClickPoint};
    bool AutoPlayRunning = false;
    bool PlayHintMode = false;
};

// The process-wide snapshot.
SnapshotValues& Snapshot();

// Builds StateTemplate: every slot unseen.
void ResetStateTemplate();

// Back to the values at process start, for tests.
void ResetSnapshot();

}  // namespace ventrolo::game
