#include "game/play_controller.h"

#include <functional>
#include <string>

#include "game_logic_fixture.h"

namespace ventrolo::game {
namespace {

using platform::MouseButton;
using platform::sim::InputKind;

class PlayControllerTest : public GameLogicTest {
  protected:
    // Fires a timer the way the window's timer handler would, advancing the clock first.
    void Fire(int id) {
        sim->AdvanceClock(timers.Period(id));
        play.OnTimer(id);
    }

    // Asked once and refused: no second ask, no click and the status says what to do,
    // until the user clicks the game.
    void ExpectToWaitForTheUsersClick() {
        EXPECT_EQ(reader.broughtToFront, 1);
        for (int i = 0; i < 8; ++i) {
            Fire(kTimerKeepInFront);
            Fire(kTimerAutoPlay);
        }
        EXPECT_EQ(reader.broughtToFront, 1);
        EXPECT_EQ(play.HeldBack(), HoldBack::NotInFront);
        EXPECT_EQ(HoldBackText(play.HeldBack()), "Click the game to resume");
        EXPECT_TRUE(reader.clicked.empty());

        reader.inFront = true;
        Fire(kTimerKeepInFront);
        Fire(kTimerAutoPlay);
        EXPECT_EQ(play.HeldBack(), HoldBack::None);
        EXPECT_EQ(Aims(), std::vector<Point>{CardPoint(0)});
    }
};

TEST_F(PlayControllerTest, AutoPlayWithoutTheGameChangesNothing) {
    reader.locateSucceeds = false;
    reader.hasWindow = false;
    play.ToggleAutoPlay();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(timers.armed.empty());
    EXPECT_TRUE(window.autoPlayStates.empty());
    EXPECT_EQ(sim->CursorPos(), (Point{400, 300}));
}

TEST_F(PlayControllerTest, SwitchingOnArmsThePlayTimersAndLiftsThePointer) {
    settings.PlayTime = 1;
    reader.inFront = false;
    play.ToggleAutoPlay();
    EXPECT_TRUE(Running());
    EXPECT_EQ(sim->CursorPos(), (Point{400, 275}));
    EXPECT_EQ(timers.armed, (std::map<int, uint32_t>{{kTimerAutoPlay, 500},
                                                     {kTimerPlayTimeOver, 7200000},
                                                     {kTimerPlayClock, 1000},
                                                     {kTimerKeepInFront, 500}}));
    EXPECT_EQ(reader.broughtToFront, 1);
    EXPECT_EQ(window.autoPlayStates, std::vector<bool>{true});

    play.ToggleAutoPlay();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(timers.armed.empty());
    EXPECT_EQ(window.autoPlayStates, (std::vector<bool>{true, false}));
}

TEST_F(PlayControllerTest, AnUnknownPlayTimeLeavesTheLimitTimerAlone) {
    settings.PlayTime = 9;
    timers.ArmTimer(kTimerPlayTimeOver, 1234);
    play.ToggleAutoPlay();
    EXPECT_EQ(timers.Period(kTimerPlayTimeOver), 1234u);
}

TEST_F(PlayControllerTest, PlayingStepsAtTheChosenSpeedAndClicksTheEnginesAnswer) {
    settings.PlaySpeed = 2;
    Deal("JC JD 2H 5S 9C");
    play.ToggleAutoPlay();
    Fire(kTimerAutoPlay);
    EXPECT_EQ(Aims(), std::vector<Point>{CardPoint(0)});
    EXPECT_EQ(engine.ClickPoint(), CardPoint(0));
    EXPECT_EQ(timers.Period(kTimerAutoPlay), 602u);
    EXPECT_TRUE(play.StepReady());
}

TEST_F(PlayControllerTest, PlayTimeOverFinishesTheHandThenStopsAndRestoresPlayAgain) {
    settings.PlayTime = 0;
    play.ToggleAutoPlay();
    EXPECT_EQ(timers.Period(kTimerPlayTimeOver), 3600000u);
    Fire(kTimerPlayTimeOver);
    EXPECT_FALSE(settings.AlwaysPlayAgain);
    EXPECT_FALSE(timers.IsArmed(kTimerPlayTimeOver));

    Deal("JC JD 2H 5S 9C");
    Fire(kTimerAutoPlay);
    EXPECT_TRUE(Running());  // the hand in progress goes on

    reader.state = StateWith({snapshot::kSlotDeal, snapshot::kSlotBetMax, snapshot::kSlotBetStep});
    reader.clicked.clear();
    Fire(kTimerAutoPlay);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(reader.clicked.empty());
    EXPECT_TRUE(settings.AlwaysPlayAgain);
}

TEST_F(PlayControllerTest, WithoutPlayAgainTheBettingScreenStopsPlayAtOnce) {
    settings.AlwaysPlayAgain = false;
    reader.state = StateWith({snapshot::kSlotDeal, snapshot::kSlotBetMax, snapshot::kSlotBetStep});
    play.ToggleAutoPlay();
    Fire(kTimerAutoPlay);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(reader.clicked.empty());
    EXPECT_FALSE(settings.AlwaysPlayAgain);
}

TEST_F(PlayControllerTest, PlayHintMakesOneClickWithoutMovingThePointer) {
    Deal("JC JD 2H 5S 9C");
    play.PlayHint();
    EXPECT_TRUE(Running());
    EXPECT_TRUE(play.PlayHintMode());
    EXPECT_EQ(sim->CursorPos(), (Point{400, 300}));
    Fire(kTimerAutoPlay);
    EXPECT_EQ(reader.clicked.size(), 1u);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(play.PlayHintMode());
    EXPECT_FALSE(timers.IsArmed(kTimerAutoPlay));
}

TEST_F(PlayControllerTest, PlayHintWithNothingToClickGivesUpAfterThreeSeconds) {
    reader.state = StateWith({});
    play.PlayHint();
    Fire(kTimerAutoPlay);  // 500 ms
    int ticks = 1;
    while (Running() && ticks < 20) {
        Fire(kTimerAutoPlay);  // 1204 ms each
        ++ticks;
    }
    EXPECT_FALSE(Running());
    EXPECT_EQ(ticks, 4);  // 500 + 3 x 1204 ms is the first tick past 3000 ms
    EXPECT_TRUE(reader.clicked.empty());
}

TEST_F(PlayControllerTest, PlayHintThatCannotStartLeavesNoHintModeBehind) {
    reader.locateSucceeds = false;
    play.PlayHint();
    EXPECT_FALSE(Running());
    EXPECT_FALSE(play.PlayHintMode());
}

TEST_F(PlayControllerTest, HoldingTheButtonStillForThreeSecondsStopsPlay) {
    reader.state = StateWith({});
    play.ToggleAutoPlay();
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
    play.ToggleAutoPlay();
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
    play.ToggleAutoPlay();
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

// A user at work in another program is not pulled out of it mid-movement or mid-typing:
// the game comes back to the front once the hands have rested a second.
TEST_F(PlayControllerTest, TheGameComesBackToTheFrontOnlyOnceTheUsersHandsRest) {
    struct Case {
        const char* what;
        std::function<void(int)> use;
    } cases[] = {
        {"moving the pointer",
         [&](int i) {
             sim->PlaceCursor({100 + i, 100});
         }},
        {"typing", [&](int) { sim->UserPresses(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reader.broughtToFront = 0;
        reader.inFront = true;
        play.ToggleAutoPlay();
        reader.inFront = false;  // the user clicked into another program
        for (int i = 0; i < 20; ++i) {
            sim->AdvanceClock(timers.Period(kTimerKeepInFront));
            c.use(i);
            play.OnTimer(kTimerKeepInFront);
        }
        EXPECT_EQ(reader.broughtToFront, 0);
        EXPECT_TRUE(timers.IsArmed(kTimerKeepInFront));
        int checks = 0;
        while (reader.broughtToFront == 0 && checks < 10) {
            Fire(kTimerKeepInFront);
            ++checks;
        }
        EXPECT_EQ(reader.broughtToFront, 1);
        EXPECT_LE(checks, 2) << "not back within a second of the rest";
        play.ToggleAutoPlay();
    }
}

// Windows' foreground lock: asking again only flashes the taskbar, so play waits for the
// user to click the game, whether the refusal came at the start or after the user left.
TEST_F(PlayControllerTest, AGameKeptFromTheFrontAtTheStartWaitsForTheUsersClick) {
    Deal("JC JD 2H 5S 9C");
    reader.frontRefused = true;
    reader.inFront = false;
    play.ToggleAutoPlay();
    ExpectToWaitForTheUsersClick();
}

TEST_F(PlayControllerTest, AGameKeptFromTheFrontAfterTheUserLeftWaitsForTheUsersClick) {
    Deal("JC JD 2H 5S 9C");
    play.ToggleAutoPlay();
    reader.frontRefused = true;
    reader.inFront = false;
    Fire(kTimerKeepInFront);
    Fire(kTimerKeepInFront);
    ExpectToWaitForTheUsersClick();
}

TEST_F(PlayControllerTest, ShowHintWaitsForTheWorkerThenShowsTheMarker) {
    immediateWorker = false;
    Deal("JC JD 2H 5S 9C");
    play.ShowHint();
    EXPECT_TRUE(display.markers.empty());
    EXPECT_EQ(timers.Period(kTimerHintPoll), 20u);
    Fire(kTimerHintPoll);
    EXPECT_TRUE(timers.IsArmed(kTimerHintPoll));  // still thinking
    worker.Finish();
    Fire(kTimerHintPoll);
    EXPECT_FALSE(timers.IsArmed(kTimerHintPoll));
    EXPECT_EQ(display.markers, std::vector<snapshot::ClickList>{{snapshot::ClickPointSlot}});
}

// A hand on the mouse or the keys holds play back, AutoPlay and Play Hint alike, however
// long it stays busy; once it has rested a second play goes on by itself.
TEST_F(PlayControllerTest, AHandOnTheMouseOrKeysHoldsPlayBackUntilItRests) {
    struct Case {
        const char* what;
        std::function<void(int)> use;
        HoldBack reason;
    } cases[] = {
        {"moving the pointer",
         [&](int i) {
             sim->PlaceCursor({100 + i, 100});
         },
         HoldBack::MouseInUse},
        {"turning the wheel", [&](int) { sim->UserPresses(false); }, HoldBack::MouseInUse},
        {"typing", [&](int) { sim->UserPresses(true); }, HoldBack::KeysInUse},
    };
    settings.PlaySpeed = 1;
    user.Look();  // as the heartbeat does all along
    for (const Case& c : cases) {
        for (const bool hint : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (hint ? ", Play Hint" : ", AutoPlay"));
            reader.clicked.clear();
            clickInFlight = ClickInFlight{};  // the case before left its click answered
            Deal("JC JD 2H 5S 9C");
            hint ? play.PlayHint() : play.ToggleAutoPlay();
            // A Play Hint gives up after three seconds with nothing done.
            const int busyTicks = hint ? 2 : 30;
            for (int tick = 0; tick < busyTicks; ++tick) {
                c.use(tick);
                Fire(kTimerAutoPlay);
                ASSERT_EQ(play.HeldBack(), c.reason);
            }
            EXPECT_TRUE(reader.clicked.empty());
            EXPECT_TRUE(Running());

            int restTicks = 0;
            while (reader.clicked.empty() && restTicks < 10) {
                ASSERT_TRUE(Running()) << "gave up after " << restTicks << " ticks at rest";
                Fire(kTimerAutoPlay);
                ++restTicks;
            }
            EXPECT_EQ(Aims(), std::vector<Point>{CardPoint(0)});
            EXPECT_GE(restTicks * 301, 1000 - 301) << "before the hand had rested";
            EXPECT_LE(restTicks * 301, 1000 + 301) << "long after the hand had rested";
            EXPECT_EQ(Running(), !hint);
            if (!hint) {
                play.ToggleAutoPlay();
            }
        }
    }
}

TEST_F(PlayControllerTest, StoppingWhileTheWorkerThinksClicksNothingAfterwards) {
    immediateWorker = false;
    Deal("JC JD 2H 5S 9C");
    play.ToggleAutoPlay();
    Fire(kTimerAutoPlay);
    EXPECT_FALSE(play.StepReady());
    EXPECT_TRUE(timers.IsArmed(kTimerStepPoll));

    play.ToggleAutoPlay();
    play.ShowHint();
    play.PlayHint();
    EXPECT_FALSE(Running());  // both ignored until the step is done
    EXPECT_EQ(display.texts.size(), 1u);

    worker.Finish();
    Fire(kTimerStepPoll);
    EXPECT_TRUE(play.StepReady());
    EXPECT_TRUE(reader.clicked.empty());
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
        {"a rank unread", [](ScriptedReader& r) { r.cards[2].rank = 0; },
         [](ScriptedReader& r) { r.cards[2].rank = 2; }, HoldBack::CardsUnreadable},
        {"a suit unread", [](ScriptedReader& r) { r.cards[4].suit = 0; },
         [](ScriptedReader& r) { r.cards[4].suit = snapshot::SuitClubs; },
         HoldBack::CardsUnreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reader.clicked.clear();
        Deal("JC JD 2H 5S 9C");
        c.hide(reader);
        play.ToggleAutoPlay();
        for (int tick = 0; tick < 3; ++tick) {
            Fire(kTimerAutoPlay);
        }
        EXPECT_TRUE(reader.clicked.empty());
        EXPECT_EQ(play.HeldBack(), c.reason);
        EXPECT_TRUE(Running());

        c.clear(reader);
        Fire(kTimerAutoPlay);
        EXPECT_EQ(Aims(), std::vector<Point>{CardPoint(0)});
        EXPECT_EQ(play.HeldBack(), HoldBack::None);
        play.ToggleAutoPlay();
    }
}

TEST_F(PlayControllerTest, AnAnswerForAGameCoveredMeanwhileIsNotClicked) {
    immediateWorker = false;
    Deal("JC JD 2H 5S 9C");
    play.ToggleAutoPlay();
    Fire(kTimerAutoPlay);
    ASSERT_TRUE(timers.IsArmed(kTimerStepPoll));
    reader.covered = true;
    worker.Finish();
    Fire(kTimerStepPoll);
    EXPECT_TRUE(reader.clicked.empty());
    EXPECT_EQ(play.HeldBack(), HoldBack::Covered);

    reader.covered = false;
    Fire(kTimerAutoPlay);
    EXPECT_EQ(Aims(), std::vector<Point>{CardPoint(0)});
}

TEST_F(PlayControllerTest, HintsOnAnUnreadableOrCoveredHandMarkAndClickNothing) {
    Deal("JC JD 2H 5S 9C");
    reader.cards[0].rank = 0;
    immediateWorker = false;
    play.ShowHint();
    EXPECT_EQ(display.markers, std::vector<snapshot::ClickList>{{}});
    EXPECT_EQ(worker.launches, 0) << "the strategy was asked";
    immediateWorker = true;

    reader.cards[0].rank = 11;
    reader.covered = true;
    play.PlayHint();
    for (int tick = 0; tick < 10 && Running(); ++tick) {
        Fire(kTimerAutoPlay);
    }
    EXPECT_FALSE(Running()) << "a Play Hint on a covered game gives up as one with nothing to do";
    EXPECT_TRUE(reader.clicked.empty());
}

// What may be pressed while play runs: one entry a step, the engine's point as a square
// around it.
class ClickElementsTest : public PlayControllerTest {
  protected:
    void SetUp() override {
        reader.state =
            StateWith({snapshot::kSlotDeal, snapshot::kSlotBetMax, snapshot::kSlotBetStep});
        engine.NextClicks(reader.GetState(), settings);  // bet max: its point is the middle
        ASSERT_EQ(engine.ClickPoint(), Betting().places.ClickPointMiddle);
        play.ToggleAutoPlay();
    }

    snapshot::Reading Betting() { return reader.GetState(); }
};

TEST_F(ClickElementsTest, OneEntryIsClickedAndTheNextWaitsForTheScreensAnswer) {
    const snapshot::Reading before = Betting();
    EXPECT_TRUE(play.ClickElements({snapshot::ClickPointSlot, snapshot::kSlotBetStep}, before));
    const Point m = before.places.ClickPointMiddle;
    EXPECT_EQ(reader.clicked, (std::vector<Rect>{{m.x - 3, m.y - 3, m.x + 3, m.y + 3}}));

    play.ClickElements({snapshot::kSlotBetStep}, Betting());
    EXPECT_EQ(reader.clicked.size(), 1u) << "a second click before the first was answered";

    EXPECT_EQ(clickInFlight.Judge(Betting(), sim->TickCount()),
              ClickInFlight::Answer::Answered);  // the bet shows changed
    play.ClickElements({snapshot::kSlotBetStep}, Betting());
    ASSERT_EQ(reader.clicked.size(), 2u);
    EXPECT_EQ(reader.clicked[1], before.places.ElementRect[snapshot::kSlotBetStep]);
}

TEST_F(ClickElementsTest, NoNewGameIsStartedWithoutPlayAgainUnlessHinting) {
    settings.AlwaysPlayAgain = false;
    play.ClickElements({snapshot::kSlotBetMax}, Betting());
    play.ClickElements({snapshot::ClickPointSlot}, Betting());  // the middle button's point
    EXPECT_TRUE(reader.clicked.empty());

    play.ToggleAutoPlay();
    play.PlayHint();
    play.ClickElements({snapshot::kSlotBetMax}, Betting());
    EXPECT_EQ(reader.clicked.size(), 1u);
}

TEST_F(ClickElementsTest, NothingIsClickedWithoutPlayOrOnAGameOutOfSight) {
    reader.inFront = false;
    play.ClickElements({snapshot::kSlotDeal}, Betting());
    reader.inFront = true;
    reader.covered = true;
    play.ClickElements({snapshot::kSlotDeal}, Betting());
    reader.covered = false;
    sim->HoldButton(MouseButton::Left, true);
    play.ClickElements({snapshot::kSlotDeal}, Betting());
    sim->HoldButton(MouseButton::Left, false);
    play.ToggleAutoPlay();
    play.ClickElements({snapshot::kSlotDeal}, Betting());
    EXPECT_TRUE(reader.clicked.empty());
}

// A page that is busy or paused acts on every queued click later, in another state. So a
// click waits until the screen has answered the one before: no click while the page stays
// as it was, "Game not answering" once that takes too long, and play goes on by itself as
// soon as the screen changes.
TEST_F(PlayControllerTest, OneClickInFlightUntilThePageAnswers) {
    struct Case {
        const char* what;
        int silentTicks;  // ticks at speed 1 (301 ms) the page shows no change
        bool toldNotAnswering;
    } cases[] = {
        {"answered at once", 0, false},
        {"answered a tick late", 1, false},
        {"answered within the bound", 7, false},
        {"answered after the bound", 12, true},
        {"a long pause", 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.PlaySpeed = 1;
        reader.clicked.clear();
        Deal("2H 2C 5S 9D KC");  // the two deuces to hold, then the draw
        play.ToggleAutoPlay();
        Fire(kTimerAutoPlay);
        ASSERT_EQ(Aims(), std::vector<Point>{CardPoint(0)});

        // The page sleeps: the hold it was sent does not show yet.
        reader.cards[0].held = false;
        bool told = false;
        for (int tick = 0; tick < c.silentTicks; ++tick) {
            Fire(kTimerAutoPlay);
            told = told || play.HeldBack() == HoldBack::NotAnswering;
        }
        EXPECT_EQ(reader.clicked.size(), 1u) << "a click queued to a page that did not answer";
        EXPECT_EQ(told, c.toldNotAnswering);

        reader.cards[0].held = true;  // it wakes and shows the hold
        Fire(kTimerAutoPlay);
        EXPECT_EQ(Aims(), (std::vector<Point>{CardPoint(0), CardPoint(1)}));
        EXPECT_EQ(play.HeldBack(), HoldBack::None);
        play.ToggleAutoPlay();
    }
}

// A page that never shows anything for a click, or shows a blank screen meanwhile: the
// click is forgotten after a long while rather than holding play back for good; a blank
// screen is no answer.
TEST_F(PlayControllerTest, AClickNeverAnsweredIsForgottenAfterALongWhile) {
    settings.PlaySpeed = 10;  // 3010 ms a tick
    reader.answers = false;
    Deal("2H 2C 5S 9D KC");
    play.ToggleAutoPlay();
    Fire(kTimerAutoPlay);
    ASSERT_EQ(reader.clicked.size(), 1u);

    const snapshot::CardList cards = reader.cards;
    reader.cards.clear();
    reader.state = StateWith({});
    Fire(kTimerAutoPlay);  // a blank look
    reader.cards = cards;
    reader.state = StateWith({snapshot::kSlotDraw});
    int ticks = 1;
    while (reader.clicked.size() == 1 && ticks < 20) {
        Fire(kTimerAutoPlay);
        ++ticks;
    }
    EXPECT_EQ(ticks, 10) << "forgotten after 30 s: the tenth tick of 3010 ms";
    EXPECT_EQ(reader.clicked.size(), 2u);
}

// Pressed before the game shows (the window being sized, its zoom reset owed), AutoPlay
// waits, says why, and plays as soon as the game can be read.
TEST_F(PlayControllerTest, AutoPlayPressedEarlyPlaysOnceTheGameShows) {
    reader.locateSucceeds = false;
    reader.located = false;
    reader.zoomResetPending = true;
    reader.state = StateWith({});
    play.ToggleAutoPlay();
    ASSERT_TRUE(Running());
    Fire(kTimerAutoPlay);
    EXPECT_EQ(play.HeldBack(), HoldBack::Preparing);
    reader.zoomResetPending = false;
    Fire(kTimerAutoPlay);
    EXPECT_EQ(play.HeldBack(), HoldBack::Searching);

    reader.located = reader.locateSucceeds = true;
    reader.state = StateWith({snapshot::kSlotDeal, snapshot::kSlotBetMax, snapshot::kSlotBetStep});
    reader.windowJustChanged = true;  // this look sized the window
    Fire(kTimerAutoPlay);
    EXPECT_EQ(play.HeldBack(), HoldBack::Preparing);
    EXPECT_TRUE(reader.clicked.empty());

    reader.windowJustChanged = false;
    Fire(kTimerAutoPlay);
    EXPECT_EQ(reader.clicked.size(), 1u);
    EXPECT_TRUE(Running());
}

TEST_F(PlayControllerTest, AGoneWindowStopsPlayAtTheNextTick) {
    play.ToggleAutoPlay();
    reader.hasWindow = false;
    reader.locateSucceeds = false;
    Fire(kTimerAutoPlay);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(timers.IsArmed(kTimerAutoPlay));
}

}  // namespace
}  // namespace ventrolo::game
