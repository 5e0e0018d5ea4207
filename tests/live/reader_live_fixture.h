#pragma once

// The practice table in a browser on a virtual screen, read by the real GameScreen through
// the X11 desktop on Xvfb, or through the wlroots desktop on sway with the browser a native
// Wayland client, with the table's truth title to compare every reading against.

#include "live_desktop_fixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browser_app.h"
#include "demo/table_truth.h"
#include "reader/game_screen.h"
#include "reading_tally.h"
#include "sway_screen.h"

namespace ventrolo::live {

using demo::ParseTableTruth;
using demo::TableTruth;

// Where the browser and the reader run.
enum class LiveSession { X11, Sway };

class ReaderLiveTest : public testing::Test {
  protected:
    virtual LiveSession Session() const { return LiveSession::X11; }
    // The X11 session's screen.
    virtual ScreenOptions Screen() const { return {}; }
    // The sway session's output.
    virtual SwayOptions Compositor() const { return {}; }

    void SetUp() override;
    void TearDown() override;
    // Puts the reader under test, and its watch on the user's hands, on `connection`.
    void ReadThrough(std::unique_ptr<platform::Desktop> connection);

    // Starts the browser on the table with the URL parameters `query`, brings its window
    // to the front and waits until the betting phase shows. By default a Chromium app
    // window whose page is the game's size. On sway the window is put at the options' place.
    void OpenTable(const std::string& query,
                   BrowserOptions options = {.width = 848, .height = 600});

    // Moves the browser's window by `by`, as a user dragging it would.
    void MoveWindowBy(Point by);

    std::string Title() { return desktop->Title(window); }
    TableTruth Truth();
    bool WaitForTruth(const std::function<bool(const TableTruth&)>& done, int timeoutMs = 10000);

    // The page's pixels, and a wait until they differ from `before` and hold still. Not the
    // window's: the tab strip shows the new title before the page shows what changed.
    Bitmap PagePixels();
    bool WaitForSettledScreen(const Bitmap& before);

    // Looks as the monitor does, tick after tick, until the card area is found (one sweep
    // of the window at most).
    bool Find();
    Reading Read();
    // What one reading gets wrong against the truth.
    std::vector<std::string> Misreads();
    // Reads tick after tick until a reading agrees with the truth or `timeoutMs` passes;
    // what the last reading got wrong.
    std::vector<std::string> ReadUntilRight(int timeoutMs);

    // Presses a screen element through the reader, as the play controller would, then
    // waits until the table counted a hit on `target` and the screen has settled.
    void Click(int slot, const std::string& target, Point at = {-1, -1});
    // Clicks card `k` (0 leftmost) at the point the last reading gave it.
    void ClickCard(int k);

    // Checks a reading into `tally`.
    void Check(const std::string& scene);
    // From the betting screen: BET ONE, the deal, the cards of `holds` held one by one and
    // the draw, each screen read and checked; `hand` names them.
    void PlayHand(const std::string& hand, const std::vector<int>& holds);
    // Every reading checked so far right; the tally's summary goes with the test.
    void ExpectNoMisreads();

    // The X11 session: the screen and the test's own connection to it.
    std::unique_ptr<VirtualScreen> screen;
    std::unique_ptr<XClient> client;
    // The sway session.
    std::unique_ptr<SwayScreen> sway;
    // The test's own view of the desktop.
    std::unique_ptr<platform::Desktop> desktop;
    ReadingTally tally;
    std::unique_ptr<BrowserApp> browser;
    WindowId window = kNoWindow;
    // The reader under test, on a desktop connection of its own, as the assistant has.
    std::unique_ptr<platform::Desktop> readerDesktop;
    std::unique_ptr<reader::GameScreen> game;
    std::unique_ptr<capture::UserActivity> user;
};

}  // namespace ventrolo::live
