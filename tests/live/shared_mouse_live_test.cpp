// Automatic play beside a user whose hand is on the mouse, on a virtual screen with the X11
// desktop: no click while the hand moves, none that the hand can misplace, the pointer
// left where the hand has it, and the game not pulled to the front while the user works in
// another program.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "assistant_live_fixture.h"
#include "game/ui_ports.h"
#include "user_hand.h"
#include "x_client.h"  // last: Xlib's macros break Qt's headers

#include <X11/keysym.h>

namespace ventrolo::live {
namespace {

using Clock = UserHand::Clock;

// The table's title shows a click a little after the click was sent.
constexpr int kTitleLagMs = 300;
// Bursts of 1.5 s with 3 s of rest, as a user working in another program.
constexpr HandPattern kBursts{.stepMs = 25, .burstMs = 1500, .restMs = 3000};
constexpr HandPattern kNoRest{.stepMs = 25, .burstMs = 0, .restMs = 0};
// A window the size of a browser, at (40, 30), and below it another program's window,
// which the user works in.
constexpr BrowserOptions kOrdinaryChromium{
    .browser = Browser::Chromium, .appWindow = false, .width = 1100, .height = 850};
constexpr Rect kOtherProgram{40, 960, 1000, 1400};

int Millis(Clock::duration d) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

class SharedMouseLive : public AssistantLive {
  protected:
    // Another program's window, below the browser, that counts the presses it receives.
    void OpenOtherProgram() {
        WindowDescription wanted;
        wanted.rect = kOtherProgram;
        wanted.title = "another program";
        wanted.events = ButtonPressMask;
        other = std::make_unique<TestWindow>(stage->Client(), wanted);
        ASSERT_TRUE(other->Show());
        const auto placed = stage->Desktop().WindowRect(other->Id());
        ASSERT_TRUE(placed);
        otherRect = *placed;
    }

    int PressesInOtherProgram() {
        int presses = 0;
        while (stage->Client().NextEvent(other->Id(), ButtonPress, 0)) {
            ++presses;
        }
        return presses;
    }

    // The user clicks into the other program.
    void ClickOtherProgram() {
        stage->Client().ClickAt(
            {(otherRect.left + otherRect.right) / 2, (otherRect.top + otherRect.bottom) / 2});
    }

    std::unique_ptr<TestWindow> other;
    Rect otherRect;
};

// The user works in another program below the browser in bursts of movement. Automatic
// play clicks only while the hand rests: no click misses, none reaches the other program,
// and the pointer is not taken from under the moving hand.
TEST_F(SharedMouseLive, PlaysTenHandsBesideAHandMovingInBursts) {
    ASSERT_NO_FATAL_FAILURE(Begin("seed=21&overlay=0", kOrdinaryChromium));
    ASSERT_NO_FATAL_FAILURE(OpenOtherProgram());
    UserHand hand(stage->DisplayName(), otherRect, kBursts);
    ASSERT_TRUE(hand.Moving());

    const Clock::time_point start = Clock::now();
    std::vector<Clock::time_point> clicksSeen;
    int clicks = Truth().clicks;
    window->AutoPlayButton()->click();
    PlayWatch watch(*stage, *window, 10);
    bool done = false;
    while (!done && Clock::now() - start < std::chrono::seconds(240)) {
        stage->Pump(20);
        done = watch.Look();
        if (watch.Run().end.clicks != clicks) {
            clicks = watch.Run().end.clicks;
            clicksSeen.push_back(Clock::now());
        }
    }
    const int seconds = Millis(Clock::now() - start) / 1000;
    hand.Stop();
    const PlayRun run = watch.Run();
    ASSERT_TRUE(done) << "10 hands not played within 240 s: " << watch.Standing();

    // How long after each burst play went on: the first click seen in the rest after it.
    std::vector<int> resumeMs;
    const auto bursts = hand.Bursts();
    for (size_t b = 0; b < bursts.size(); ++b) {
        const auto restEnd = b + 1 < bursts.size() ? bursts[b + 1].start : Clock::time_point::max();
        const auto next = std::ranges::find_if(
            clicksSeen, [&](Clock::time_point c) { return c > bursts[b].end && c < restEnd; });
        if (next != clicksSeen.end()) {
            resumeMs.push_back(Millis(*next - bursts[b].end));
        }
    }
    std::ranges::sort(resumeMs);
    const int medianResume = resumeMs.empty() ? -1 : resumeMs[resumeMs.size() / 2];
    std::printf(
        "bursts: %zu; hands %d in %d s; clicks %d; pointer taken %d times; play went on "
        "a median %d ms after a burst (%zu rests with a click)\n",
        bursts.size(), run.end.played - run.start.played, seconds,
        run.end.clicks - run.start.clicks, hand.Takes(), medianResume, resumeMs.size());
    RecordProperty("seconds", seconds);
    RecordProperty("takes", hand.Takes());
    RecordProperty("medianResumeMs", medianResume);

    EXPECT_EQ(run.end.played - run.start.played, 10);
    ExpectCountedAsTheTable(run);
    EXPECT_EQ(PressesInOtherProgram(), 0) << "a click reached the other program";
    EXPECT_LE(hand.Takes(), 3) << "the pointer was taken from under the hand";
}

// A hand that never rests for 20 s gets no click at all; once it rests, play goes on.
TEST_F(SharedMouseLive, NoClickWhileTheHandKeepsMovingAndPlayGoesOnAfter) {
    ASSERT_NO_FATAL_FAILURE(Begin("seed=22&overlay=0", kOrdinaryChromium));
    ASSERT_NO_FATAL_FAILURE(OpenOtherProgram());
    ASSERT_NO_FATAL_FAILURE(StartAutoPlay());
    {
        UserHand hand(stage->DisplayName(), otherRect, kNoRest);
        ASSERT_TRUE(hand.Moving());
        ASSERT_TRUE(stage->PumpUntil(
            [&] { return Pane(game::kPaneStatus) == "Waiting: mouse in use"; }, 3000))
            << Pane(game::kPaneStatus);
        stage->Pump(kTitleLagMs);  // a click sent before the hand moved may still show
        const int clicks = Truth().clicks;
        QElapsedTimer moving;
        moving.start();
        stage->PumpUntil([&] { return Truth().clicks != clicks || moving.elapsed() >= 20000; },
                         25000);
        EXPECT_EQ(Truth().clicks, clicks) << "clicked " << moving.elapsed() << " ms into the move";
        EXPECT_TRUE(Running());
        EXPECT_EQ(hand.Takes(), 0);
    }
    const int clicks = Truth().clicks;
    QElapsedTimer resting;
    resting.start();
    ASSERT_TRUE(stage->PumpUntil([&] { return Truth().clicks > clicks; }, kHandDeadlineMs))
        << "play did not go on once the hand rested; status " << Pane(game::kPaneStatus);
    std::printf("play went on %lld ms after the hand rested\n",
                static_cast<long long>(resting.elapsed()));
    EXPECT_EQ(Truth().misses, 0);
    EXPECT_EQ(PressesInOtherProgram(), 0);
}

// The user clicks into another program and works there with the mouse for 10 s: the game
// is not pulled back in front meanwhile; once the hand rests it is, and play goes on.
TEST_F(SharedMouseLive, TheGameComesBackToTheFrontOnlyOnceTheUserRests) {
    ASSERT_NO_FATAL_FAILURE(Begin("seed=23&overlay=0", kOrdinaryChromium));
    ASSERT_NO_FATAL_FAILURE(OpenOtherProgram());
    ASSERT_NO_FATAL_FAILURE(StartAutoPlay());
    auto& desktop = stage->Desktop();
    const platform::WindowId table = stage->TableWindow();
    ClickOtherProgram();
    ASSERT_TRUE(stage->PumpUntil([&] { return desktop.ForegroundWindow() == other->Id(); }, 5000));
    {
        UserHand hand(stage->DisplayName(), otherRect, kNoRest);
        ASSERT_TRUE(hand.Moving());
        bool pulled = false;
        stage->PumpUntil(
            [&] {
                pulled = pulled || desktop.ForegroundWindow() == table;
                return pulled;
            },
            10000);
        EXPECT_FALSE(pulled) << "the game was brought in front while the user worked";
        EXPECT_EQ(Pane(game::kPaneStatus), "Waiting: mouse in use");
    }
    const int clicks = Truth().clicks;
    QElapsedTimer resting;
    resting.start();
    EXPECT_TRUE(stage->PumpUntil([&] { return desktop.ForegroundWindow() == table; }, 2500))
        << "not back in front 2.5 s after the hand rested";
    std::printf("the game was back in front %lld ms after the hand rested\n",
                static_cast<long long>(resting.elapsed()));
    EXPECT_TRUE(stage->PumpUntil([&] { return Truth().clicks > clicks; }, kHandDeadlineMs))
        << "play did not go on";
    EXPECT_EQ(Truth().misses, 0);
    EXPECT_EQ(PressesInOtherProgram(), 1) << "only the user's own click";
}

// Keys the user types (into the browser here, as a zoom key would go) hold play back for the
// same quiet time; once they stop, play goes on.
TEST_F(SharedMouseLive, TypingHoldsPlayBackUntilTheKeysRest) {
    ASSERT_NO_FATAL_FAILURE(Begin("seed=24&overlay=0", kOrdinaryChromium));
    ASSERT_NO_FATAL_FAILURE(StartAutoPlay());
    auto typeFor = [&](int ms) {
        QElapsedTimer typing;
        typing.start();
        while (typing.elapsed() < ms) {
            stage->Client().PressKey(XK_Shift_L);
            stage->Pump(150);
        }
    };
    typeFor(1000);
    EXPECT_EQ(Pane(game::kPaneStatus), "Waiting: keys in use");
    const int clicks = Truth().clicks;
    typeFor(5000);
    EXPECT_EQ(Truth().clicks, clicks) << "clicked while the user typed";
    EXPECT_TRUE(Running());
    EXPECT_TRUE(stage->PumpUntil([&] { return Truth().clicks > clicks; }, kHandDeadlineMs))
        << "play did not go on once the keys rested; status " << Pane(game::kPaneStatus);
    EXPECT_EQ(Truth().misses, 0);
}

}  // namespace
}  // namespace ventrolo::live
