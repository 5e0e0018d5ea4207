// The assistant's real window against the practice table in Chromium, on a virtual screen
// with the X11 desktop: automatic play counted as the table counts it, the two hint
// commands, and the ways automatic play stops or holds back.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <string>

#include "assistant_live_fixture.h"
#include "busy_loops.h"
#include "capture/page_scale.h"
#include "game/ui_ports.h"
#include "reader/game_screen.h"
#include "settings/settings.h"
#include "snapshot/reading.h"
#include "ui/display_model.h"
#include "x_client.h"  // last: Xlib's macros break Qt's headers

namespace ventrolo::live {
namespace {

using platform::MouseButton;

// Three ticks at speed 1: a click the assistant still meant to make has come by then.
constexpr int kQuietMs = 1000;
// The table's title shows a click a little after the click was sent.
constexpr int kTitleLagMs = 300;
// Left of the cards and above the buttons: nothing of the game lies there.
constexpr Point kQuietPagePoint{60, 300};

// The primary button held down through the desktop, and let go however the test ends.
class PrimaryButtonHeld {
  public:
    PrimaryButtonHeld(platform::Desktop& desktop, Point screen) : desktop_(desktop) {
        desktop_.MoveCursor(screen);
        desktop_.SendButton(MouseButton::Left, true);
    }
    ~PrimaryButtonHeld() { desktop_.SendButton(MouseButton::Left, false); }
    PrimaryButtonHeld(const PrimaryButtonHeld&) = delete;
    PrimaryButtonHeld& operator=(const PrimaryButtonHeld&) = delete;

  private:
    platform::Desktop& desktop_;
};

TEST_F(AssistantLive, PlaysFiftyHandsWithoutAMissAndCountsThemAsTheTableDoes) {
    ASSERT_NO_FATAL_FAILURE(Begin("seed=5&overlay=20"));
    PlayRun run;
    ASSERT_NO_FATAL_FAILURE(PlayHands(50, run));
    // Interstitials after hands 20 and 40; the hands after them show they were dismissed.
    ExpectCleanRun(run, 50, 2);
}

// A browser as people have it: tabs and bars above the page, a window larger than the
// game. An interstitial every five hands, the last one right after the last hand.
TEST_F(AssistantLive, PlaysInAnOrdinaryChromiumWindowAndSizesItsPage) {
    ASSERT_NO_FATAL_FAILURE(
        Begin("seed=12&overlay=5",
              {.browser = Browser::Chromium, .appWindow = false, .width = 1100, .height = 850}));
    ASSERT_TRUE(stage->PumpUntil(
        [&] { return Truth().viewWidth == 848 && Truth().viewHeight == 600; }, kFindGameMs))
        << "the page stayed " << Truth().viewWidth << " x " << Truth().viewHeight;
    PlayRun run;
    ASSERT_NO_FATAL_FAILURE(PlayHands(20, run));
    ExpectCleanRun(run, 20, 4);
}

// Firefox is never resized: its page stays wider and taller than the game.
TEST_F(AssistantLive, PlaysInFirefox) {
    if (!HaveProgram(BrowserProgram(Browser::Firefox))) {
        GTEST_SKIP() << "firefox-esr is not installed (scripts/install-packages live)";
    }
    ASSERT_NO_FATAL_FAILURE(
        Begin("seed=13&overlay=5", {.browser = Browser::Firefox, .width = 1000, .height = 800}));
    PlayRun run;
    ASSERT_NO_FATAL_FAILURE(PlayHands(20, run));
    ExpectCleanRun(run, 20, 4);
    EXPECT_EQ(Truth().viewWidth, 1000);
}

// Both cores busy: the browser reads its events late, and a click must still land where
// it was aimed. The table answers on the release, as a real page does.
TEST_F(AssistantLive, PlaysWithoutAMissOnABusyMachine) {
    ASSERT_NO_FATAL_FAILURE(Begin("seed=14&overlay=0"));
    const BusyLoops load(2);
    PlayRun run;
    ASSERT_NO_FATAL_FAILURE(PlayHands(50, run));
    ExpectCleanRun(run, 50, 0);
}

TEST_F(AssistantLive, ShowHintMarksTheWantedCardAndPlayHintClicksItOnce) {
    // Four deuces: the cards to hold start with the leftmost.
    ASSERT_NO_FATAL_FAILURE(Begin("seed=3&hands=2H,2C,2D,2S,7H"));
    window->Session().Settings().AlwaysHint = false;  // markers come from Show Hint alone
    const auto& display = window->Display()->Model();

    // On the betting screen Play Hint deals: one click.
    window->Play().PlayHint();
    ASSERT_TRUE(stage->PumpUntil([&] { return !Running() && Truth().phase == "draw"; }, 10000));
    stage->Pump(kQuietMs);
    ASSERT_EQ(Truth().clicks, 1);
    ASSERT_EQ(Truth().last, "bet-max");
    ASSERT_EQ(display.Markers()[0], ui::kNoMarker);

    window->Play().ShowHint();
    ASSERT_TRUE(stage->PumpUntil([&] { return display.Markers()[0] != ui::kNoMarker; }, 5000));
    // The card-area picture shows five cards side by side; the marker is on the first.
    EXPECT_LT(display.Markers()[0].x, ui::kPictureMaxWidth / 5);
    stage->Pump(kQuietMs);
    EXPECT_EQ(Truth().clicks, 1) << "Show Hint clicked";
    EXPECT_FALSE(Running());

    window->Play().PlayHint();
    EXPECT_TRUE(stage->PumpUntil([&] { return !Running(); }, 5000));
    stage->Pump(kQuietMs);
    const TableTruth after = Truth();
    EXPECT_EQ(after.clicks, 2);
    EXPECT_EQ(after.last, "card-0");
    EXPECT_EQ(after.hand.rfind("2H*", 0), 0u) << after.hand;
    EXPECT_EQ(after.misses, 0);
    EXPECT_FALSE(Running());
}

// The rules would hold the king first; the best return, chosen in the settings file,
// holds the lone deuce and nothing else.
TEST_F(AssistantLive, PlayHintFollowsTheStrategyOfTheSettings) {
    settings::Settings best;
    best.Strategy = settings::kStrategyBestReturn;
    ASSERT_NO_FATAL_FAILURE(
        Begin("seed=3&hands=KC,9D,JD,5S,2H", AssistantStage::GameSizedAppWindow(), best));
    window->Play().PlayHint();  // deals
    ASSERT_TRUE(stage->PumpUntil([&] { return !Running() && Truth().phase == "draw"; }, 10000));
    window->Play().PlayHint();
    ASSERT_TRUE(stage->PumpUntil([&] { return !Running() && Truth().clicks == 2; }, 10000));
    EXPECT_EQ(Truth().last, "card-4");
    EXPECT_EQ(Truth().hand, "KC,9D,JD,5S,2H*");
    window->Play().PlayHint();
    ASSERT_TRUE(stage->PumpUntil([&] { return !Running() && Truth().clicks == 3; }, 10000));
    EXPECT_EQ(Truth().last, "deal-draw") << "more than the deuce was held";
    EXPECT_EQ(Truth().misses, 0);
}

TEST_F(AssistantLive, HoldingThePrimaryButtonOnThePageStopsAutomaticPlay) {
    ASSERT_NO_FATAL_FAILURE(Begin("seed=9&overlay=0"));
    ASSERT_NO_FATAL_FAILURE(StartAutoPlay());

    const PrimaryButtonHeld held(stage->Desktop(),
                                 stage->PagePoint(kQuietPagePoint.x, kQuietPagePoint.y));
    stage->Pump(kTitleLagMs);
    const int clicks = Truth().clicks;
    stage->Pump(2000 - kTitleLagMs);
    EXPECT_TRUE(Running()) << "stopped before the button was held for 3 s";
    EXPECT_TRUE(stage->PumpUntil([&] { return !Running(); }, 10000));
    EXPECT_EQ(Truth().clicks, clicks) << "clicked while the user held the button";
}

TEST_F(AssistantLive, ClosingTheBrowserMidHandStopsAutomaticPlayWithoutACrash) {
    ExpectClosingTheBrowserMidHandStopsPlay();
}

// A window over the card area: one that takes the focus, as a window the user opens does,
// until the assistant brings the game back to the front; one that leaves the focus with
// the game, as a pop-up does, for a while. Neither the game nor the cover gets a click,
// and play goes on once the game shows again.
TEST_F(AssistantLive, ACoveredGameGetsNoClicks) {
    constexpr int kLongestCoverMs = 4000;
    ASSERT_NO_FATAL_FAILURE(Begin("seed=6&overlay=0"));
    ASSERT_NO_FATAL_FAILURE(StartAutoPlay());
    const auto page = stage->Page();
    ASSERT_TRUE(page);
    XClient& client = stage->Client();

    for (const bool takesFocus : {true, false}) {
        SCOPED_TRACE(takesFocus ? "a cover that takes the focus" : "a cover that leaves it");
        WindowDescription wanted;
        wanted.rect = {page->left + kTableCardArea.left, page->top + kTableCardArea.top,
                       page->left + kTableCardArea.right, page->top + kTableCardArea.bottom};
        wanted.title = "cover";
        wanted.overrideRedirect = !takesFocus;
        wanted.events = ButtonPressMask;
        TestWindow cover(client, wanted);
        ASSERT_TRUE(cover.Show());
        // Where the window manager put it.
        const Rect placed = stage->Desktop().WindowRect(cover.Id()).value_or(Rect{});
        const Bitmap pattern = client.ExpectedPattern(16, 16);
        auto coverShows = [&] {
            Bitmap shot;
            stage->Desktop().GrabScreen(
                {placed.left, placed.top, placed.left + 15, placed.top + 15}, shot);
            return shot == pattern;
        };
        ASSERT_TRUE(coverShows());

        stage->Pump(kTitleLagMs);
        const int clicks = Truth().clicks;
        int clicksWhileCovered = clicks;
        QElapsedTimer coveredFor;
        coveredFor.start();
        stage->PumpUntil(
            [&] {
                if (!coverShows() || coveredFor.elapsed() >= kLongestCoverMs) {
                    return true;
                }
                clicksWhileCovered = Truth().clicks;
                return clicksWhileCovered != clicks;
            },
            2 * kLongestCoverMs);
        EXPECT_EQ(clicksWhileCovered, clicks) << "after " << coveredFor.elapsed() << " ms covered";
        EXPECT_FALSE(client.NextEvent(cover.Id(), ButtonPress, 0)) << "the cover was clicked";
        EXPECT_TRUE(Running());

        cover.Destroy();
        EXPECT_TRUE(stage->PumpUntil([&] { return Truth().clicks > clicks; }, kHandDeadlineMs))
            << "play did not go on once the game showed again";
    }
}

// The assistant's own window, always on top, dragged over the cards: the screen there
// shows the assistant, not the game. Play waits, says so, and goes on once it is moved off.
TEST_F(AssistantLive, OurOwnWindowOverTheCardsHoldsPlayBack) {
    ASSERT_NO_FATAL_FAILURE(Begin("seed=8&overlay=0"));
    ASSERT_NO_FATAL_FAILURE(StartAutoPlay());
    const auto page = stage->Page();
    ASSERT_TRUE(page);
    const QPoint beside = window->pos();
    window->move(page->left + 300, page->top + 300);
    auto& desktop = stage->Desktop();
    const auto ours = static_cast<platform::WindowId>(window->winId());
    ASSERT_TRUE(stage->PumpUntil(
        [&] {
            const auto r = desktop.WindowRect(ours);
            return r &&
                   Overlap(*r,
                           {page->left + kTableCardArea.left, page->top + kTableCardArea.top,
                            page->left + kTableCardArea.right, page->top + kTableCardArea.bottom});
        },
        5000));
    ASSERT_TRUE(stage->PumpUntil([&] { return Pane(game::kPaneStatus) == "Game covered"; },
                                 kHandDeadlineMs))
        << Pane(game::kPaneStatus);
    stage->Pump(kTitleLagMs);
    const int clicks = Truth().clicks;
    stage->Pump(3000);
    EXPECT_EQ(Truth().clicks, clicks) << "clicked while our window covered the game";
    EXPECT_TRUE(Running());

    window->move(beside);
    EXPECT_TRUE(stage->PumpUntil([&] { return Truth().clicks > clicks; }, kHandDeadlineMs))
        << "play did not go on once the game showed again";
    EXPECT_EQ(Truth().misses, 0);
}

// A high-DPI screen: Chromium draws the table at 125 % and at 200 %; the assistant finds
// the scale, sizes the page and clicks where the page's buttons are on the screen.
class ScaledAssistantLive : public AssistantLive, public testing::WithParamInterface<double> {};

TEST_P(ScaledAssistantLive, PlaysTenHandsWithoutAMiss) {
    BrowserOptions browser = AssistantStage::GameSizedAppWindow();
    browser.deviceScale = GetParam();
    ASSERT_NO_FATAL_FAILURE(Begin("seed=15&overlay=5", browser));
    EXPECT_EQ(window->Screen().Scale().value_or(capture::PageScale{}).Percent(),
              static_cast<int>(GetParam() * 100));
    PlayRun run;
    ASSERT_NO_FATAL_FAILURE(PlayHands(10, run));
    ExpectCleanRun(run, 10, 2);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledAssistantLive, testing::Values(1.25, 2.0),
                         [](const testing::TestParamInfo<double>& scale) {
                             return std::to_string(static_cast<int>(scale.param * 100));
                         });

}  // namespace
}  // namespace ventrolo::live
