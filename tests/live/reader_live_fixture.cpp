#include "reader_live_fixture.h"

#include <chrono>
#include <thread>

#include "capture/image_search.h"
#include "capture/window_capture.h"
#include "game/card_text.h"
#include "settings/settings.h"

namespace ventrolo::live {

namespace {

// Long enough for Chromium to put a whole frame on the screen between two looks.
constexpr auto kSettleGap = std::chrono::milliseconds(40);
// The monitor's pace between looks.
constexpr auto kTick = std::chrono::milliseconds(100);
constexpr int kSweepLooks = 6;

std::string TableUrl(const std::string& query) {
    return "file://" VENTROLO_TABLE_DIR "/index.html?" + query + "&truth=1";
}

}  // namespace

void ReaderLiveTest::SetUp() {
    if (!HaveProgram("chromium")) {
        GTEST_SKIP() << "chromium is not installed (scripts/install-packages live)";
    }
    LiveDesktopTest::SetUp();
    if (HasFatalFailure()) {
        return;
    }
    // The reader gets a connection of its own, as the assistant would.
    readerDesktop = OpenDesktop(screen->Name());
    ASSERT_TRUE(readerDesktop);
    game = std::make_unique<reader::GameScreen>(*readerDesktop);
    // The window opens as the reader wants it; tests of the window changes allow them.
    game->AllowWindowChanges(false);
}

void ReaderLiveTest::TearDown() {
    browser.reset();
    game.reset();
    readerDesktop.reset();
}

void ReaderLiveTest::OpenTable(const std::string& query, BrowserOptions options) {
    std::string error;
    options.url = TableUrl(query);
    browser = BrowserApp::Start(screen->Name(), options, error);
    ASSERT_TRUE(browser) << error;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const WindowId w : desktop->TopLevelWindows()) {
                const auto truth = ParseTableTruth(desktop->Title(w));
                if (truth && truth->phase == "bet") {
                    window = w;
                    return true;
                }
            }
            return false;
        },
        60000))
        << "no " << BrowserProgram(options.browser) << " window showing the table's betting phase";
    desktop->Activate(window);
    ASSERT_TRUE(WaitUntil([&] { return desktop->ForegroundWindow() == window; }));
    ASSERT_TRUE(WaitForSettledScreen({}));
}

TableTruth ReaderLiveTest::Truth() {
    return ParseTableTruth(Title()).value_or(TableTruth{});
}

bool ReaderLiveTest::WaitForTruth(const std::function<bool(const TableTruth&)>& done,
                                  int timeoutMs) {
    return WaitUntil([&] { return done(Truth()); }, timeoutMs);
}

Bitmap ReaderLiveTest::WindowPixels() {
    Bitmap pixels;
    if (const auto r = desktop->WindowRect(window)) {
        desktop->GrabScreen({r->left, r->top, r->right - 1, r->bottom - 1}, pixels);
    }
    return pixels;
}

bool ReaderLiveTest::WaitForSettledScreen(const Bitmap& before) {
    Bitmap last;
    return WaitUntil([&] {
        Bitmap now = WindowPixels();
        const bool settled = now != before && now == last;
        last = std::move(now);
        if (!settled) {
            std::this_thread::sleep_for(kSettleGap);
        }
        return settled;
    });
}

bool ReaderLiveTest::Find() {
    for (int look = 0; look < kSweepLooks; ++look) {
        if (game->Locate() && game->ScreenPhase() == reader::kPhaseCards) {
            return true;
        }
    }
    return false;
}

Reading ReaderLiveTest::Read() {
    const snapshot::Reading reading = game->GetState();
    Reading r;
    r.state = reading.state;
    r.phase = game->ScreenPhase();
    if (r.phase == reader::kPhaseCards) {
        for (const auto& c : reading.cards) {
            std::string text;
            game::AppendCard(text, c);
            r.cards.push_back(text);
        }
        r.bet = reading.BetDisplayValue;
        r.tokens = reading.tokens;
    }
    return r;
}

std::vector<std::string> ReaderLiveTest::Misreads() {
    ReadingTally tally;
    tally.Check("reading", Read(), Truth());
    return tally.Faults();
}

std::vector<std::string> ReaderLiveTest::ReadUntilRight(int timeoutMs) {
    std::vector<std::string> faults;
    WaitUntil(
        [&] {
            faults = Misreads();
            if (!faults.empty()) {
                std::this_thread::sleep_for(kTick);
            }
            return faults.empty();
        },
        timeoutMs);
    return faults;
}

void ReaderLiveTest::Click(int slot, const std::string& target, Point at) {
    const TableTruth before = Truth();
    const Bitmap pixels = WindowPixels();
    const Rect aimed = slot == snapshot::ClickPointSlot
                           ? Rect{at.x - 3, at.y - 3, at.x + 3, at.y + 3}
                           : game->Places().ElementRect[slot];
    game->ClickInWindow(aimed);
    // The screen shows a click at once; Chromium passes the new title on up to 200 ms later.
    const bool settled = WaitForSettledScreen(pixels);
    ASSERT_TRUE(WaitForTruth([&](const TableTruth& t) { return t.clicks > before.clicks; }))
        << "no click reached the table for " << target << "; title " << Title();
    const TableTruth after = Truth();
    ASSERT_EQ(after.last, target) << "the click aimed at window rectangle (" << aimed.left << ", "
                                  << aimed.top << ", " << aimed.right << ", " << aimed.bottom
                                  << "); title " << Title();
    ASSERT_EQ(after.misses, before.misses) << Title();
    ASSERT_TRUE(settled) << "the screen did not change after the click on " << target;
}

void ReaderLiveTest::ClickCard(int k) {
    const auto& cards = game->LastReading().cards;
    ASSERT_EQ(cards.size(), 5u);
    Click(snapshot::ClickPointSlot, "card-" + std::to_string(k), {cards[k].x, cards[k].y});
}

}  // namespace ventrolo::live
