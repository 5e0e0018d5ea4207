#include "game/strategy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/card_text.h"
#include "game/chosen_strategy.h"
#include "game/exact_return.h"

namespace ventrolo::game {
namespace {

std::array<snapshot::card, 5> Cards(const std::string& text) {
    HandCards hand;
    std::string error;
    EXPECT_TRUE(ParseHand(text, hand, error)) << error;
    return hand;
}

// As the rules stand, measured over every deal: the rules throw a lone deuce away, break
// made hands, and hold high cards as if jacks paid.
TEST(FifteenRules, ExactReturnOverEveryDeal) {
    struct Case {
        PayTable table;
        double rules;
    } cases[] = {{kFullPay, 0.8632852}, {kNotSoUglyDucks, 0.8486456}};
    for (const Case& c : cases) {
        const auto values = HoldValues::Build(c.table);
        ASSERT_TRUE(values);
        EXPECT_NEAR(ReturnOf(*values, FifteenRulesHold), c.rules, 5e-7);
    }
}

TEST(FifteenRules, HoldAsClickedOneAtATime) {
    auto hold = [](const std::string& text) {
        DealtHand hand;
        const auto cards = Cards(text);
        for (int k = 0; k < 5; ++k) {
            hand[k] = ToCardIndex(cards[k].rank, cards[k].suit);
        }
        return FifteenRulesHold(hand);
    };
    EXPECT_EQ(hold("KC 9D JD 5S 2H"), 0b10101);  // rule 14: high cards and the deuce
    EXPECT_EQ(hold("3C 7D 9H 5S 8C"), 0);        // rule 15: draw five
    EXPECT_EQ(hold("6C 7D 8H 9S KC"), 0b01111);  // rule 6's run, in rank order
}

class BestReturnTest : public testing::Test {
  protected:
    HoldValuesCache cache;
    Strategy best = Strategy::BestReturn(cache.ValuesFor(kFullPay));
};

TEST_F(BestReturnTest, ChoosesTheBestSupersetOfTheHeldCards) {
    auto hand = Cards("KC 9D JD 5S 2H");
    EXPECT_EQ(best.Choose(hand)->cards, 0b10000);
    EXPECT_EQ(best.Choose(hand)->rule, 0);
    EXPECT_EQ(Strategy{}.Choose(hand)->rule, 14);

    // The king held already stays: the best hold that keeps it.
    hand[0].held = true;
    const HoldMask kept = best.Choose(hand)->cards;
    EXPECT_TRUE(kept & 1u);
    const auto values = cache.ValuesFor(kFullPay).get();
    const auto indexed = IndexHand(hand);
    ASSERT_TRUE(indexed);
    EXPECT_EQ(kept, values->Best(indexed->cards, 1u));
}

TEST_F(BestReturnTest, GivesNoAdviceOnAnUnreadableHand) {
    for (const char* text : {"KC ?D JD 5S 2H", "KC 9? JD 5S 2H"}) {
        EXPECT_FALSE(best.Choose(Cards(text))) << text;
    }
    auto twice = Cards("KC 9D JD 5S 2H");
    twice[1] = twice[0];  // a misread that names one card twice
    EXPECT_FALSE(best.Choose(twice));
    EXPECT_TRUE(Strategy{}.Choose(Cards("KC ?D JD 5S 2H"))) << "the rules answer any hand";
}

// The custom table as the options dialog saves it: a table where only a full house pays
// makes a pair and a deuce go for it.
TEST(ChosenStrategy, ACustomPayTableFromTheSettingsFile) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("ventrolo-strategy-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Ventrolo.ini")
        << "[STRATEGY]\nStrategy:=1\nPayTable:=2\n[PAY-TABLE]\nNaturalRoyal:=0\nFourDeuces:=0\n"
           "WildRoyal:=0\nFiveOfAKind:=0\nStraightFlush:=0\nFourOfAKind:=0\nFullHouse:=50\n"
           "Flush:=0\nStraight:=0\nThreeOfAKind:=0\n";
    settings::Settings live = settings::LoadSettings(settings::CConfig(folder / "ventrolo"));
    std::filesystem::remove_all(folder);

    const PayTable table = ChosenPayTable(live);
    EXPECT_EQ(table, (PayTable{{0, 0, 0, 0, 0, 0, 50, 0, 0, 0}}));
    HoldValuesCache cache;
    const Strategy strategy = ChosenStrategy(live, cache);
    ASSERT_TRUE(strategy.IsBestReturn());
    // Three of a kind made with the deuce pays nothing here; two pair drawing one does.
    EXPECT_EQ(strategy.Choose(Cards("7C 7D 2H KS KD"))->cards, 0b11111)
        << "a made full house is kept";
    EXPECT_EQ(strategy.Choose(Cards("7C 7D 4H KS KD"))->cards, 0b11011);

    live.PayTable = settings::kPayTableNsud;
    EXPECT_EQ(ChosenPayTable(live), kNotSoUglyDucks);
    live.Strategy = settings::kStrategyRules;
    EXPECT_FALSE(ChosenStrategy(live, cache).IsBestReturn());
}

}  // namespace
}  // namespace ventrolo::game
