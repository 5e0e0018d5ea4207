/*
 * Chooses the cards to hold, by the fifteen rules or from the exact values, and plays the advice
 * out click by click. WalkHold asks Choose again after each card it marks held, and
 * FifteenRulesHold turns such a walk into a mask. IndexHand checks and converts the cards before
 * the exact values are asked.
 */
#include "game/strategy.h"

namespace ventrolo::game {

Strategy Strategy::BestReturn(SharedHoldValues values) {
    Strategy s;
    s.values_ = std::move(values);
    return s;
}

std::optional<HoldChoice> Strategy::Choose(Hand hand) const {
    if (!IsBestReturn()) {
        return DecideHold(hand);
    }
    const auto indexed = IndexHand(hand);
    // get() waits here until the build is done. The reference points into the future's shared
    // state, which values_ keeps alive during the call.
    const std::shared_ptr<const HoldValues>& values = values_.get();
    if (!indexed || !values) {
        return std::nullopt;
    }
    HoldChoice choice;
    choice.cards = values->Best(indexed->cards, indexed->held);
    return choice;
}

ClickWalk WalkHold(std::array<snapshot::card, 5> hand, Point drawPoint, const Strategy& strategy) {
    ClickWalk walk;
    // A strategy never names a held card, so at most five clicks come before the draw.
    while (walk.count <= 5) {
        const auto choice = strategy.Choose(hand);
        if (!choice) {
            walk.advised = false;
            break;
        }
        if (walk.firstRule == 0) {
            walk.firstRule = choice->rule;
        }
        // NextClick answers with a point, so the loop below finds the position by comparing it
        // with the cards not yet held. Two cards at one point would be confused.
        const Point point = NextClick(hand, *choice, drawPoint);
        int clicked = -1;
        for (int k = 0; k < 5; ++k) {
            if (!hand[k].held && point == Point{hand[k].x, hand[k].y}) {
                clicked = k;
                break;
            }
        }
        // No card matched, so the walk is over. If the strategy names position 0, then 3, then the
        // draw point, the walk ends here with count 2.
        if (clicked < 0) {
            break;
        }
        hand[clicked].held = true;
        walk.cards[walk.count++] = clicked;
    }
    return walk;
}

HoldMask FifteenRulesHold(const DealtHand& hand) {
    std::array<snapshot::card, 5> cards;
    for (int k = 0; k < 5; ++k) {
        cards[k].rank = RankOf(hand[k]);
        cards[k].suit = SuitOf(hand[k]);
        cards[k].x = k;  // any distinct points serve
        cards[k].y = 0;
    }
    const ClickWalk walk = WalkHold(cards, snapshot::kNoClickPoint);
    HoldMask held = 0;
    for (int i = 0; i < walk.count; ++i) {
        held |= static_cast<HoldMask>(1u << walk.cards[i]);
    }
    return held;
}

std::optional<IndexedHand> IndexHand(Hand hand) {
    if (hand.size() != 5) {
        return std::nullopt;
    }
    IndexedHand indexed;
    for (size_t k = 0; k < 5; ++k) {
        indexed.cards[k] = ToCardIndex(hand[k].rank, hand[k].suit);
        if (hand[k].held) {
            indexed.held |= static_cast<HoldMask>(1u << k);
        }
    }
    if (!IsValidDealtHand(indexed.cards)) {
        return std::nullopt;
    }
    return indexed;
}

}  // namespace ventrolo::game
