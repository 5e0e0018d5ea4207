#include "game/play_controller.h"

#include "game/card_text.h"
#include "logic_fakes.h"
#include "worker_launchers.h"
#include "reader/layout.h"
#include "settings/settings.h"
#include "sim_desktop_fixture.h"

namespace ventrolo::game {
namespace {

using platform::MouseButton;
using platform::sim::InputKind;


class PlayControllerTest : public SimDesktopTest {
protected:
    void SetUp() override {
        ResetSnapshot();
        ResetEngineState();
        ResetPlay();
        settings::ResetLive();
        settings::Live().EditValue = settings::kBetCurrent;
        reader::ComputeLayout(270, 515);
        previousLauncher = SetWorkerLauncher(ImmediateLaunch);
        sim->PlaceCursor({400, 300});
    }
    void TearDown() override { SetWorkerLauncher(previousLauncher); }

    void Deal(const std::string& hand) {
        Snapshot().CardList = ReadCardsOf(hand);
        reader.state = StateWith({snapshot::kSlotDraw});
    }

    // Fires a timer the way the window's timer handler would, advancing the clock first.
    void Fire(int id) {
        sim->AdvanceClock(timers.Period(id));
        controller.OnTimer(id);
    }

    bool Running() const { return Snapshot().AutoPlayRunning; }

    WorkerLauncher previousLauncher = nullptr;
    Engine engine;
    ScriptedReader reader;
    RecordingDisplay display;
    RecordingWindow window;
    FakeTimers timers;
    PlayController controller{engine, reader, display, window, timers};
};

TEST_F(PlayControllerTest, AutoPlayWithoutTheGameChangesNothing) {
    reader.locateSucceeds = false;
    controller.ToggleAutoPlay();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(timers.armed.empty());
    EXPECT_TRUE(window.autoPlayStates.empty());
    EXPECT_EQ(sim->CursorPos(), (Point{400, 300}));
}

TEST_F(PlayControllerTest, SwitchingOnArmsThePlayTimersAndLiftsThePointer) {
    settings::Live().PlayTime = 1;
    reader.inFront = false;
    controller.ToggleAutoPlay();
    EXPECT_TRUE(Running());
    EXPECT_EQ(sim->CursorPos(), (Point{400, 275}));
    EXPECT_EQ(timers.armed, (std::map<int, uint32_t>{{kTimerAutoPlay, 500},
                                                      {kTimerPlayTimeOver, 7200000},
                                                      {kTimerPlayClock, 1000},
                                                      {kTimerKeepInFront, 500}}));
    EXPECT_EQ(reader.broughtToFront, 1);
    EXPECT_EQ(window.autoPlayStates, std::vector<bool>{true});

    controller.ToggleAutoPlay();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(timers.armed.empty());
    EXPECT_EQ(window.autoPlayStates, (std::vector<bool>{true, false}));
}

TEST_F(PlayControllerTest, AnUnknownPlayTimeLeavesTheLimitTimerAlone) {
    settings::Live().PlayTime = 9;
    timers.ArmTimer(kTimerPlayTimeOver, 1234);
    controller.ToggleAutoPlay();
    EXPECT_EQ(timers.Period(kTimerPlayTimeOver), 1234u);
}

TEST_F(PlayControllerTest, PlayingStepsAtTheChosenSpeedAndClicksTheEnginesAnswer) {
    settings::Live().PlaySpeed = 2;
    Deal("JC JD 2H 5S 9C");
    controller.ToggleAutoPlay();
    Fire(kTimerAutoPlay);
    ASSERT_EQ(reader.clicks.size(), 1u);
    EXPECT_EQ(reader.clicks[0], snapshot::ClickList{snapshot::ClickPointSlot});
    EXPECT_EQ(Snapshot().EngineClickPoint.load(), (Point{Snapshot().CardList[0].x,
                                                         Snapshot().CardList[0].y}));
    EXPECT_EQ(timers.Period(kTimerAutoPlay), 602u);
    EXPECT_TRUE(controller.StepReady());
}

TEST_F(PlayControllerTest, PlayTimeOverFinishesTheHandThenStopsAndRestoresPlayAgain) {
    settings::Live().PlayTime = 0;
    controller.ToggleAutoPlay();
    EXPECT_EQ(timers.Period(kTimerPlayTimeOver), 3600000u);
    Fire(kTimerPlayTimeOver);
    EXPECT_FALSE(settings::Live().AlwaysPlayAgain);
    EXPECT_FALSE(timers.IsArmed(kTimerPlayTimeOver));

    Deal("JC JD 2H 5S 9C");
    Fire(kTimerAutoPlay);
    EXPECT_TRUE(Running());  // the hand in progress goes on

    reader.state = StateWith({snapshot::kSlotDeal, snapshot::kSlotBetMax, snapshot::kSlotBetStep});
    reader.clicks.clear();
    Fire(kTimerAutoPlay);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(reader.clicks.empty());
    EXPECT_TRUE(settings::Live().AlwaysPlayAgain);
}

TEST_F(PlayControllerTest, WithoutPlayAgainTheBettingScreenStopsPlayAtOnce) {
    settings::Live().AlwaysPlayAgain = false;
    reader.state = StateWith({snapshot::kSlotDeal, snapshot::kSlotBetMax, snapshot::kSlotBetStep});
    controller.ToggleAutoPlay();
    Fire(kTimerAutoPlay);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(reader.clicks.empty());
    EXPECT_FALSE(settings::Live().AlwaysPlayAgain);
}

TEST_F(PlayControllerTest, PlayHintMakesOneClickWithoutMovingThePointer) {
    Deal("JC JD 2H 5S 9C");
    controller.PlayHint();
    EXPECT_TRUE(Running());
    EXPECT_TRUE(Snapshot().PlayHintMode);
    EXPECT_EQ(sim->CursorPos(), (Point{400, 300}));
    Fire(kTimerAutoPlay);
    EXPECT_EQ(reader.clicks.size(), 1u);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(Snapshot().PlayHintMode);
    EXPECT_FALSE(timers.IsArmed(kTimerAutoPlay));
}

TEST_F(PlayControllerTest, PlayHintWithNothingToClickGivesUpAfterThreeSeconds) {
    reader.state = StateWith({});
    controller.PlayHint();
    Fire(kTimerAutoPlay);  // 500 ms
    int ticks = 1;
    while (Running() && ticks < 20) {
        Fire(kTimerAutoPlay);  // 1204 ms each
        ++ticks;
    }
    EXPECT_FALSE(Running());
    EXPECT_EQ(ticks, 4);  // 500 + 3 x 1204 ms is the first tick past 3000 ms
    ASSERT_EQ(reader.clicks.size(), 4u);
    EXPECT_TRUE(reader.clicks[0].empty());
}

TEST_F(PlayControllerTest, PlayHintThatCannotStartLeavesNoHintModeBehind) {
    reader.locateSucceeds = false;
    controller.PlayHint();
    EXPECT_FALSE(Running());
    EXPECT_FALSE(Snapshot().PlayHintMode);
}

TEST_F(PlayControllerTest, HoldingTheButtonStillForThreeSecondsStopsPlay) {
    reader.state = StateWith({});
    controller.ToggleAutoPlay();
    Fire(kTimerAutoPlay);
    sim->HoldButton(MouseButton::Left, true);
    int ticks = 0;
    for (; ticks < 10 && Running(); ++ticks) {
        sim->PlaceCursor({400 + 5 * ticks, 275});  // moves of up to 15 pixels do not count
        Fire(kTimerAutoPlay);
    }
    EXPECT_FALSE(Running());
    EXPECT_EQ(ticks, 4);  // still since the first tick, 3 x 1204 ms later
}

TEST_F(PlayControllerTest, HoldingOnTheAutoPlayButtonOrMovingDoesNotStopPlay) {
    reader.state = StateWith({});
    controller.ToggleAutoPlay();
    Fire(kTimerAutoPlay);
    sim->HoldButton(MouseButton::Left, true);
    window.pointerOnAutoPlay = true;
    for (int i = 0; i < 5; ++i) {
        Fire(kTimerAutoPlay);
    }
    EXPECT_TRUE(Running());

    window.pointerOnAutoPlay = false;
    for (int i = 0; i < 5; ++i) {
        sim->PlaceCursor({100 + 40 * i, 100});
        Fire(kTimerAutoPlay);
    }
    EXPECT_TRUE(Running());
}

TEST_F(PlayControllerTest, TheGameIsBroughtBackThreeSecondsAfterItLostTheFront) {
    controller.ToggleAutoPlay();
    reader.inFront = false;
    Fire(kTimerKeepInFront);
    EXPECT_EQ(timers.Period(kTimerKeepInFront), 3000u);
    EXPECT_EQ(reader.broughtToFront, 0);

    sim->HoldButton(MouseButton::Left, true);
    Fire(kTimerKeepInFront);
    EXPECT_EQ(reader.broughtToFront, 0);  // not while the user holds the button
    sim->HoldButton(MouseButton::Left, false);
    Fire(kTimerKeepInFront);
    EXPECT_EQ(reader.broughtToFront, 1);
    EXPECT_EQ(timers.Period(kTimerKeepInFront), 500u);
}

TEST_F(PlayControllerTest, ShowHintWaitsForTheWorkerThenShowsTheMarker) {
    SetWorkerLauncher(DeferredLaunch);
    Deal("JC JD 2H 5S 9C");
    controller.ShowHint();
    EXPECT_TRUE(display.markers.empty());
    EXPECT_EQ(timers.Period(kTimerHintPoll), 20u);
    Fire(kTimerHintPoll);
    EXPECT_TRUE(timers.IsArmed(kTimerHintPoll));  // still thinking
    pendingWorker();
    Fire(kTimerHintPoll);
    EXPECT_FALSE(timers.IsArmed(kTimerHintPoll));
    EXPECT_EQ(display.markers, std::vector<snapshot::ClickList>{{snapshot::ClickPointSlot}});
}

TEST_F(PlayControllerTest, StoppingWhileTheWorkerThinksClicksNothingAfterwards) {
    SetWorkerLauncher(DeferredLaunch);
    Deal("JC JD 2H 5S 9C");
    controller.ToggleAutoPlay();
    Fire(kTimerAutoPlay);
    EXPECT_FALSE(controller.StepReady());
    EXPECT_TRUE(timers.IsArmed(kTimerStepPoll));

    controller.ToggleAutoPlay();
    controller.ShowHint();
    controller.PlayHint();
    EXPECT_FALSE(Running());  // both ignored until the step is done
    EXPECT_EQ(display.texts.size(), 1u);

    pendingWorker();
    Fire(kTimerStepPoll);
    EXPECT_TRUE(controller.StepReady());
    EXPECT_TRUE(reader.clicks.empty());
    EXPECT_FALSE(timers.IsArmed(kTimerAutoPlay));
}

// What the assistant cannot see it does not play: a game a window hides, or a dealt hand
// with a card it could not read. It waits and plays on once the screen is clear.
TEST_F(PlayControllerTest, AHiddenOrUnreadableHandIsNotPlayedUntilItClears) {
    struct Case {
        const char* what;
        void (*hide)(ScriptedReader&);
        void (*clear)(ScriptedReader&);
        HoldBack reason;
    } cases[] = {
        {"covered", [](ScriptedReader& r) { r.covered = true; },
         [](ScriptedReader& r) { r.covered = false; }, HoldBack::Covered},
        {"a rank unread", [](ScriptedReader&) { Snapshot().CardList[2].rank = 0; },
         [](ScriptedReader&) { Snapshot().CardList[2].rank = 2; }, HoldBack::CardsUnreadable},
        {"a suit unread", [](ScriptedReader&) { Snapshot().CardList[4].suit = 0; },
         [](ScriptedReader&) { Snapshot().CardList[4].suit = snapshot::SuitClubs; },
         HoldBack::CardsUnreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetEngineState();
        reader.clicks.clear();
        Deal("JC JD 2H 5S 9C");
        c.hide(reader);
        controller.ToggleAutoPlay();
        for (int tick = 0; tick < 3; ++tick) {
            Fire(kTimerAutoPlay);
        }
        EXPECT_TRUE(reader.clicks.empty());
        EXPECT_EQ(controller.HeldBack(), c.reason);
        EXPECT_TRUE(Running());

        c.clear(reader);
        Fire(kTimerAutoPlay);
        EXPECT_EQ(reader.clicks, std::vector<snapshot::ClickList>{{snapshot::ClickPointSlot}});
        EXPECT_EQ(controller.HeldBack(), HoldBack::None);
        controller.ToggleAutoPlay();
    }
}

TEST_F(PlayControllerTest, AnAnswerForAGameCoveredMeanwhileIsNotClicked) {
    SetWorkerLauncher(DeferredLaunch);
    Deal("JC JD 2H 5S 9C");
    controller.ToggleAutoPlay();
    Fire(kTimerAutoPlay);
    ASSERT_TRUE(timers.IsArmed(kTimerStepPoll));
    reader.covered = true;
    pendingWorker();
    Fire(kTimerStepPoll);
    EXPECT_TRUE(reader.clicks.empty());
    EXPECT_EQ(controller.HeldBack(), HoldBack::Covered);

    reader.covered = false;
    Fire(kTimerAutoPlay);
    EXPECT_EQ(reader.clicks, std::vector<snapshot::ClickList>{{snapshot::ClickPointSlot}});
}

TEST_F(PlayControllerTest, HintsOnAnUnreadableOrCoveredHandMarkAndClickNothing) {
    Deal("JC JD 2H 5S 9C");
    Snapshot().CardList[0].rank = 0;
    controller.ShowHint();
    EXPECT_EQ(display.markers, std::vector<snapshot::ClickList>{{}});
    EXPECT_TRUE(EngineState().AnalysedSnapshot.empty()) << "the strategy was asked";

    Snapshot().CardList[0].rank = 11;
    reader.covered = true;
    controller.PlayHint();
    for (int tick = 0; tick < 10 && Running(); ++tick) {
        Fire(kTimerAutoPlay);
    }
    EXPECT_FALSE(Running()) << "a Play Hint on a covered game gives up as one with nothing to do";
    EXPECT_TRUE(reader.clicks.empty());
}

TEST_F(PlayControllerTest, AGoneWindowStopsPlayAtTheNextTick) {
    controller.ToggleAutoPlay();
    reader.hasWindow = false;
    reader.locateSucceeds = false;
    Fire(kTimerAutoPlay);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(timers.IsArmed(kTimerAutoPlay));
}

}  // namespace
}  // namespace ventrolo::game
