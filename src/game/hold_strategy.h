#pragma once

// The fifteen hold rules. They answer a hand with the cards to hold and the order to click
// them in; the click step names the next card of the set that is not held yet, or the draw
// point once the whole set is held. Re-running on the new reading after each click walks
// through the set; a held card is never released.

#include <array>
#include <cstdint>
#include <span>

#include "game/deck_card.h"
#include "snapshot/cards.h"
#include "snapshot/clicks.h"
#include "snapshot/state_string.h"

namespace ventrolo::game {

using Hand = std::span<const snapshot::card>;

// Cards of `suit` whose rank is at least `minRank`.
int CountSuitFrom(Hand hand, int32_t minRank, int32_t suit);
bool HasCard(Hand hand, int32_t rank, int32_t suit);
bool HasHeldRank(Hand hand, int32_t rank);

// Selection sort, ascending; the first of equal values is taken.
void SortAscending(int32_t* values, int count);

struct RankRunResult {
    int counter = 0;
    // Room for five run values and the ace appended by the made-straight rule.
    std::array<int32_t, 6> run{};
    int length = 0;
    std::array<int32_t, 5> sorted{};  // the five ranks, ascending
};

// Scans the sorted ranks for consecutive values; once the counter reaches `threshold` a
// gap no longer empties the run.
RankRunResult RankRun(Hand hand, int threshold);

// What a strategy holds of a hand.
struct HoldChoice {
    HoldMask cards = 0;
    // Positions in the order their cards are clicked: left to right, but for a straight
    // draw, whose cards go in rank order.
    std::array<int8_t, 5> order{0, 1, 2, 3, 4};
    int rule = 0;  // 1..15, the rule that decided; 0 for a strategy without rules
};

// Requires five cards.
HoldChoice DecideHold(Hand hand);

// The first card of the choice, in click order, that is not held yet; the draw point once
// every card of it is held.
Point NextClick(Hand hand, const HoldChoice& choice, Point drawPoint);

inline Point ChooseHold(Hand hand, Point drawPoint) {
    return NextClick(hand, DecideHold(hand), drawPoint);
}

}  // namespace ventrolo::game
