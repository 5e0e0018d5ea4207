/*
 * Checks HoldValues against slower calculations that share none of its tables. DrawEveryCard deals
 * out each possible draw and adds up the pays, and its totals must equal both Values, which gives
 * every hold of a hand, and Value, which gives one. On top of those sums come the comparison of
 * two values, the choice of the best hold with its tie rules, and the return over whole decks. The
 * fixture's two tables are built before its first test and only read afterwards, so its tests may
 * run in any order.
 */
#include "game/hold_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

#include "dealt_text.h"
#include "game/deuces_wild.h"
#include "game/exact_return.h"

namespace ventrolo::game {
namespace {

// Building takes a fraction of a second: once per table for the whole file.
class HoldValuesTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        fullPay = HoldValues::Build(kFullPay).release();
        notSoUglyDucks = HoldValues::Build(kNotSoUglyDucks).release();
    }
    static void TearDownTestSuite() {
        delete fullPay;
        delete notSoUglyDucks;
    }

    // Raw pointers owned by the suite: null until SetUpTestSuite takes them over from Build, and
    // deleted in TearDownTestSuite.
    static const HoldValues* fullPay;
    static const HoldValues* notSoUglyDucks;
};

const HoldValues* HoldValuesTest::fullPay = nullptr;
const HoldValues* HoldValuesTest::notSoUglyDucks = nullptr;

// Every draw dealt out and paid, one by one.
HoldValue DrawEveryCard(const DealtHand& hand, HoldMask hold, const PayTable& table) {
    // The kept cards are packed into the front slots, so the draw only has to fill slots kept to
    // 4. Bit k of the mask stands for the card at position k: hold 5 (binary 00101) keeps the
    // first and third cards.
    DealtHand final{};
    int kept = 0;
    for (int k = 0; k < 5; ++k) {
        if ((hold >> k & 1) != 0) {
            final[kept++] = hand[k];
        }
    }
    // All five dealt cards are left out, not just the kept ones, because a discard cannot be drawn
    // again.
    std::vector<CardIndex> left;
    for (int c = 0; c < kDeckSize; ++c) {
        if (std::find(hand.begin(), hand.end(), c) == hand.end()) {
            left.push_back(static_cast<CardIndex>(c));
        }
    }
    HoldValue v;
    // The lambda gets itself as an argument because it cannot name itself. Each deeper slot starts
    // after the card just taken, so a set of cards is counted once and not once per order: holding
    // three cards of a 52-card deck gives 47 * 46 / 2 = 1081 draws. Holding all five reaches slot
    // 5 at once and counts a single draw.
    const auto draw = [&](auto& self, int slot, size_t from) -> void {
        if (slot == 5) {
            v.totalPay += table.PayOf(EvaluateDeucesWild(final));
            ++v.draws;
            return;
        }
        for (size_t i = from; i < left.size(); ++i) {
            final[slot] = left[i];
            self(self, slot + 1, i + 1);
        }
    };
    draw(draw, kept, 0);
    return v;
}

void ExpectSameValue(const HoldValue& got, const HoldValue& want, const char* hand, int hold) {
    EXPECT_EQ(got.totalPay, want.totalPay) << hand << " hold " << hold;
    EXPECT_EQ(got.draws, want.draws) << hand << " hold " << hold;
}

// The last pay is negative. Build reports a bad table by returning null, so a caller has to check
// the result before using it.
TEST(HoldValuesBuildTest, RefusesAnInvalidPayTable) {
    EXPECT_EQ(HoldValues::Build({{800, 200, 25, 15, 9, 5, 3, 2, 2, -1}}), nullptr);
}

// All 32 holds of one hand take 2,598,960 draws to deal out, so the full check is made for one
// hand. Being unsorted, the hand also shows that mask bits keep to the dealt positions.
TEST_F(HoldValuesTest, EveryHoldMatchesDrawingEveryCard) {
    const char* hand = "KH 2S 9D 2C TH";  // unsorted, two deuces, suited royal cards
    const DealtHand dealt = Dealt(hand);
    const auto values = fullPay->Values(dealt);
    for (int hold = 0; hold < kHoldCount; ++hold) {
        const HoldValue want = DrawEveryCard(dealt, static_cast<HoldMask>(hold), kFullPay);
        ExpectSameValue(values[static_cast<size_t>(hold)], want, hand, hold);
        ExpectSameValue(fullPay->Value(dealt, static_cast<HoldMask>(hold)), want, hand, hold);
    }
}

TEST_F(HoldValuesTest, HoldsOfThreeCardsOrMoreMatchDrawingEveryCard) {
    for (const char* hand : {"AS 3S 4D 5S 2H", "7C 7D 9H 9S 2C", "QH 8C JH AH TH", "6D 2D 2H 2S 2C",
                             "AC KD 4H 9S 3C"}) {
        const DealtHand dealt = Dealt(hand);
        const auto values = notSoUglyDucks->Values(dealt);
        for (int hold = 0; hold < kHoldCount; ++hold) {
            // Holding fewer than three cards is where the draws pile up: 16,215 for two cards and
            // 1,533,939 for none. The 16 holds left need only 11,046 draws per hand, which makes
            // several hands affordable.
            if (std::popcount(static_cast<unsigned>(hold)) < 3) {
                continue;
            }
            const HoldValue want =
                DrawEveryCard(dealt, static_cast<HoldMask>(hold), kNotSoUglyDucks);
            ExpectSameValue(values[static_cast<size_t>(hold)], want, hand, hold);
            ExpectSameValue(notSoUglyDucks->Value(dealt, static_cast<HoldMask>(hold)), want, hand,
                            hold);
        }
    }
}

TEST(CompareValuesTest, ComparesThePayPerCoinExactly) {
    // Near the largest pays these two differ by 1 / (1533939 * 1533938), which the
    // quotients as doubles no longer show.
    const HoldValue more{153393899999, 1533939}, less{153393799999, 1533938};
    // A precondition of the case: if the doubles already differed, the two checks below would pass
    // without exact arithmetic.
    ASSERT_EQ(more.PerCoin(), less.PerCoin());
    EXPECT_GT(CompareValues(more, less), 0);
    EXPECT_LT(CompareValues(less, more), 0);
    // Equal ratios must tie whatever their draw counts, as 2/6 and 1/3 do, and so must two holds
    // that pay nothing.
    EXPECT_EQ(CompareValues({2, 6}, {1, 3}), 0);
    EXPECT_EQ(CompareValues({0, 47}, {0, 1}), 0);
}

struct BestCase {
    const char* hand;  // "*": a card the game shows held already
    const char* keep;  // the best hold, an "x" per card kept, from the left
    const char* why;
};

// Writes bit 0 first, so the text reads like the hand from left to right: mask 17 (binary 10001)
// becomes "x...x".
std::string Pattern(HoldMask hold) {
    std::string out;
    for (int k = 0; k < 5; ++k) {
        out += (hold >> k & 1) != 0 ? 'x' : '.';
    }
    return out;
}

// The cases fix the order of choice: first the pay per coin among holds that include every card
// already held, then the larger number of cards, then the leftmost cards. The pairs appear both
// ways round to show that position, not rank, settles a tie.
TEST_F(HoldValuesTest, BestHolds) {
    const BestCase cases[] = {
        {"2C 5H 9S JD KC", "x....", "a lone deuce with nothing to go with it"},
        {"2C 2D TH JH QH", "xxxxx", "a made wild royal"},
        {"7C 7D 9H 9S 2C", "xxxxx", "a full house with a deuce beats its three of a kind"},
        {"TH JH QH KH 9C", "xxxx.", "four to a natural royal beats a made straight"},
        {"TH JH QH KH 9H", "xxxx.", "even a made straight flush"},
        {"2C 5H 9S JD KC*", "x...x", "the held king stays: best hold that keeps it"},
        {"2C 2D 2H 2S 9C", "xxxxx", "tie with the four deuces alone: more cards kept"},
        {"KC KD 7H 7S 4C", "xx...", "tie between the pairs: the leftmost"},
        {"7H 7S KC KD 4C", "xx...", "the same, the other way round"},
        {"KC 7D 7H KS 4C*", "x..xx", "the held 4C stays; the kings, leftmost, still win the tie"},
    };
    for (const BestCase& c : cases) {
        const DealtText dealt = ParseDealt(c.hand);
        EXPECT_EQ(Pattern(fullPay->Best(dealt.hand, dealt.kept)), c.keep)
            << c.hand << ": " << c.why;
    }
}

// The tolerance is half a unit in the fifth decimal, the most that rounding to five places can
// hide.
TEST_F(HoldValuesTest, BestPlayReturnsThePublishedFigures) {
    EXPECT_NEAR(ReturnOfBestPlay(*fullPay), 1.00762, 0.000005);
    EXPECT_NEAR(ReturnOfBestPlay(*notSoUglyDucks), 0.99728, 0.000005);
}

TEST_F(HoldValuesTest, ReturnOfTheBestHoldOfEveryDealIsTheBestPlay) {
    // No suit symmetry on this path: every deal is valued on its own.
    const double best = ReturnOfBestPlay(*fullPay);
    const double played =
        ReturnOf(*fullPay, [this](const DealtHand& hand) { return fullPay->Best(hand); });
    // Both sides add up many doubles in a different order, so they are compared within a tiny
    // tolerance instead of for equality.
    EXPECT_NEAR(played, best, 1e-12);
    // A deliberately poor strategy, keeping deuces and nothing else, has to lose more than one
    // percentage point. This shows that ReturnOf really follows the hold it is given.
    const double keepDeuces = ReturnOf(*fullPay, [](const DealtHand& hand) {
        HoldMask hold = 0;
        for (int k = 0; k < 5; ++k) {
            hold = static_cast<HoldMask>(hold | (IsDeuce(hand[k]) ? 1 << k : 0));
        }
        return hold;
    });
    EXPECT_LT(keepDeuces, best - 0.01);
}

// Multiplying every pay by the same factor leaves the best holds unchanged and scales the return
// by that factor. A sum that overflowed or lost digits at the largest pays would break the
// proportion.
TEST(HoldValuesLargePaysTest, SumsStayExactAtTheLargestPays) {
    PayTable ones{}, largest{};
    ones.pays.fill(1);
    largest.pays.fill(kMaxPay);
    const auto one = HoldValues::Build(ones);
    const auto most = HoldValues::Build(largest);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(most, nullptr);
    EXPECT_NEAR(ReturnOfBestPlay(*most), kMaxPay * ReturnOfBestPlay(*one), 1e-9);
}

}  // namespace
}  // namespace ventrolo::game
