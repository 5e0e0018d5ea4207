#include "game/coach.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>

#include "dealt_text.h"
#include "game/coach_tally.h"
#include "game/hand_tracker.h"
#include "game/kept_cards.h"
#include "logic_fakes.h"

namespace ventrolo::game {
namespace {

TEST(KeptCardsTest, APositionShowingTheSameCardWasHeld) {
    struct Case {
        const char* dealt;
        const char* drawn;
        std::optional<HoldMask> kept;
    };
    const Case cases[] = {
        {"2C 5H 9S JD KC", "2C 5H 9S JD KC", 0b11111},
        {"2C 5H 9S JD KC", "3D 4D 6H 7H 8S", 0b00000},
        {"2C 5H 9S JD KC", "2C 4D 9S 7H KC", 0b10101},
        // A replacement can never be one of the dealt cards: not one hand, or misread.
        {"2C 5H 9S JD KC", "5H 2C 9S JD KC", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeptCards(Dealt(c.dealt), Dealt(c.drawn)), c.kept) << c.dealt << " / " << c.drawn;
    }
}

class CoachTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { fullPay = HoldValues::Build(kFullPay).release(); }
    static void TearDownTestSuite() { delete fullPay; }

    static HandRecord Judged(const char* dealt, HoldMask kept, int32_t bet = 5) {
        HandRecord record;
        record.bet = bet;
        record.dealt = Dealt(dealt);
        record.kept = kept;
        JudgeHold(*fullPay, record);
        return record;
    }

    static const HoldValues* fullPay;
};
const HoldValues* CoachTest::fullPay = nullptr;

TEST_F(CoachTest, TheBestHoldCostsNothing) {
    const HandRecord record = Judged("2C 5H 9S JD KC", 0b00001);
    EXPECT_EQ(record.best, 0b00001);
    EXPECT_FALSE(record.Mistake());
    EXPECT_EQ(VerdictText(record), "Best hold");
}

TEST_F(CoachTest, ACostlyHoldCostsTheBetTimesTheDifference) {
    // Throwing the deuce away.
    const HandRecord record = Judged("2C 5H 9S JD KC", 0b01000, 3);
    const DealtHand hand = Dealt("2C 5H 9S JD KC");
    const double best = fullPay->Value(hand, 0b00001).PerCoin();
    const double kept = fullPay->Value(hand, 0b01000).PerCoin();
    EXPECT_TRUE(record.Mistake());
    EXPECT_DOUBLE_EQ(record.Cost(), 3 * (best - kept));
    char expected[64];
    std::snprintf(expected, sizeof expected, "Cost %.2f coins: best was 2C", 3 * (best - kept));
    EXPECT_EQ(VerdictText(record), expected);
}

TEST_F(CoachTest, AHoldThatTiesTheBestIsNoMistake) {
    // Four deuces pay the same with any fifth card: drawing to them ties keeping all five.
    const HandRecord record = Judged("2C 2D 2H 2S 9D", 0b01111);
    EXPECT_EQ(record.best, 0b11111);
    EXPECT_EQ(record.keptPerCoin, record.bestPerCoin);
    EXPECT_FALSE(record.Mistake());
    EXPECT_EQ(VerdictText(record), "Best hold");
}

TEST_F(CoachTest, AnUnknownHandHasNoVerdictAndCountsNoMistake) {
    HandRecord record;
    record.bet = 5;
    JudgeHold(*fullPay, record);
    EXPECT_EQ(VerdictText(record), "Hand not seen whole");
    CoachTally tally;
    tally.Add(record);
    tally.Add(Judged("2C 5H 9S JD KC", 0b01000));
    tally.Add(Judged("2C 5H 9S JD KC", 0b00001));
    EXPECT_EQ(tally.Hands(), 3);
    EXPECT_EQ(tally.KnownHands(), 2);
    EXPECT_EQ(tally.Mistakes(), 1);
    EXPECT_EQ(tally.Return(), std::nullopt);  // no win was read
}

// Readings as the reader gives them: a phase and five cards, a "*" on a held one.
snapshot::Reading Screen(std::initializer_list<int> lit, const std::string& cards = "",
                         int32_t tokens = 0, int32_t bet = 5) {
    snapshot::Reading reading;
    reading.state = StateWith(lit);
    reading.tokens = tokens;
    reading.BetDisplayValue = bet;
    if (!cards.empty()) {
        HandCards hand;
        std::string error;
        EXPECT_TRUE(ParseHand(cards, hand, error)) << error;
        reading.cards.assign(hand.begin(), hand.end());
    }
    return reading;
}
snapshot::Reading Dealing(const std::string& cards, int32_t tokens = 0) {
    return Screen({snapshot::kSlotDraw}, cards, tokens);
}
snapshot::Reading Betting(const std::string& cards, int32_t tokens = 0) {
    return Screen({snapshot::kSlotBetStep, snapshot::kSlotBetMax, snapshot::kSlotDeal}, cards,
                  tokens);
}

// Values a test owns, handed over as a build that has finished.
SharedHoldValues Built(const HoldValues* values) {
    std::promise<std::shared_ptr<const HoldValues>> built;
    built.set_value(std::shared_ptr<const HoldValues>(values, [](const HoldValues*) {}));
    return built.get_future().share();
}

class HandTrackerTest : public CoachTest {
  protected:
    static void SetUpTestSuite() {
        CoachTest::SetUpTestSuite();
        belowMaxBet = HoldValues::Build(PaysAtBet(kFullPay, 1)).release();
    }
    static void TearDownTestSuite() {
        delete belowMaxBet;
        CoachTest::TearDownTestSuite();
    }

    HandTrackerTest() { tracker.SetJudging({kFullPay, Built(fullPay), Built(belowMaxBet), false}); }

    // One hand dealt and drawn at `bet`, the balance read as given.
    void Play(const std::string& dealt, const std::string& drawn, int32_t bet,
              int32_t tokensDealt = 0, int32_t tokensAfter = 0) {
        snapshot::Reading deal = Dealing(dealt, tokensDealt);
        deal.BetDisplayValue = bet;
        tracker.Observe(deal, Player::ByHand);
        tracker.Observe(Betting(drawn, tokensAfter), Player::ByHand);
    }

    static const HoldValues* belowMaxBet;
    RecordingHands port;
    HandTracker tracker{port};
};
const HoldValues* HandTrackerTest::belowMaxBet = nullptr;

TEST_F(HandTrackerTest, TheKeptCardsComeFromTheDrawNotFromTheHeldMarks) {
    tracker.Observe(Betting("3D 4D 6H 7H 8S", 1000), Player::ByHand);  // the hand before
    tracker.Observe(Dealing("2C 5H 9S JD KC", 995), Player::ByHand);
    // The user held the jack and drew between two looks; no held mark was ever seen.
    tracker.Observe(Dealing("2C 5H 9S JD KC", 995), Player::ByHand);
    tracker.Observe(Screen({}, "2C 5H 9S JD KC"), Player::ByHand);  // cards turning
    tracker.Observe(Betting("3S 4C 6D JD 8H", 995), Player::ByHand);
    tracker.Observe(Betting("3S 4C 6D JD 8H", 995), Player::ByHand);
    ASSERT_EQ(port.records.size(), 1u);
    const HandRecord& r = port.records[0];
    EXPECT_EQ(r.kept, 0b01000);
    EXPECT_EQ(r.dealt, Dealt("2C 5H 9S JD KC"));
    EXPECT_EQ(r.drawn, Dealt("3S 4C 6D JD 8H"));
    EXPECT_EQ(r.player, Player::ByHand);
    EXPECT_EQ(r.bet, 5);
    EXPECT_EQ(r.win, 0);
    EXPECT_EQ(r.tokens, 995);
    EXPECT_EQ(r.best, 0b00001);
    EXPECT_EQ(r.advised, FifteenRulesHold(Dealt("2C 5H 9S JD KC")));
    EXPECT_TRUE(r.Mistake());
}

TEST_F(HandTrackerTest, WhatWasNotSeenIsUnknownAndNeverGuessed) {
    // Start-up on a finished hand: nothing of this session yet.
    tracker.Observe(Betting("3D 4D 6H 7H 8S"), Player::ByHand);
    EXPECT_TRUE(port.records.empty());
    // Dealt and drawn between two looks: a hand, but not seen dealt.
    tracker.Observe(Betting("3S 4C 6D JD 8H"), Player::ByHand);
    // Dealt, then a new deal before the draw was seen.
    tracker.Observe(Dealing("2C 5H 9S JD KC"), Player::ByHand);
    tracker.Observe(Dealing("7C 7D 9H 9S KH"), Player::ByHand);
    // Unreadable cards tell nothing; the draw that follows is seen.
    tracker.Observe(Betting("7C 7D ?? 9S KH"), Player::ByHand);
    tracker.Observe(Betting("7C 7D 4H 9S KH"), Player::ByHand);
    ASSERT_EQ(port.records.size(), 3u);
    for (int k : {0, 1}) {
        EXPECT_FALSE(port.records[k].Known()) << k;
        EXPECT_EQ(port.records[k].dealt, std::nullopt) << k;
        EXPECT_EQ(VerdictText(port.records[k]), "Hand not seen whole") << k;
    }
    EXPECT_EQ(port.records[0].drawn, Dealt("3S 4C 6D JD 8H"));
    EXPECT_EQ(port.records[1].drawn, std::nullopt);
    EXPECT_EQ(port.records[2].kept, 0b11011);
}

TEST_F(HandTrackerTest, EachBetIsJudgedOnWhatTheTablePaysAtIt) {
    // A natural royal draw: at one coin it pays 250, not 800, so the four to it are worth
    // less; the cost is in coins of the bet.
    Play("AH KH QH JH 3C", "AH KH QH JH 4S", 1);
    Play("AH KH QH JH 3C", "AH KH QH JH 4S", 5);
    ASSERT_EQ(port.records.size(), 2u);
    const DealtHand hand = Dealt("AH KH QH JH 3C");
    EXPECT_DOUBLE_EQ(port.records[0].bestPerCoin, belowMaxBet->Value(hand, 0b01111).PerCoin());
    EXPECT_DOUBLE_EQ(port.records[1].bestPerCoin, fullPay->Value(hand, 0b01111).PerCoin());
    EXPECT_LT(port.records[0].bestPerCoin, port.records[1].bestPerCoin);
    EXPECT_EQ(port.records[0].table, kFullPay);  // the game's table, as the history keeps it
}

TEST_F(HandTrackerTest, AHandThatCannotBeJudgedRightIsUnknown) {
    // The balance paid 10 where the cards read make nothing: a card was misread.
    Play("2C 5H 9S JD KC", "3S 4C 6D JD 8H", 5, 995, 1005);
    // Paid as drawn: judged.
    Play("2C 5H 9S JD KC", "3S 4C 6D JD 8H", 5, 995, 995);
    // The values are still being built: nothing waits for them, the hand is not judged.
    std::promise<std::shared_ptr<const HoldValues>> building;
    tracker.SetJudging({kFullPay, building.get_future().share(), Built(belowMaxBet), false});
    Play("2C 5H 9S JD KC", "3S 4C 6D JD 8H", 5);
    ASSERT_EQ(port.records.size(), 3u);
    EXPECT_FALSE(port.records[0].Known());
    EXPECT_EQ(port.records[0].drawn, std::nullopt);
    EXPECT_TRUE(port.records[1].Known());
    EXPECT_FALSE(port.records[2].Known());
}

TEST_F(CoachTest, AnUnreadBetStillCountsTheMistake) {
    const HandRecord record = Judged("2C 5H 9S JD KC", 0b01000, 0);
    EXPECT_TRUE(record.Mistake());
    EXPECT_EQ(record.Cost(), 0.0);
    EXPECT_EQ(VerdictText(record), "Not the best hold: best was 2C");
}

TEST_F(HandTrackerTest, AHandTheAssistantTookOverCountsAsItsPlay) {
    struct Case {
        Player first;
        Player later;
        Player recorded;
    };
    const Case cases[] = {
        {Player::ByHand, Player::ByHand, Player::ByHand},
        {Player::ByHand, Player::Hint, Player::Hint},
        {Player::Auto, Player::ByHand, Player::Auto},
    };
    for (const Case& c : cases) {
        RecordingHands hands;
        HandTracker t{hands};
        t.SetJudging({kFullPay, Built(fullPay), Built(belowMaxBet), false});
        t.Observe(Dealing("2C 5H 9S JD KC"), c.first);
        t.Observe(Dealing("2C* 5H 9S JD KC"), c.later);
        t.Observe(Betting("2C 4D 6D 7H 8H"), Player::ByHand);
        ASSERT_EQ(hands.records.size(), 1u);
        EXPECT_EQ(hands.records[0].player, c.recorded);
        EXPECT_EQ(hands.records[0].kept, 0b00001);
    }
}

}  // namespace
}  // namespace ventrolo::game
