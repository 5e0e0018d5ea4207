// Automatic play through what a real session does to it: AutoPlay pressed before the game
// is found, the page zoomed with the keyboard mid-play, and a page that stops answering
// mid-hand. The assistant's real window beside the practice table, with the X11 desktop.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "assistant_live_fixture.h"
#include "game/card_text.h"
#include "game/strategy.h"
#include "game/ui_ports.h"
#include "page_renderer.h"
#include "virtual_screen.h"
#include "x_client.h"  // last: Xlib's macros break Qt's headers

#include <X11/keysym.h>

namespace ventrolo::live {
namespace {

// A browser window as people have it, named for the test's name.
struct BrowserCase {
    const char* name;
    BrowserOptions options;
};

void PrintTo(const BrowserCase& browser, std::ostream* os) {
    *os << browser.name;
}

const BrowserCase kOrdinaryChromium{
    "Chromium", {.browser = Browser::Chromium, .appWindow = false, .width = 1100, .height = 850}};
const BrowserCase kFirefox{"Firefox", {.browser = Browser::Firefox, .width = 1000, .height = 800}};

// The browser's viewport in page pixels, as the table reports it.
std::string View(const TableTruth& truth) {
    return std::to_string(truth.viewWidth) + "x" + std::to_string(truth.viewHeight);
}

// Cases over browser windows; each skips where its browser is not installed.
template <class Case>
class BrowserCasesLive : public AssistantLive, public testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        AssistantLive::SetUp();
        const Browser browser = std::get<BrowserCase>(this->GetParam()).options.browser;
        if (!HasFatalFailure() && !IsSkipped() && !HaveProgram(BrowserProgram(browser))) {
            GTEST_SKIP() << BrowserProgram(browser)
                         << " is not installed (scripts/install-packages live)";
        }
    }

    // The page as the assistant prepares it: Chromium's sized to the game's, Firefox's
    // never sized.
    bool AwaitPreparedPage() {
        return std::get<BrowserCase>(this->GetParam()).options.browser != Browser::Chromium ||
               stage->PumpUntil([&] { return View(Truth()) == "848x600"; }, kFindGameMs);
    }
};

// How long after the window opens the user presses AutoPlay.
using EarlyPress = std::tuple<BrowserCase, int>;
using EarlyAutoPlayLive = BrowserCasesLive<EarlyPress>;

// AutoPlay pressed while the assistant is still getting ready: before the game is found,
// before the zoom is reset, before Chromium's window is sized. Play begins once the game can
// be read, and the window's preparation still ends with a page of the game's size.
TEST_P(EarlyAutoPlayLive, PlaysTenHandsPressedBeforeTheGameIsFound) {
    const auto& [browser, delayMs] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open("seed=31&overlay=0", browser.options));
    stage->Pump(delayMs);  // the user's haste, not a wait for anything
    window->AutoPlayButton()->click();
    const PlayRun run = stage->WatchPlay(*window, 10, kFindGameMs);
    ASSERT_TRUE(run.stalled.empty()) << run.stalled;
    ExpectCleanRun(run, 10, 0);
    EXPECT_TRUE(AwaitPreparedPage()) << "the page was left at " << View(Truth());
}

INSTANTIATE_TEST_SUITE_P(Presses, EarlyAutoPlayLive,
                         testing::Combine(testing::Values(kOrdinaryChromium, kFirefox),
                                          testing::Values(500, 1000, 2000, 3000)),
                         [](const testing::TestParamInfo<EarlyPress>& press) {
                             return std::string(std::get<0>(press.param).name) + "_" +
                                    std::to_string(std::get<1>(press.param)) + "ms";
                         });

// A zoom key as the browsers take it: Ctrl with "=" (the "+" key without Shift) or "-".
struct ZoomKey {
    const char* percent;
    KeySym key;
};

void PrintTo(const ZoomKey& zoom, std::ostream* os) {
    *os << zoom.percent << " %";
}

// A browser shows the new zoom within this of the key, on a busy machine too.
constexpr int kKeyTakenMs = 10000;

using ZoomChange = std::tuple<BrowserCase, ZoomKey>;
using ZoomKeyLive = BrowserCasesLive<ZoomChange>;

// The user zooms the page mid-play, as a stray key does: the game is no longer the size
// the assistant reads. It sets the zoom back to 100 % and plays on without a miss.
TEST_P(ZoomKeyLive, SetsTheZoomBackAndPlaysOn) {
    const auto& [browser, zoom] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Begin("seed=32&overlay=0", browser.options));
    ASSERT_TRUE(AwaitPreparedPage()) << "the page stayed " << View(Truth());
    const TableTruth begun = Truth();
    ASSERT_NO_FATAL_FAILURE(StartAutoPlay());
    // The assistant keeps the game in front while it plays, so the key goes to the browser.
    ASSERT_TRUE(stage->PumpUntil(
        [&] {
            return Truth().played >= 2 &&
                   stage->Desktop().ForegroundWindow() == stage->TableWindow();
        },
        2 * kHandDeadlineMs))
        << "two hands were not played with the browser in front";
    const std::string unzoomed = View(Truth());
    stage->Client().PressWithControl(zoom.key);
    ASSERT_TRUE(stage->PumpUntil([&] { return View(Truth()) != unzoomed; }, kKeyTakenMs))
        << "the browser did not zoom to " << zoom.percent << " %";

    PlayRun run = stage->WatchPlay(*window, 10, kFindGameMs);
    ASSERT_TRUE(run.stalled.empty()) << run.stalled;
    EXPECT_EQ(View(Truth()), unzoomed) << "the zoom was not set back to 100 %";
    run.start = begun;  // the window has counted since the first hand
    ExpectCountedAsTheTable(run);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomKeyLive,
                         testing::Combine(testing::Values(kOrdinaryChromium, kFirefox),
                                          testing::Values(ZoomKey{"110", XK_equal},
                                                          ZoomKey{"90", XK_minus})),
                         [](const testing::TestParamInfo<ZoomChange>& zoom) {
                             return std::string(std::get<0>(zoom.param).name) + "_" +
                                    std::get<1>(zoom.param).percent;
                         });

// Four cards to hold, one click each: the deuce and the three sevens.
constexpr char kFourToHold[] = "7H,7C,7D,KS,2H";
constexpr int kPauseMs = 10000;
// A woken page answers the clicks it was sent within this; no window events run meanwhile,
// so the assistant sends none.
constexpr int kCatchUpMs = 5000;
constexpr int kCaughtUpQuietMs = 500;

// The truth's hand as cards, held marks included; nothing when it is no hand.
std::optional<game::IndexedHand> IndexedTruthHand(std::string hand) {
    std::replace(hand.begin(), hand.end(), ',', ' ');
    game::HandCards cards;
    std::string error;
    if (!game::ParseHand(hand, cards, error)) {
        return std::nullopt;
    }
    return game::IndexHand(cards);
}

using SessionHiccupsLive = AssistantLive;

// Chromium's renderer of the table stopped for ten seconds right after a deal, as a page
// that hangs does: the screen still shows the hand, nothing the assistant clicks shows.
// At most one click waits on the sleeping page, the status says why play holds back, and
// once the page wakes the hand is held as the rules advise and play goes on.
TEST_F(SessionHiccupsLive, APausedPageGetsAtMostOneClickAndPlayGoesOnAfter) {
    const std::string deal = kFourToHold;
    ASSERT_NO_FATAL_FAILURE(Begin("seed=33&overlay=0&hands=" + deal + ";" + deal + ";" + deal));
    const TableTruth begun = Truth();
    const auto renderers = ChromiumPageRenderers(stage->BrowserPid());
    ASSERT_FALSE(renderers.empty()) << "no renderer under Chromium's process";
    ASSERT_NO_FATAL_FAILURE(StartAutoPlay());
    ASSERT_TRUE(stage->PumpUntil(
        [&] {
            const TableTruth t = Truth();
            return t.played == 2 && t.phase == "draw";
        },
        2 * kHandDeadlineMs))
        << "the third hand was not dealt; table " << Truth().phase;
    // Only the table's page has worked through two hands of clicks.
    const auto renderer = BusiestSince(renderers);
    ASSERT_TRUE(renderer) << "no renderer worked while the table was played";
    const auto dealt = IndexedTruthHand(Truth().hand);
    ASSERT_TRUE(dealt) << Truth().hand;

    std::vector<std::string> statuses;  // each as it came while the page slept
    TableTruth frozen;
    {
        const PausedProcess paused(*renderer);
        QElapsedTimer asleep;
        asleep.start();
        stage->PumpUntil(
            [&] {
                const std::string status = Pane(game::kPaneStatus);
                if (statuses.empty() || statuses.back() != status) {
                    statuses.push_back(status);
                }
                return asleep.elapsed() >= kPauseMs;
            },
            2 * kPauseMs);
        frozen = Truth();
    }
    // Read without running the window's events: what the page shows now, it shows of the
    // clicks it was sent while it slept.
    std::string title = stage->Desktop().Title(stage->TableWindow());
    WaitUntil([&] { return stage->Desktop().Title(stage->TableWindow()) != title; }, kCatchUpMs);
    QElapsedTimer quiet;
    quiet.start();
    WaitUntil(
        [&] {
            const std::string now = stage->Desktop().Title(stage->TableWindow());
            if (now != title) {
                title = now;
                quiet.restart();
            }
            return quiet.elapsed() >= kCaughtUpQuietMs;
        },
        kCatchUpMs);
    const TableTruth woken = ParseTableTruth(title).value_or(TableTruth{});
    EXPECT_LE(woken.clicks - frozen.clicks, 1)
        << "clicks waited on the sleeping page; it woke showing " << woken.hand << ", last "
        << woken.last;

    std::string seen;
    for (const auto& status : statuses) {
        seen += " [" + status + "]";
    }
    // Once it says so, it says so until the page wakes.
    const auto answering = std::find(statuses.begin(), statuses.end(), "Game not answering");
    EXPECT_TRUE(answering != statuses.end() && answering + 1 == statuses.end())
        << "statuses while it slept:" << seen;
    EXPECT_TRUE(
        stage->PumpUntil([&] { return Pane(game::kPaneStatus) == "Playing..."; }, kHandDeadlineMs))
        << "status after it woke: " << Pane(game::kPaneStatus);

    // The hand as it stood when it was drawn.
    auto pausedHand = [](const TableTruth& t) { return t.played == 2 && t.phase == "draw"; };
    std::optional<TableTruth> lastHeld;
    if (pausedHand(woken)) {
        lastHeld = woken;
    }
    ASSERT_TRUE(stage->PumpUntil(
        [&] {
            const TableTruth t = Truth();
            if (pausedHand(t)) {
                lastHeld = t;
            }
            return t.played > 2;
        },
        kHandDeadlineMs))
        << "the paused hand was never drawn; table " << Truth().phase << ", status "
        << Pane(game::kPaneStatus);
    ASSERT_TRUE(lastHeld) << "the hand was drawn by clicks sent while the page slept";
    const auto held = IndexedTruthHand(lastHeld->hand);
    ASSERT_TRUE(held) << lastHeld->hand;
    EXPECT_EQ(held->held, game::FifteenRulesHold(dealt->cards))
        << "drawn holding " << lastHeld->hand << " of " << kFourToHold;

    PlayRun run = stage->WatchPlay(*window, 3, kHandDeadlineMs);
    ASSERT_TRUE(run.stalled.empty()) << run.stalled;
    run.start = begun;
    ExpectCountedAsTheTable(run);
}

}  // namespace
}  // namespace ventrolo::live
