#pragma once

// The way the assistant holds a dealt hand: the fifteen rules, or the hold of the highest
// exact return for a pay table. A value, cheap to copy, so that a worker keeps its own.

#include <future>
#include <memory>
#include <optional>

#include "game/hold_strategy.h"
#include "game/hold_values.h"

namespace ventrolo::game {

// The hold values of a pay table, built on a thread of their own; nullptr inside when the
// table was not valid.
using SharedHoldValues = std::shared_future<std::shared_ptr<const HoldValues>>;

class Strategy {
  public:
    // The fifteen rules.
    Strategy() = default;
    // The hold of highest value; a call made while the values are still being built waits
    // for them.
    static Strategy BestReturn(SharedHoldValues values);

    bool IsBestReturn() const { return values_.valid(); }

    // What to hold of five cards, cards already held included. The best return gives no
    // advice for a hand with a card it cannot name.
    std::optional<HoldChoice> Choose(Hand hand) const;

  private:
    SharedHoldValues values_;
};

// The clicks the engine makes on one dealt hand: the strategy run again after each card it
// names is held, until it names the draw point.
struct ClickWalk {
    std::array<int, 5> cards{};  // positions 0..4 in click order
    int count = 0;
    int firstRule = 0;
    bool advised = true;  // false: the strategy gave no advice, and nothing is clicked
};

// The cards' points must be distinct from each other and from `drawPoint`.
ClickWalk WalkHold(std::array<snapshot::card, 5> hand, Point drawPoint,
                   const Strategy& strategy = {});

// The cards the fifteen rules end up holding of a deal, clicked one at a time with the rules
// run again after each click, as the assistant plays them.
HoldMask FifteenRulesHold(const DealtHand& hand);

// The five cards as deck cards, with a mask of those the game shows held; nothing when a
// card is unreadable or two are the same.
struct IndexedHand {
    DealtHand cards;
    HoldMask held = 0;
};
std::optional<IndexedHand> IndexHand(Hand hand);

}  // namespace ventrolo::game
