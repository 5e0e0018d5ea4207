#include "game/monitor.h"

#include "game_logic_fixture.h"
#include "scripted_sharing.h"

namespace ventrolo::game {
namespace {

class MonitorTest : public GameLogicTest {
  protected:
    void SetUp() override {
        immediateWorker = false;
        monitor.Start();
    }

    void Fire(int id) {
        sim->AdvanceClock(timers.Period(id));
        monitor.OnTimer(id);
    }
};

TEST_F(MonitorTest, StatusSaysWhatIsMissing) {
    EXPECT_EQ(timers.Period(kTimerMonitor), 500u);
    reader.located = false;
    reader.locateSucceeds = false;
    reader.hasWindow = false;
    Fire(kTimerMonitor);
    EXPECT_EQ(window.panes[kPaneStatus], "Game Not Found");
    EXPECT_EQ(timers.Period(kTimerMonitor), 500u);

    reader.hasWindow = true;
    reader.zoomResetPending = true;
    Fire(kTimerMonitor);
    EXPECT_EQ(window.panes[kPaneStatus], "searching for game area");
    reader.zoomAdvised = true;
    Fire(kTimerMonitor);
    EXPECT_EQ(window.panes[kPaneStatus], "Page zoom not 100 %? Press Ctrl+0");
    reader.zoomAdvised = false;
    reader.zoomResetPending = false;
    Fire(kTimerMonitor);
    EXPECT_EQ(window.panes[kPaneStatus], "Searching for game area");
    reader.unreadablePercent = 250;
    Fire(kTimerMonitor);
    EXPECT_EQ(window.panes[kPaneStatus], "Game at 250 %: too large");
    EXPECT_TRUE(display.texts.empty());
}

// On a desktop that shows the screen only while it is shared, a missing picture is the
// reason no game is found, and the user can act on it.
TEST_F(MonitorTest, WithoutASharedPictureTheStatusSaysSo) {
    ScriptedSharing sharing;
    Monitor shared{Parts(), play, &sharing};
    shared.Start();
    const auto tick = [&] {
        sim->AdvanceClock(kMonitorMs);
        shared.OnTimer(kTimerMonitor);
        return window.panes[kPaneStatus];
    };
    reader.located = false;
    reader.locateSucceeds = false;
    reader.hasWindow = false;
    for (const char* why : {"Screen not shared", "Waiting for picture", "Sharing paused"}) {
        sharing.whyNoPicture = why;
        EXPECT_EQ(tick(), why);
    }

    // A picture without the game, or the game found: the reader's reasons, whatever the
    // sharing's sentence says.
    sharing.whyNoPicture.clear();
    sharing.status = "A shared window can be read but not clicked: share the whole screen.";
    EXPECT_EQ(tick(), "Game Not Found");
    reader.locateSucceeds = true;
    reader.state = StateWith({snapshot::kSlotDraw});
    reader.cards = ReadCardsOf("JC JD 2H 5S 9C");
    EXPECT_EQ(tick(), "Thinking...");
    EXPECT_EQ(sharing.starts, 0) << "only the user starts a sharing";
}

// A sharing that may be read but not clicked (no remote control, or a window shared) counts
// as covered for play alone: the hand is advised, the status says what would let it be
// played, and automatic play clicks nothing and says the same. A real cover gets no advice.
TEST_F(MonitorTest, ASharingThatMayNotBeClickedIsAdvisedAndSaysWhatToDo) {
    immediateWorker = true;
    ScriptedSharing sharing;
    sharing.whyNoPlay = "Allow control: share again";
    Monitor shared{Parts(), play, &sharing};
    shared.Start();
    const auto tick = [&] {
        sim->AdvanceClock(kMonitorMs);
        play.OnTimer(kTimerAutoPlay);
        shared.OnTimer(kTimerMonitor);
        return window.panes[kPaneStatus];
    };
    Deal("JC JD 2H 5S 9C");
    reader.covered = true;
    EXPECT_EQ(tick(), "Allow control: share again");
    EXPECT_EQ(display.markers.back(), snapshot::ClickList{snapshot::ClickPointSlot});

    reader.cards[3].suit = 0;
    EXPECT_EQ(tick(), "Cards not readable");
    EXPECT_EQ(display.markers.back(), snapshot::ClickList{});
    reader.cards[3].suit = snapshot::SuitSpades;

    play.ToggleAutoPlay();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tick(), "Allow control: share again");
    }
    EXPECT_TRUE(reader.clicked.empty());
    play.ToggleAutoPlay();

    sharing.whyNoPlay.clear();
    EXPECT_EQ(tick(), "Game covered");
    EXPECT_EQ(display.markers.back(), snapshot::ClickList{});
}

TEST_F(MonitorTest, LocatedGameIsReadAndHintedWhileThinkingShows) {
    reader.state = StateWith({snapshot::kSlotDraw});
    reader.cards = ReadCardsOf("JC JD 2H 5S 9C");
    Fire(kTimerMonitor);
    EXPECT_EQ(display.texts, std::vector<snapshot::StateString>{reader.state});
    EXPECT_EQ(display.markers, std::vector<snapshot::ClickList>{{}});
    EXPECT_EQ(window.panes[kPaneStatus], "Thinking...");
    worker.Finish();
    Fire(kTimerMonitor);
    EXPECT_EQ(window.panes[kPaneStatus], "Monitoring game...");
    EXPECT_EQ(display.markers.back(), snapshot::ClickList{snapshot::ClickPointSlot});
}

TEST_F(MonitorTest, WithoutAlwaysHintTheEngineIsNotAsked) {
    settings.AlwaysHint = false;
    reader.state = StateWith({snapshot::kSlotDraw});
    Fire(kTimerMonitor);
    EXPECT_EQ(display.texts.size(), 1u);
    EXPECT_TRUE(display.markers.empty());
    EXPECT_FALSE(engine.Busy());
    EXPECT_EQ(worker.launches, 0);
}

TEST_F(MonitorTest, WhilePlayingNothingIsReadHere) {
    play.ToggleAutoPlay();
    Fire(kTimerMonitor);
    EXPECT_EQ(reader.reads, 0);
    EXPECT_EQ(window.panes[kPaneStatus], "Playing...");
}

TEST_F(MonitorTest, StatusSaysWhyTheHandIsLeftAlone) {
    reader.state = StateWith({snapshot::kSlotDraw});
    reader.cards = ReadCardsOf("JC JD 2H 5S 9C");
    reader.cards[3].suit = 0;
    Fire(kTimerMonitor);
    EXPECT_EQ(window.panes[kPaneStatus], "Cards not readable");
    EXPECT_EQ(display.markers, std::vector<snapshot::ClickList>{{}});
    EXPECT_FALSE(engine.Busy());

    reader.cards[3].suit = snapshot::SuitSpades;
    reader.covered = true;
    Fire(kTimerMonitor);
    EXPECT_EQ(window.panes[kPaneStatus], "Game covered");

    // While playing, the last step's reason shows.
    play.ToggleAutoPlay();
    sim->AdvanceClock(500);
    play.OnTimer(kTimerAutoPlay);
    Fire(kTimerMonitor);
    EXPECT_EQ(window.panes[kPaneStatus], "Game covered");
    reader.covered = false;
    sim->AdvanceClock(1204);
    play.OnTimer(kTimerAutoPlay);
    Fire(kTimerMonitor);
    EXPECT_EQ(window.panes[kPaneStatus], "Thinking...") << "the next step did not play on";
}

// While automatic play cannot click, the status says why, whatever the reason; never
// "Playing...".
TEST_F(MonitorTest, WhilePlayingTheStatusSaysWhyNothingIsClicked) {
    struct Case {
        const char* status;
        void (*set)(ScriptedReader&);
    } cases[] = {
        {"Preparing browser window",
         [](ScriptedReader& r) {
             r.located = r.locateSucceeds = false;
             r.zoomResetPending = true;
         }},
        {"Searching for game area",
         [](ScriptedReader& r) { r.located = r.locateSucceeds = false; }},
        {"Searching for game area",
         [](ScriptedReader& r) {
             r.state = StateWith({});  // a splash: neither buttons nor cards
             r.cards.clear();
         }},
        {"Preparing browser window", [](ScriptedReader& r) { r.windowJustChanged = true; }},
        {"Page zoom not 100 %? Press Ctrl+0", [](ScriptedReader& r) { r.zoomAdvised = true; }},
        {"Page zoom not 100 %? Press Ctrl+0",
         [](ScriptedReader& r) {
             r.located = r.locateSucceeds = false;
             r.zoomAdvised = true;
         }},
        {"Game covered", [](ScriptedReader& r) { r.covered = true; }},
        {"Cards not readable", [](ScriptedReader& r) { r.cards[1].rank = 0; }},
    };
    immediateWorker = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        reader = ScriptedReader{};
        reader.state = StateWith({snapshot::kSlotDraw});
        reader.cards = ReadCardsOf("JC JD 2H 5S 9C");
        c.set(reader);
        play.ToggleAutoPlay();
        ASSERT_TRUE(Running());
        sim->AdvanceClock(500);
        play.OnTimer(kTimerAutoPlay);
        Fire(kTimerMonitor);
        EXPECT_EQ(window.panes[kPaneStatus], c.status);
        EXPECT_TRUE(reader.clicked.empty());
        play.ToggleAutoPlay();
    }
}

// While the user's hands are busy the status says so; where the desktop hides the pointer,
// it says that a hand on the mouse is not seen.
TEST_F(MonitorTest, WhilePlayingTheStatusSaysTheMouseIsInUseOrNotWatched) {
    immediateWorker = true;
    reader.state = StateWith({snapshot::kSlotDraw});
    reader.cards = ReadCardsOf("JC JD 2H 5S 9C");
    const auto step = [&] {
        sim->AdvanceClock(500);
        play.OnTimer(kTimerAutoPlay);
        Fire(kTimerMonitor);
    };
    play.ToggleAutoPlay();
    sim->PlaceCursor({10, 10});
    step();
    EXPECT_EQ(window.panes[kPaneStatus], "Waiting: mouse in use");
    sim->AdvanceClock(capture::kUserQuietMs);
    sim->UserPresses(true);
    step();
    EXPECT_EQ(window.panes[kPaneStatus], "Waiting: keys in use");
    EXPECT_TRUE(reader.clicked.empty());
    play.ToggleAutoPlay();

    sim->HidePointer();
    sim->AdvanceClock(capture::kUserQuietMs);
    play.ToggleAutoPlay();
    sim->PlaceCursor({20, 20});  // unseen
    step();
    EXPECT_EQ(window.panes[kPaneStatus], "Playing, mouse not watched");
    EXPECT_EQ(reader.clicked.size(), 1u);
}

TEST_F(MonitorTest, WhilePlayingAPageThatDoesNotAnswerIsToldAndThenPlayedOn) {
    immediateWorker = true;
    reader.state = StateWith({snapshot::kSlotDraw});
    reader.cards = ReadCardsOf("JC JD 2H 5S 9C");
    play.ToggleAutoPlay();
    sim->AdvanceClock(500);
    play.OnTimer(kTimerAutoPlay);
    ASSERT_EQ(reader.clicked.size(), 1u);
    reader.cards[0].held = false;  // the page sleeps
    Fire(kTimerMonitor);
    EXPECT_EQ(window.panes[kPaneStatus], "Playing...") << "a click takes a moment";

    sim->AdvanceClock(kAnswerBoundMs);
    play.OnTimer(kTimerAutoPlay);
    Fire(kTimerMonitor);
    EXPECT_EQ(window.panes[kPaneStatus], "Game not answering");

    reader.cards[0].held = true;  // it wakes
    sim->AdvanceClock(1204);
    play.OnTimer(kTimerAutoPlay);
    Fire(kTimerMonitor);
    EXPECT_EQ(window.panes[kPaneStatus], "Playing...");
    EXPECT_EQ(reader.clicked.size(), 2u);
}

// A Play Hint's click is answered while nobody plays as well, so the next Play Hint on
// the changed screen clicks.
TEST_F(MonitorTest, AHintsClickIsAnsweredWhileMonitoring) {
    immediateWorker = true;
    reader.state = StateWith({snapshot::kSlotDraw});
    reader.cards = ReadCardsOf("JC JD 2H 5S 9C");
    play.PlayHint();
    sim->AdvanceClock(500);
    play.OnTimer(kTimerAutoPlay);
    ASSERT_EQ(reader.clicked.size(), 1u);
    ASSERT_FALSE(Running());
    EXPECT_TRUE(clickInFlight.Pending());
    Fire(kTimerMonitor);
    EXPECT_FALSE(clickInFlight.Pending());
}

TEST_F(MonitorTest, BugReportWindowPausesTheTick) {
    window.bugReportOpen = true;
    reader.located = false;
    reader.hasWindow = false;
    Fire(kTimerMonitor);
    EXPECT_EQ(reader.locates, 0);
    EXPECT_EQ(window.panes[kPaneStatus], "");
    EXPECT_TRUE(timers.IsArmed(kTimerMonitor));
}

TEST_F(MonitorTest, PlayClockShowsOnlyAfterTheFirstMinute) {
    play.ToggleAutoPlay();
    Fire(kTimerPlayClock);
    EXPECT_EQ(window.panes[kPaneClock], "");
    sim->AdvanceClock(60000 - 1000);
    monitor.OnTimer(kTimerClockEnable);
    EXPECT_FALSE(timers.IsArmed(kTimerClockEnable));
    Fire(kTimerPlayClock);
    EXPECT_EQ(window.panes[kPaneClock], "00:01:01");
}

TEST(PlayClock, FormatsHoursMinutesSecondsAndWrapsAfterADay) {
    EXPECT_EQ(FormatPlayClock(0), "00:00:00");
    EXPECT_EQ(FormatPlayClock(3723999), "01:02:03");
    EXPECT_EQ(FormatPlayClock(25 * 3600000u + 5000), "01:00:05");
}

}  // namespace
}  // namespace ventrolo::game
