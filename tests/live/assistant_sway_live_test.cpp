// Automatic play in a sway session: the practice table in a browser that is a native
// Wayland client, read and clicked through the wlroots desktop by the assistant's real
// window.
// Hands with interstitials counted as the table counts them, a zoom key pressed mid-play,
// Firefox with AutoPlay pressed early, and the browser closed mid-hand.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <string>

#include "assistant_live_fixture.h"
#include "game/ui_ports.h"

namespace ventrolo::live {
namespace {

// A browser shows the new zoom within this of the key, on a busy machine too.
constexpr int kKeyTakenMs = 10000;

class SwayAssistantLive : public AssistantLive {
  public:
    static void SetUpTestSuite() { StartStage(TableSession::Sway); }
};

std::string View(const TableTruth& truth) {
    return std::to_string(truth.viewWidth) + "x" + std::to_string(truth.viewHeight);
}

// An interstitial every five hands, the last one right after the last hand.
TEST_F(SwayAssistantLive, PlaysTwentyHandsPastInterstitialsWithoutAMiss) {
    ASSERT_NO_FATAL_FAILURE(Begin("seed=5&overlay=5"));
    PlayRun run;
    ASSERT_NO_FATAL_FAILURE(PlayHands(20, run));
    ExpectCleanRun(run, 20, 4);
}

// A stray Ctrl+= mid-play: the assistant's Ctrl+0, sent through the compositor's virtual
// keyboard, sets the zoom back and play goes on without a miss.
TEST_F(SwayAssistantLive, SetsAZoomKeyPressedMidPlayBackAndPlaysOn) {
    ASSERT_NO_FATAL_FAILURE(Begin("seed=32&overlay=0"));
    const TableTruth begun = Truth();
    ASSERT_NO_FATAL_FAILURE(StartAutoPlay());
    ASSERT_TRUE(stage->PumpUntil(
        [&] {
            return Truth().played >= 2 &&
                   stage->Desktop().ForegroundWindow() == stage->TableWindow();
        },
        2 * kHandDeadlineMs))
        << "two hands were not played with the browser in front";
    const std::string unzoomed = View(Truth());
    // A keyboard that has just appeared may not reach the browser yet: pressed again until
    // the page shows it.
    bool zoomed = false;
    for (int press = 0; press < 3 && !zoomed; ++press) {
        ASSERT_TRUE(stage->Sway()->PressKeys("ctrl+equal"));
        zoomed = stage->PumpUntil([&] { return View(Truth()) != unzoomed; }, kKeyTakenMs);
    }
    ASSERT_TRUE(zoomed) << "the browser did not zoom";

    PlayRun run = stage->WatchPlay(*window, 10, kFindGameMs);
    ASSERT_TRUE(run.stalled.empty()) << run.stalled;
    EXPECT_EQ(View(Truth()), unzoomed) << "the zoom was not set back to 100 %";
    run.start = begun;  // the window has counted since the first hand
    ExpectCountedAsTheTable(run);
}

// Firefox with its bars, and AutoPlay pressed at once, before the game is found: play
// begins once the game can be read.
TEST_F(SwayAssistantLive, PlaysInFirefoxWithAutoPlayPressedBeforeTheGameIsFound) {
    if (!HaveProgram(BrowserProgram(Browser::Firefox))) {
        GTEST_SKIP() << "firefox-esr is not installed (scripts/install-packages live)";
    }
    ASSERT_NO_FATAL_FAILURE(
        Open("seed=31&overlay=0", {.browser = Browser::Firefox, .width = 1000, .height = 800}));
    window->AutoPlayButton()->click();
    const PlayRun run = stage->WatchPlay(*window, 10, kFindGameMs);
    ASSERT_TRUE(run.stalled.empty()) << run.stalled;
    ExpectCleanRun(run, 10, 0);
}

TEST_F(SwayAssistantLive, ClosingTheBrowserMidHandStopsAutomaticPlayWithoutACrash) {
    ExpectClosingTheBrowserMidHandStopsPlay();
}

}  // namespace
}  // namespace ventrolo::live
