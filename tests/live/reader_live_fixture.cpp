/*
 * Runs the practice table in a browser, drives it through the reader's clicks and compares what
 * the reader sees with the state the table puts in its window title. SetUp opens the screen and
 * two desktop connections, one for the test and one for the reader; OpenTable then has to set the
 * browser and window before anything can be read or clicked. A click waits for both the title and
 * the pixels, so that the reading after it meets a settled screen. Whether `sway` is set decides
 * between the sway and X11 calls.
 */
#include "reader_live_fixture.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "capture/image_search.h"
#include "capture/window_capture.h"
#include "game/card_text.h"
#include "platform/wayland/open_wlroots_desktop.h"
#include "settings/settings.h"

namespace ventrolo::live {

namespace {

// Long enough for Chromium to put a whole frame on the screen between two looks.
constexpr auto kSettleGap = std::chrono::milliseconds(40);
// The monitor's pace between looks.
constexpr auto kTick = std::chrono::milliseconds(100);
constexpr int kSweepLooks = 6;

// VENTROLO_TABLE_DIR must expand to a string literal, as it is joined with its neighbours at
// compile time.
std::string TableUrl(const std::string& query) {
    return "file://" VENTROLO_TABLE_DIR "/index.html?" + query + "&truth=1";
}

platform::wayland::WlrootsOpening OpenSwayDesktop(const SwayScreen& sway) {
    return platform::wayland::OpenWlrootsDesktop(sway.WaylandSocket(), sway.IpcSocket());
}

}  // namespace

void ReaderLiveTest::SetUp() {
    // Only the first missing program is named. The skip ends SetUp and keeps the test body from
    // running, but TearDown still runs, with its pointers null.
    const char* missing = Session() == LiveSession::Sway ? (!HaveProgram("sway") ? "sway" : nullptr)
                                                         : (!HaveProgram("Xvfb")      ? "Xvfb"
                                                            : !HaveProgram("openbox") ? "openbox"
                                                                                      : nullptr);
    if (!missing && !HaveProgram("chromium")) {
        missing = "chromium";
    }
    if (missing) {
        GTEST_SKIP() << missing << " is not installed (scripts/install-packages live)";
    }
    std::string error;
    if (Session() == LiveSession::Sway) {
        sway = SwayScreen::Start(Compositor(), error);
        ASSERT_TRUE(sway) << error;
        auto opening = OpenSwayDesktop(*sway);
        ASSERT_TRUE(opening.desktop) << "the wlroots desktop did not open: " << opening.detail;
        desktop = std::move(opening.desktop);
        // The reader gets a connection of its own, as the assistant would.
        ReadThrough(OpenSwayDesktop(*sway).desktop);
    } else {
        screen = VirtualScreen::Start(Screen(), error);
        ASSERT_TRUE(screen) << error;
        client = std::make_unique<XClient>(screen->Name());
        ASSERT_TRUE(client->Connected());
        desktop = OpenDesktop(screen->Name());
        ASSERT_TRUE(desktop);
        ReadThrough(OpenDesktop(screen->Name()));
    }
}

void ReaderLiveTest::ReadThrough(std::unique_ptr<platform::Desktop> connection) {
    ASSERT_TRUE(connection);
    // The user and game objects are built on *readerDesktop, so they go before the assignment
    // below destroys the old connection. That lets a test call this again.
    user.reset();
    game.reset();
    readerDesktop = std::move(connection);
    game = std::make_unique<reader::GameScreen>(*readerDesktop);
    user = std::make_unique<capture::UserActivity>(*readerDesktop);
    // The window opens as the reader wants it; tests of the window changes allow them.
    game->AllowWindowChanges(false);
}

// The reader's objects go before its connection. The test's desktop, sway, client and screen are
// left to the destructor, which takes members in reverse order of declaration, so the connections
// go before the screens they lead to.
void ReaderLiveTest::TearDown() {
    browser.reset();
    user.reset();
    game.reset();
    readerDesktop.reset();
}

void ReaderLiveTest::OpenTable(const std::string& query, BrowserOptions options) {
    std::string error;
    options.url = TableUrl(query);
    // When a test opens a second table, the new browser is started before the assignment destroys
    // the former one.
    browser = sway ? BrowserApp::StartOnWayland(sway->WaylandSocket(), options, error)
                   : BrowserApp::Start(screen->Name(), options, error);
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
    if (sway) {
        // Placing takes sway's own window id, not the desktop's `window`, so the browser's process
        // id links the two.
        const auto placed = sway->WaitForWindow(
            [&](const SwayWindow& w) { return w.pid == browser->Pid(); }, 10000);
        ASSERT_TRUE(placed) << "sway lists no window of the browser";
        ASSERT_TRUE(sway->Place(
            placed->id,
            {options.left, options.top, options.left + options.width, options.top + options.height},
            error))
            << error;
    }
    desktop->Activate(window);
    ASSERT_TRUE(WaitUntil([&] { return desktop->ForegroundWindow() == window; }));
    // An empty bitmap as `before` asks for stillness alone: two equal, non-empty grabs in a row.
    ASSERT_TRUE(WaitForSettledScreen({}));
}

void ReaderLiveTest::MoveWindowBy(Point by) {
    const Rect before = desktop->WindowRect(window).value();
    if (sway) {
        ASSERT_TRUE(sway->Command("[pid=" + std::to_string(browser->Pid()) +
                                  "] move absolute position " + std::to_string(before.left + by.x) +
                                  " px " + std::to_string(before.top + by.y) + " px"));
    } else {
        XMoveWindow(client->display(), window, before.left + by.x, before.top + by.y);
        // XSync sends the buffered request and waits until the server has handled it.
        XSync(client->display(), False);
    }
    ASSERT_TRUE(WaitUntil([&] { return desktop->WindowRect(window).value_or(before) != before; }));
}

// A title that does not parse gives default values, not an error.
TableTruth ReaderLiveTest::Truth() {
    return ParseTableTruth(Title()).value_or(TableTruth{});
}

bool ReaderLiveTest::WaitForTruth(const std::function<bool(const TableTruth&)>& done,
                                  int timeoutMs) {
    return WaitUntil([&] { return done(Truth()); }, timeoutMs);
}

Bitmap ReaderLiveTest::PagePixels() {
    Bitmap pixels;
    if (const auto bounds = desktop->PageArea(window)) {
        Rect page = bounds->area;
        const int viewHeight = Truth().viewHeight;
        // Measures the page up from the area's bottom to leave out the bars above it: an area from
        // 0 to 800 with a view height of 700 starts at 100. A height of 0 keeps the whole area.
        if (!bounds->pageOnly && viewHeight > 0) {
            page.top = std::max(page.top, page.bottom - viewHeight);
        }
        desktop->GrabScreen({page.left, page.top, page.right - 1, page.bottom - 1}, pixels);
    }
    return pixels;
}

bool ReaderLiveTest::WaitForSettledScreen(const Bitmap& before) {
    Bitmap last;
    return WaitUntil([&] {
        Bitmap now = PagePixels();
        // With A as `before`, the looks A, A, B, C, C settle only at the fifth: an unchanged
        // screen does not count, nor does one still changing.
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
    // Outside the card phase the cards, bet and tokens keep their defaults.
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
    // A tally of its own keeps these trial readings out of the one ExpectNoMisreads judges.
    ReadingTally check;
    check.Check("reading", Read(), Truth());
    return check.Faults();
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
    const Bitmap pixels = PagePixels();
    // A point becomes a small rectangle around it: 300, 400 gives 297 to 303 by 397 to 403. For
    // other slots `at` is not used.
    const Rect aimed = slot == snapshot::ClickPointSlot
                           ? Rect{at.x - 3, at.y - 3, at.x + 3, at.y + 3}
                           : game->Places().ElementRect[slot];
    game->ClickInWindow(aimed, *user);
    // The screen shows a click at once; Chromium passes the new title on up to 200 ms later.
    const bool settled = WaitForSettledScreen(pixels);
    // The counter, unlike the last target's name, also tells apart two clicks on the same element.
    ASSERT_TRUE(WaitForTruth([&](const TableTruth& t) { return t.clicks > before.clicks; }))
        << "no click reached the table for " << target << "; title " << Title();
    const TableTruth after = Truth();
    ASSERT_EQ(after.last, target) << "the click aimed at window rectangle (" << aimed.left << ", "
                                  << aimed.top << ", " << aimed.right << ", " << aimed.bottom
                                  << "); title " << Title();
    ASSERT_EQ(after.misses, before.misses) << Title();
    // Checked only now so that a click the table never got, or got elsewhere, is reported as such
    // first.
    ASSERT_TRUE(settled) << "the screen did not change after the click on " << target;
    // Firefox can pass the title on before the page's frame, and a compositor that draws the
    // pointer into the screen (sway on a headless output) shows its trip to the element as
    // a change: the screen holds still once more after the table has the click.
    ASSERT_TRUE(WaitForSettledScreen(pixels)) << "the screen did not settle after " << target;
}

void ReaderLiveTest::Check(const std::string& scene) {
    // Records faults without failing the test; ExpectNoMisreads does that at the end.
    tally.Check(scene, Read(), Truth());
}

void ReaderLiveTest::PlayHand(const std::string& hand, const std::vector<int>& holds) {
    ASSERT_NO_FATAL_FAILURE(Click(snapshot::kSlotBetStep, "bet-one"));
    Check(hand + " after BET ONE");
    ASSERT_NO_FATAL_FAILURE(Click(snapshot::kSlotDeal, "deal-draw"));
    Check(hand + " dealt");
    // ClickCard aims by the last reading, which the Check before each click has just renewed.
    for (const int k : holds) {
        ASSERT_NO_FATAL_FAILURE(ClickCard(k));
        Check(hand + " card " + std::to_string(k) + " held");
    }
    ASSERT_NO_FATAL_FAILURE(Click(snapshot::kSlotDraw, "deal-draw"));
    Check(hand + " drawn");
}

void ReaderLiveTest::ExpectNoMisreads() {
    std::cout << tally.Summary() << '\n';
    RecordProperty("readings", tally.Summary());
    std::string faults;
    for (const auto& fault : tally.Faults()) {
        faults += fault + '\n';
    }
    EXPECT_EQ(tally.Misreads(), 0) << faults;
}

void ReaderLiveTest::ClickCard(int k) {
    const auto& cards = game->LastReading().cards;
    // Guards the index below, given a `k` from 0 to 4; a reading must have been taken before.
    ASSERT_EQ(cards.size(), 5u);
    Click(snapshot::ClickPointSlot, "card-" + std::to_string(k), {cards[k].x, cards[k].y});
}

}  // namespace ventrolo::live
