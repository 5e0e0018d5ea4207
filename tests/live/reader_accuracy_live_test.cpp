// Reading accuracy against the table's truth. Scripted hands bring every card to every
// position; each hand is read after BET ONE, as dealt, after each card is held and after
// the draw, and seeded hands with varied holds follow. Clicks go through the reader.

#include "reader_live_fixture.h"

#include <iostream>
#include <vector>

namespace ventrolo::live {
namespace {

constexpr int kScriptedHands = 52;
constexpr int kSeededHands = 12;
constexpr int kPositions = 5;

// Card j of a fixed order of the deck: rank j mod 13 and suit j mod 4 name each card
// once, and neighbours differ in both.
std::string DeckCard(int j) {
    return {"23456789TJQKA"[j % 13], "CSHD"[j % 4]};
}

// Hand i shows cards i to i + 4 of that order, so each card comes to each position once.
std::string ScriptedHands() {
    std::string hands;
    for (int i = 0; i < kScriptedHands; ++i) {
        hands += i == 0 ? "" : ";";
        for (int k = 0; k < kPositions; ++k) {
            hands += (k == 0 ? "" : ",") + DeckCard((i + k) % 52);
        }
    }
    return hands;
}

// Scripted hands are held whole; seeded ones by a pattern that differs from hand to hand.
std::vector<int> Holds(int hand) {
    std::vector<int> holds;
    const int pattern = hand < kScriptedHands ? 0b11111 : (hand * 13) % 32;
    for (int k = 0; k < kPositions; ++k) {
        if (pattern & (1 << k)) {
            holds.push_back(k);
        }
    }
    return holds;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + '\n';
    }
    return text;
}

using ReaderAccuracyLive = ReaderLiveTest;

TEST_F(ReaderAccuracyLive, EveryCardAtEveryPositionHeldAndNotThenSeededHands) {
    ASSERT_NO_FATAL_FAILURE(
        OpenTable("seed=11&overlay=0&anim=0&splash=0&hands=" + ScriptedHands()));
    ASSERT_TRUE(Find());
    ReadingTally tally;
    auto check = [&](const std::string& scene) { tally.Check(scene, Read(), Truth()); };
    check("start");
    for (int hand = 1; hand <= kScriptedHands + kSeededHands; ++hand) {
        const std::string name = "hand " + std::to_string(hand);
        ASSERT_NO_FATAL_FAILURE(Click(snapshot::kSlotBetStep, "bet-one"));
        check(name + " after BET ONE");
        ASSERT_NO_FATAL_FAILURE(Click(snapshot::kSlotDeal, "deal-draw"));
        check(name + " dealt");
        for (const int k : Holds(hand - 1)) {
            ASSERT_NO_FATAL_FAILURE(ClickCard(k));
            check(name + " card " + std::to_string(k) + " held");
        }
        ASSERT_NO_FATAL_FAILURE(Click(snapshot::kSlotDraw, "deal-draw"));
        check(name + " drawn");
    }
    std::cout << tally.Summary() << '\n';
    RecordProperty("readings", tally.Summary());
    EXPECT_EQ(tally.Misreads(), 0) << Lines(tally.Faults());
    // Each card read right at each position, held and not.
    EXPECT_EQ(tally.CardsSeenRight().size(), 52u * kPositions * 2);
    EXPECT_EQ(Truth().played, kScriptedHands + kSeededHands);
}

}  // namespace
}  // namespace ventrolo::live
