#include "game/statistics.h"

#include <gtest/gtest.h>

#include "logic_fakes.h"

namespace ventrolo::game {
namespace {

class StatisticsTest : public testing::Test {
  protected:
    void Read(const snapshot::StateString& state) {
        reader.state = state;
        statistics.UpdateStatistics(reader.GetState(), reader, window);
    }
    // One hand: the betting buttons go dark (dealt), then light up again with `tokens`.
    void Hand(int32_t tokens) {
        Read(dealt);
        reader.tokens = tokens;
        Read(betting);
    }

    Statistics statistics;
    ScriptedReader reader;
    RecordingWindow window;
    const snapshot::StateString betting =
        StateWith({snapshot::kSlotDeal, snapshot::kSlotBetMax, snapshot::kSlotBetStep});
    const snapshot::StateString dealt = StateWith({snapshot::kSlotDraw});
};

TEST_F(StatisticsTest, StartingOnTheBettingScreenCountsNothingAtFirst) {
    Read(betting);
    EXPECT_EQ(window.panes[kPaneGames], "Games: 0");
    EXPECT_EQ(window.panes[kPaneTokens], "Tokens: 0");
    Read(betting);  // still the same betting screen: nothing new
    Hand(995);
    EXPECT_EQ(window.panes[kPaneGames], "Games: 1");
    EXPECT_EQ(window.panes[kPaneBest], "Best: 0");
    EXPECT_EQ(window.panes[kPaneTokens], "Tokens: -5");
}

TEST_F(StatisticsTest, StartingDuringAHandCountsItsEnd) {
    Read(dealt);
    reader.tokens = 1245;
    Read(betting);
    EXPECT_EQ(window.panes[kPaneGames], "Games: 1");
    EXPECT_EQ(window.panes[kPaneBest], "Best: 245");
    EXPECT_EQ(window.panes[kPaneTokens], "Tokens: 245");
}

TEST_F(StatisticsTest, ChangesOutsideTheBelievableRangeCountAsNothing) {
    Read(betting);
    struct Step {
        int32_t tokens;
        const char* games;
        const char* best;
        const char* total;
    } steps[] = {
        {1245, "Games: 1", "Best: 245", "Tokens: 245"},       // a win of 250 at bet 5
        {1240, "Games: 2", "Best: 245", "Tokens: 240"},       // a loss
        {21240, "Games: 3", "Best: 245", "Tokens: 240"},      // a jump
        {21234, "Games: 4", "Best: 245", "Tokens: 240"},      // a fall below -5
        {21229, "Games: 5", "Best: 245", "Tokens: 235"},      // exactly -5
        {31229, "Games: 6", "Best: 10000", "Tokens: 10235"},  // exactly 10000
        {-40, "Games: 7", "Best: 10000", "Tokens: 10235"},    // a negative reading is 0
    };
    for (const auto& s : steps) {
        Hand(s.tokens);
        EXPECT_EQ(window.panes[kPaneGames], s.games) << s.tokens;
        EXPECT_EQ(window.panes[kPaneBest], s.best) << s.tokens;
        EXPECT_EQ(window.panes[kPaneTokens], s.total) << s.tokens;
    }
}

// A balance misread once, as on a page caught mid-zoom, is never the baseline: the hand
// after it counts from the last believed balance. A jump that the next hand follows from
// is real (a refill) and becomes the baseline.
TEST_F(StatisticsTest, AMisreadBalanceIsNotBelievedButARealJumpIs) {
    Read(betting);
    struct Step {
        int32_t tokens;
        const char* total;
    } steps[] = {
        {995, "Tokens: -5"},    {25, "Tokens: -5"},      // misread
        {985, "Tokens: -15"},                            // two hands' losses from 995
        {50985, "Tokens: -15"}, {50980, "Tokens: -20"},  // a refill, then a loss from it
        {0, "Tokens: -20"},     {51975, "Tokens: 975"},  // unread, then a win of 1000
    };
    for (const auto& s : steps) {
        Hand(s.tokens);
        EXPECT_EQ(window.panes[kPaneTokens], s.total) << s.tokens;
    }
    EXPECT_EQ(window.panes[kPaneGames], "Games: 7");
    EXPECT_EQ(window.panes[kPaneBest], "Best: 995");
}

TEST_F(StatisticsTest, DarkButtonsSeenBehindAnotherWindowDoNotArm) {
    Read(betting);
    reader.inFront = false;
    Read(dealt);
    reader.tokens = 1100;
    Read(betting);
    EXPECT_EQ(window.panes[kPaneGames], "Games: 0");
}

TEST_F(StatisticsTest, ASplashOrOverlayBeforeTheBettingScreenIsNoHand) {
    reader.gameButtonsShown = false;
    Read(StateWith({}));                             // the portal's splash
    Read(StateWith({snapshot::kSlotReturnToGame}));  // an interstitial
    reader.gameButtonsShown = true;
    Read(betting);
    Read(dealt);
    Read(betting);
    reader.gameButtonsShown = false;
    Read(StateWith({snapshot::kSlotContinue}));
    reader.gameButtonsShown = true;
    Read(betting);
    EXPECT_EQ(window.panes[kPaneGames], "Games: 1");
}

TEST_F(StatisticsTest, LosingTheGameRereadsTheBaseline) {
    Read(betting);
    statistics.GameLost();
    reader.tokens = 5000;  // changed while nobody watched
    Read(dealt);
    reader.tokens = 4995;
    Read(betting);
    EXPECT_EQ(window.panes[kPaneTokens], "Tokens: -5");
}

TEST_F(StatisticsTest, NoGameLeavesThePanesAlone) {
    Read(StateWith({}));
    reader.located = false;
    Read(StateWith({}));
    for (const auto& pane : window.panes) {
        EXPECT_EQ(pane, "");
    }
}

}  // namespace
}  // namespace ventrolo::game
