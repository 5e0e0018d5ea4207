/*
 * Picks the cards to hold by trying fifteen rules in order; the first that matches decides, so a
 * later rule can count on the earlier ones having failed. DecideHold works from rank and suit
 * counts and from the sorted ranks, and builds its answer with HoldWhere, or with HoldRun for
 * straights. NextClick then turns that answer into one point to click. The caller takes a new
 * reading after each click and asks again, so the choice has to stay stable while cards become
 * held.
 */
#include "game/hold_strategy.h"

#include <algorithm>
#include <utility>

namespace ventrolo::game {

namespace {

constexpr int32_t kDeuce = 2;
constexpr int32_t kTen = 10;
constexpr int32_t kJack = 11;
constexpr int32_t kAce = 14;
// Lies outside the suit codes, since 0 already means an unrecognised suit.
constexpr int32_t kAnySuit = -1;

bool IsHigh(const snapshot::card& c) {
    return c.rank >= kJack;
}

// What the rules ask of the hand, counted once per run.
struct HandCounts {
    explicit HandCounts(Hand cards) : hand(cards) {
        for (size_t i = 0; i < hand.size(); ++i) {
            for (const snapshot::card& other : hand) {
                // Indexed by position, not by rank, and each card counts itself: K 7 K 4 3 gives 2
                // 1 2 1 1.
                rankCount[i] += other.rank == hand[i].rank;
            }
            // An unrecognised suit is left out, so it can never make up a flush, and the index
            // stays inside the array.
            if (hand[i].suit >= snapshot::SuitClubs && hand[i].suit <= snapshot::SuitDiamonds) {
                ++suitCount[hand[i].suit];
            }
        }
    }

    // The rank of the last card in list order whose rank appears exactly `n` times, 0
    // when there is none; a rule that gets 0 does not apply, even when 0 is the
    // unrecognised rank itself.
    int32_t LastRankCounted(int n, int32_t except = -1) const {
        int32_t found = 0;
        for (size_t i = 0; i < hand.size(); ++i) {
            // The count must match exactly, so three of a kind is not also found as a pair.
            if (rankCount[i] == n && hand[i].rank != except) {
                found = hand[i].rank;
            }
        }
        return found;
    }

    int32_t LastHighPairRank() const {
        int32_t found = 0;
        for (size_t i = 0; i < hand.size(); ++i) {
            if (rankCount[i] == 2 && IsHigh(hand[i])) {
                found = hand[i].rank;
            }
        }
        return found;
    }

    // The suit held by at least `n` cards; unique for n >= 3 in five cards.
    int32_t SuitWithAtLeast(int n) const {
        for (int32_t s = snapshot::SuitClubs; s <= snapshot::SuitDiamonds; ++s) {
            if (suitCount[s] >= n) {
                return s;
            }
        }
        return 0;
    }

    Hand hand;
    std::array<int, 5> rankCount{};
    std::array<int, snapshot::SuitDiamonds + 1> suitCount{};
};

// The cards that satisfy `inHoldSet`, clicked left to right.
template <typename InHoldSet>
HoldChoice HoldWhere(Hand hand, int rule, InHoldSet inHoldSet) {
    HoldChoice choice;
    choice.rule = rule;
    for (size_t k = 0; k < hand.size(); ++k) {
        if (inHoldSet(hand[k])) {
            choice.cards |= static_cast<HoldMask>(1u << k);
        }
    }
    return choice;
}

// One card per run value, clicked in run order: a held card of that rank if there is one,
// else the first card of that rank (and suit, unless any) in list order.
HoldChoice HoldRun(Hand hand, int rule, const RankRunResult& run, int32_t suit) {
    HoldChoice choice;
    choice.rule = rule;
    int clicked = 0;
    auto take = [&](size_t k) {
        const HoldMask bit = static_cast<HoldMask>(1u << k);
        // A run value that comes up again finds its card already in the set and adds nothing, so
        // `order` never gets more than five entries.
        if (!(choice.cards & bit)) {
            choice.cards |= bit;
            choice.order[clicked++] = static_cast<int8_t>(k);
        }
    };
    for (int i = 0; i < run.length; ++i) {
        const int32_t value = run.run[i];
        // A held card wins even over the wanted suit. With two eights of which the second is held,
        // taking the first would click it as well and leave both held.
        const bool held = HasHeldRank(hand, value);
        for (size_t k = 0; k < hand.size(); ++k) {
            const snapshot::card& c = hand[k];
            const bool fits = held ? c.held && c.rank == value
                                   : c.rank == value && (suit == kAnySuit || c.suit == suit);
            if (fits) {
                take(k);
                break;
            }
        }
    }
    // The cards outside the set follow, so that the order names every position once.
    for (size_t k = 0; k < hand.size(); ++k) {
        if (!(choice.cards & (1u << k))) {
            choice.order[clicked++] = static_cast<int8_t>(k);
        }
    }
    return choice;
}

RankRunResult ScanSorted(const std::array<int32_t, 5>& r, int threshold) {
    RankRunResult result;
    result.sorted = r;
    for (size_t i = 1; i < r.size(); ++i) {
        if (r[i - 1] + 1 == r[i]) {
            // The counter counts steps, not cards, so the first step stores both of its ends. 4 5
            // 6 7 K gives counter 3 and the run 4 5 6 7; the gap to the king empties it at
            // threshold 4 but not at 3.
            if (++result.counter == 1) {
                result.run[result.length++] = r[i - 1];
            }
            // Equal neighbours neither extend nor empty the run: 5 6 6 7 8 still gives 5 6 7 8.
            result.run[result.length++] = r[i];
        } else if (result.counter < threshold && r[i - 1] != r[i]) {
            result.counter = 0;
            result.length = 0;
        }
    }
    return result;
}

std::array<int32_t, 5> SortedRanks(Hand hand) {
    std::array<int32_t, 5> ranks{};
    for (size_t i = 0; i < ranks.size() && i < hand.size(); ++i) {
        ranks[i] = hand[i].rank;
    }
    SortAscending(ranks.data(), static_cast<int>(ranks.size()));
    return ranks;
}

bool RunHasSuit(Hand hand, const RankRunResult& run, int32_t suit) {
    // An empty run would pass, so callers check the counter first.
    for (int i = 0; i < run.length; ++i) {
        if (!HasCard(hand, run.run[i], suit)) {
            return false;
        }
    }
    return true;
}

}  // namespace

int CountSuitFrom(Hand hand, int32_t minRank, int32_t suit) {
    int n = 0;
    for (const snapshot::card& c : hand) {
        n += c.rank >= minRank && c.suit == suit;
    }
    return n;
}

bool HasCard(Hand hand, int32_t rank, int32_t suit) {
    for (const snapshot::card& c : hand) {
        if (c.rank == rank && c.suit == suit) {
            return true;
        }
    }
    return false;
}

bool HasHeldRank(Hand hand, int32_t rank) {
    for (const snapshot::card& c : hand) {
        if (c.held && c.rank == rank) {
            return true;
        }
    }
    return false;
}

void SortAscending(int32_t* values, int count) {
    for (int i = 0; i < count; ++i) {
        int smallest = i;
        for (int j = i + 1; j < count; ++j) {
            if (values[j] < values[smallest]) {
                smallest = j;
            }
        }
        std::swap(values[i], values[smallest]);
    }
}

RankRunResult RankRun(Hand hand, int threshold) {
    return ScanSorted(SortedRanks(hand), threshold);
}

HoldChoice DecideHold(Hand hand) {
    // The count and rank arrays have five places; a longer list is cut to fit them.
    hand = hand.first(std::min<size_t>(hand.size(), 5));
    const HandCounts counts(hand);
    auto hold = [&](int rule, auto inHoldSet) { return HoldWhere(hand, rule, inHoldSet); };

    if (const int32_t quads = counts.LastRankCounted(4)) {
        return hold(1,
                    [&](const snapshot::card& c) { return c.rank == quads || c.rank == kDeuce; });
    }

    // A natural straight flush nine to king is worth more whole than four to the royal.
    if (const int32_t s = counts.SuitWithAtLeast(4);
        s && CountSuitFrom(hand, kTen, s) == 4 &&
        !(CountSuitFrom(hand, 9, s) == 5 && CountSuitFrom(hand, kAce, s) != 1)) {
        // Suited 9 T J Q K has four cards from ten up, five from nine up and no ace, so it falls
        // through to rule 4 and is held whole. Suited 9 T J Q A has its ace and gives up the nine
        // here. A complete royal counts five from ten up, not four, and also reaches rule 4.
        return hold(2, [&](const snapshot::card& c) { return c.suit == s && c.rank >= kTen; });
    }

    if (const int32_t trips = counts.LastRankCounted(3)) {
        // A pair completes the full house; without one, a deuce joins instead: K K K 2 5 holds the
        // kings and the deuce.
        const int32_t pair = counts.LastRankCounted(2, trips);
        const int32_t partner = pair ? pair : kDeuce;
        return hold(3,
                    [&](const snapshot::card& c) { return c.rank == trips || c.rank == partner; });
    }

    if (const int32_t s = counts.SuitWithAtLeast(5)) {
        return hold(4, [&](const snapshot::card& c) { return c.suit == s; });
    }

    const std::array<int32_t, 5> sorted = SortedRanks(hand);
    // At threshold 4 a gap empties what was gathered before it, so a counter of 4 takes five
    // consecutive ranks.
    RankRunResult straight = ScanSorted(sorted, 4);
    const bool deuceToRoyal = straight.counter == 3 && sorted[0] == kDeuce && sorted[4] == kAce;
    if (straight.counter == 4 || deuceToRoyal) {
        if (deuceToRoyal) {
            straight.run[straight.length++] = kAce;
        }
        return HoldRun(hand, 5, straight, kAnySuit);
    }

    // The lower threshold keeps four in a row when the fifth card lies above a gap. Deuces count
    // as plain twos in this scan. Rule 12 uses the same result again.
    const RankRunResult fourRun = ScanSorted(sorted, 3);
    if (fourRun.counter >= 3) {
        for (int32_t s = snapshot::SuitClubs; s <= snapshot::SuitDiamonds; ++s) {
            // Each rank of the run must be there in this one suit; a spare card of the same rank
            // does no harm, as in 5H 6H 7H 8H 8C.
            if (RunHasSuit(hand, fourRun, s)) {
                return HoldRun(hand, 6, fourRun, s);
            }
        }
    }

    if (const int32_t p1 = counts.LastRankCounted(2)) {
        // Leaving out p1 is what makes this find a second pair rather than the first again.
        if (const int32_t p2 = counts.LastRankCounted(2, p1)) {
            return hold(7, [&](const snapshot::card& c) { return c.rank == p1 || c.rank == p2; });
        }
    }

    if (const int32_t high = counts.LastHighPairRank()) {
        return hold(8, [&](const snapshot::card& c) { return c.rank == high || c.rank == kDeuce; });
    }

    // Stands before the four-card flush: suited T J Q 4 holds the three high cards and drops the
    // four.
    if (const int32_t s = counts.SuitWithAtLeast(3); s && CountSuitFrom(hand, kTen, s) == 3) {
        return hold(9, [&](const snapshot::card& c) { return c.suit == s && c.rank >= kTen; });
    }

    if (const int32_t s = counts.SuitWithAtLeast(4)) {
        return hold(10, [&](const snapshot::card& c) { return c.suit == s; });
    }

    // High pairs have returned at rule 8, so the pair found here is ten or lower.
    if (const int32_t pair = counts.LastRankCounted(2)) {
        return hold(11,
                    [&](const snapshot::card& c) { return c.rank == pair || c.rank == kDeuce; });
    }

    if (fourRun.counter >= 3) {
        return HoldRun(hand, 12, fourRun, kAnySuit);
    }

    // Suited J Q 5 has two cards from jack up and is held whole, the five included.
    if (const int32_t s = counts.SuitWithAtLeast(3); s && CountSuitFrom(hand, kJack, s) == 2) {
        return hold(13, [&](const snapshot::card& c) { return c.suit == s; });
    }

    for (const snapshot::card& c : hand) {
        if (IsHigh(c)) {
            // One high card is enough to get here, but all high cards are held, whatever their
            // suits.
            return hold(14, [&](const snapshot::card& h) { return IsHigh(h) || h.rank == kDeuce; });
        }
    }

    // The empty set makes NextClick return the draw point at once, so no card is clicked.
    return HoldChoice{.rule = 15};
}

Point NextClick(Hand hand, const HoldChoice& choice, Point drawPoint) {
    for (const int8_t k : choice.order) {
        // Held cards are passed over whether or not they belong to the choice, so the same choice
        // moves on by one card per reading.
        if (k < static_cast<int>(hand.size()) && (choice.cards & (1u << k)) && !hand[k].held) {
            return {hand[k].x, hand[k].y};
        }
    }
    return drawPoint;
}

}  // namespace ventrolo::game
