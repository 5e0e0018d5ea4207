#include "game/hold_strategy.h"

#include <gtest/gtest.h>

#include <string>

#include "game/card_text.h"
#include "game/strategy.h"

namespace ventrolo::game {
namespace {

constexpr Point kDraw{900, 900};

HandCards Deal(const std::string& text) {
    HandCards hand;
    std::string error;
    EXPECT_TRUE(ParseHand(text, hand, error)) << text << ": " << error;
    for (int k = 0; k < 5; ++k) {
        hand[k].x = 100 * (k + 1);
        hand[k].y = 50;
    }
    return hand;
}

// "3 1 D": the positions (1 = leftmost) clicked in order, then the draw.
std::string Walk(const std::string& text, int* rule = nullptr) {
    const ClickWalk walk = WalkHold(Deal(text), kDraw);
    std::string out;
    for (int i = 0; i < walk.count; ++i) {
        out += std::to_string(walk.cards[i] + 1) + " ";
    }
    if (rule) {
        *rule = walk.firstRule;
    }
    return out + "D";
}

struct WalkCase {
    const char* hand;
    int rule;
    const char* walk;
};

class HoldWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(HoldWalk, ClicksTheHoldSetThenDraws) {
    int rule = 0;
    EXPECT_EQ(Walk(GetParam().hand, &rule), GetParam().walk);
    EXPECT_EQ(rule, GetParam().rule);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, HoldWalk,
    testing::Values(
        // Four of a kind; four deuces keep just the deuces.
        WalkCase{"7H 7C 7D 7S 2H", 1, "1 2 3 4 5 D"}, WalkCase{"2C 2D 2H 2S KD", 1, "1 2 3 4 D"},
        // Four to a natural royal, discarding a deuce of any suit or the nine.
        WalkCase{"TH JH QH KH 2S", 2, "1 2 3 4 D"}, WalkCase{"TH JH QH KH 2H", 2, "1 2 3 4 D"},
        WalkCase{"9S TS JS QS AS", 2, "2 3 4 5 D"},
        // The nine-to-king straight flush is not broken up.
        WalkCase{"9S TS JS QS KS", 4, "1 2 3 4 5 D"}, WalkCase{"2D 2S 2H KC KD", 3, "1 2 3 4 5 D"},
        WalkCase{"7C 7D 7H 2S KC", 3, "1 2 3 4 D"}, WalkCase{"3D 8D JD 4D 6D", 4, "1 2 3 4 5 D"},
        // A straight goes up by rank wherever the cards lie.
        WalkCase{"KC 9D TH QS JC", 5, "2 3 5 4 1 D"}, WalkCase{"2D JC QH KS AC", 5, "2 3 4 5 D"},
        WalkCase{"AC 2D 3H 4S 5C", 12, "2 3 4 5 D"}, WalkCase{"AC 2D 3D 4D 5D", 6, "2 3 4 5 D"},
        WalkCase{"5H 6H 7H 8H KC", 6, "1 2 3 4 D"}, WalkCase{"5H 6H 6S 7H 8H", 6, "1 2 4 5 D"},
        WalkCase{"2C 2D 7H 7S KD", 7, "1 2 3 4 D"}, WalkCase{"JC JD 2H 5S 9C", 8, "1 2 3 D"},
        WalkCase{"TD JD KD 4D 6C", 9, "1 2 3 D"}, WalkCase{"5C 5D TH JH QH", 9, "3 4 5 D"},
        WalkCase{"4C 8C 6C 9C KD", 10, "1 2 3 4 D"}, WalkCase{"4S 4H 2C 8D KC", 11, "1 2 3 D"},
        WalkCase{"2S 2H 5C 8D KH", 11, "1 2 D"}, WalkCase{"3C 4D 5H 6S KC", 12, "1 2 3 4 D"},
        WalkCase{"4H QH KH 9S 7C", 13, "1 2 3 D"}, WalkCase{"2C 5D 8H JS QC", 14, "1 4 5 D"},
        // A lone deuce with nothing else is not worth keeping.
        WalkCase{"2H 5C 7D 9S TH", 15, "D"}));

INSTANTIATE_TEST_SUITE_P(HeldCards, HoldWalk,
                         testing::Values(
                             // A card held though no rule wants it stays held.
                             WalkCase{"3C* JD JH 8S 5D", 8, "2 3 D"},
                             // The walk carries on from the cards already held.
                             WalkCase{"7H* 7C* 7D 7S 2H", 1, "3 4 5 D"},
                             WalkCase{"KC* 9D TH* QS JC", 5, "2 5 4 D"},
                             // A run value already held by another card is not clicked again.
                             WalkCase{"5H 6S* 6H 7H 8H", 6, "1 4 5 D"}));

// An unreadable card has rank 0, which counts like a rank but never names a rule's rank.
INSTANTIATE_TEST_SUITE_P(
    Unrecognised, HoldWalk,
    testing::Values(WalkCase{"?? ?? ?? ?? ??", 15, "D"}, WalkCase{"?? ?? ?? ?? 7H", 15, "D"},
                    WalkCase{"?? ?? ?? 7H 2C", 15, "D"}, WalkCase{"2? 2? 2? 2? 7H", 1, "1 2 3 4 D"},
                    WalkCase{"7H 7C 7D ?? ??", 3, "1 2 3 D"},
                    // The last card of a pair names it: an unreadable pair last hides a
                    // real one from the pair rules.
                    WalkCase{"?? ?? 4H 4S 9D", 11, "3 4 D"}, WalkCase{"4H 4S 9D ?? ??", 15, "D"},
                    WalkCase{"?? ?? KH KS 5D", 8, "3 4 D"},
                    WalkCase{"7? 8? 9? T? 3C", 12, "1 2 3 4 D"}));

TEST(HoldStrategy, SortAscendingIsASelectionSort) {
    int32_t values[] = {14, 2, 9, 2, 0};
    SortAscending(values, 5);
    EXPECT_EQ(std::vector<int32_t>(values, values + 5), (std::vector<int32_t>{0, 2, 2, 9, 14}));
}

TEST(HoldStrategy, RankRunThresholdDecidesWhetherAGapEmptiesTheRun) {
    struct Case {
        const char* hand;
        int threshold;
        int counter;
        std::vector<int32_t> run;
    } cases[] = {
        {"3C 4D 5H 6S 9C", 3, 3, {3, 4, 5, 6}}, {"3C 4D 5H 6S 9C", 4, 0, {}},
        {"3C 4D 4H 5S 6C", 3, 3, {3, 4, 5, 6}}, {"2D JC QH KS AC", 4, 3, {11, 12, 13, 14}},
        {"AC 2D 3H 4S 5C", 4, 0, {}},           {"9C TD JH QS KC", 4, 4, {9, 10, 11, 12, 13}},
    };
    for (const auto& c : cases) {
        const HandCards hand = Deal(c.hand);
        const RankRunResult r = RankRun(hand, c.threshold);
        EXPECT_EQ(r.counter, c.counter) << c.hand << " T=" << c.threshold;
        EXPECT_EQ(std::vector<int32_t>(r.run.begin(), r.run.begin() + r.length), c.run)
            << c.hand << " T=" << c.threshold;
    }
}

TEST(HoldStrategy, QueriesOverTheHand) {
    const HandCards hand = Deal("TH* JH 2H 9S AH");
    EXPECT_EQ(CountSuitFrom(hand, 10, snapshot::SuitHearts), 3);
    EXPECT_EQ(CountSuitFrom(hand, 2, snapshot::SuitHearts), 4);
    EXPECT_EQ(CountSuitFrom(hand, 10, snapshot::SuitSpades), 0);
    EXPECT_TRUE(HasCard(hand, 9, snapshot::SuitSpades));
    EXPECT_FALSE(HasCard(hand, 9, snapshot::SuitHearts));
    EXPECT_TRUE(HasHeldRank(hand, 10));
    EXPECT_FALSE(HasHeldRank(hand, 11));
}

TEST(HoldStrategy, OneRunNamesOneCardAndNeverAHeldOne) {
    HandCards hand = Deal("JC JD 2H 5S 9C");
    EXPECT_EQ(ChooseHold(hand, kDraw), (Point{100, 50}));
    hand[0].held = true;
    EXPECT_EQ(ChooseHold(hand, kDraw), (Point{200, 50}));
    hand[1].held = hand[2].held = true;
    EXPECT_EQ(ChooseHold(hand, kDraw), kDraw);
}

}  // namespace
}  // namespace ventrolo::game
