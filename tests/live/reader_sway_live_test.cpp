// The reader on sway through the wlroots desktop, the practice table in Chromium and Firefox
// as native Wayland clients: seeded hands read right at every step, with the reader's own
// clicks; a page area made larger; and ventrolo-read run in that session.

#include <stdio.h>
#include <sys/wait.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "reader_live_fixture.h"

namespace ventrolo::live {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kSeeded[] = "seed=31&overlay=0&anim=0&splash=0";
constexpr char kScripted[] = "seed=3&overlay=0&anim=0&splash=0&hands=TH,JC,2D,9S,AH";
constexpr int kHands = 4;

class SwayReaderLive : public ReaderLiveTest {
  protected:
    LiveSession Session() const override { return LiveSession::Sway; }
};

class SwayReaderBrowsers : public SwayReaderLive, public testing::WithParamInterface<Browser> {};

TEST_P(SwayReaderBrowsers, SeededHandsAreReadRightAtEveryStep) {
    const Browser b = GetParam();
    if (!HaveProgram(BrowserProgram(b))) {
        GTEST_SKIP() << BrowserProgram(b) << " is not installed (scripts/install-packages live)";
    }
    // Firefox shows its bars above the page and is never resized: its page is made larger.
    ASSERT_NO_FATAL_FAILURE(OpenTable(
        kSeeded, b == Browser::Firefox
                     ? BrowserOptions{.browser = Browser::Firefox, .width = 1000, .height = 800}
                     : BrowserOptions{.width = 848, .height = 600}));
    ASSERT_TRUE(Find());
    // The origin counts from the window's corner: below Firefox's bars, the page's top.
    const Rect outer = desktop->WindowRect(window).value();
    const Rect area = desktop->PageArea(window).value().area;
    const int pageTop = area.bottom - Truth().viewHeight;
    EXPECT_EQ(game->GetOrigin(), (Point{area.left - outer.left + 270, pageTop - outer.top + 515}));
    Check("start");
    // Holds that differ from hand to hand: none, some, all.
    const std::vector<int> holds[kHands] = {{}, {0, 2}, {1, 3, 4}, {0, 1, 2, 3, 4}};
    for (int hand = 0; hand < kHands; ++hand) {
        ASSERT_NO_FATAL_FAILURE(PlayHand("hand " + std::to_string(hand + 1), holds[hand]));
    }
    ExpectNoMisreads();
    EXPECT_EQ(Truth().played, kHands);
    EXPECT_EQ(Truth().misses, 0);
}

INSTANTIATE_TEST_SUITE_P(Sway, SwayReaderBrowsers,
                         testing::Values(Browser::Chromium, Browser::Firefox),
                         [](const testing::TestParamInfo<Browser>& b) {
                             return std::string(b.param == Browser::Firefox ? "Firefox"
                                                                            : "Chromium");
                         });

// A high-DPI output: the browser draws the page at the output's scale.
struct OutputScale {
    Browser browser;
    SwayOptions output;
    double scale() const { return output.scale; }
};

void PrintTo(const OutputScale& s, std::ostream* os) {
    *os << BrowserProgram(s.browser) << " at " << s.scale() * 100 << " %";
}

class SwayScaledReader : public SwayReaderLive, public testing::WithParamInterface<OutputScale> {
  protected:
    SwayOptions Compositor() const override { return GetParam().output; }
};

TEST_P(SwayScaledReader, SeededHandsAreReadRight) {
    const OutputScale s = GetParam();
    if (!HaveProgram(BrowserProgram(s.browser))) {
        GTEST_SKIP() << BrowserProgram(s.browser)
                     << " is not installed (scripts/install-packages live)";
    }
    BrowserOptions options =
        s.browser == Browser::Firefox
            ? BrowserOptions{.browser = Browser::Firefox, .width = 1000, .height = 800}
            : BrowserOptions{.width = 848, .height = 600};
    options.deviceScale = 0;
    ASSERT_NO_FATAL_FAILURE(OpenTable(kSeeded, options));
    ASSERT_TRUE(Find());
    Check("start");
    const std::vector<int> holds[2] = {{0, 2}, {1, 3, 4}};
    for (int hand = 0; hand < 2; ++hand) {
        ASSERT_NO_FATAL_FAILURE(PlayHand("hand " + std::to_string(hand + 1), holds[hand]));
    }
    ExpectNoMisreads();
}

INSTANTIATE_TEST_SUITE_P(Sway, SwayScaledReader,
                         testing::Values(OutputScale{Browser::Chromium, {2560, 2048, 2}},
                                         OutputScale{Browser::Chromium, {2400, 1800, 1.5}},
                                         OutputScale{Browser::Firefox, {2560, 2048, 2}}),
                         [](const testing::TestParamInfo<OutputScale>& s) {
                             return std::string(s.param.browser == Browser::Firefox ? "Firefox"
                                                                                    : "Chromium") +
                                    std::to_string(static_cast<int>(s.param.scale() * 100));
                         });

// Sway keeps a floating window's middle when it resizes it; the reader's resize must not
// move the game.
TEST_F(SwayReaderLive, ATooSmallPageAreaIsResizedInPlaceTo848By600AndRead) {
    ASSERT_NO_FATAL_FAILURE(
        OpenTable(kScripted, {.left = 200, .top = 150, .width = 700, .height = 500}));
    const auto small = desktop->PageArea(window);
    ASSERT_TRUE(small && small->pageOnly);
    ASSERT_EQ(small->area, (Rect{200, 150, 900, 650}));
    ASSERT_FALSE(Find());

    game->AllowWindowChanges(true);
    EXPECT_THAT(ReadUntilRight(20000), IsEmpty());
    const auto bounds = desktop->PageArea(window);
    ASSERT_TRUE(bounds);
    EXPECT_EQ(bounds->area, (Rect{200, 150, 200 + reader::kPageWidth, 150 + reader::kPageHeight}));
}

// ventrolo-read started as in a sway session of the user's: WAYLAND_DISPLAY, SWAYSOCK and
// XDG_RUNTIME_DIR set, no DISPLAY.
class SwayReadProgram : public SwayReaderLive {
  protected:
    struct Run {
        int status = -1;
        std::string out;
    };

    Run ReadProgram() { return ReadProgram(sway->SessionEnvironment()); }

    Run ReadProgram(const std::vector<std::string>& environment) {
        std::string command = "env -u DISPLAY -u SWAYSOCK -u WAYLAND_DISPLAY";
        for (const auto& variable : environment) {
            command += " '" + variable + "'";
        }
        command += " '" VENTROLO_READ_PROGRAM "' 2>&1";
        Run run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) {
            return run;
        }
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            run.out.append(buffer, n);
        }
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    // What the program must say of the cards on the table, from the table's truth.
    std::string ExpectedCards() {
        const TableTruth truth = Truth();
        std::string hand = truth.hand;
        std::ranges::replace(hand, ',', ' ');
        return "\ncards " + hand + "\nbet " + std::to_string(truth.bet) + "\ntokens " +
               std::to_string(truth.tokens) + "\n";
    }

    void ExpectReadAsTheTableIs(const std::string& scene) {
        const Run run = ReadProgram();
        EXPECT_EQ(run.status, 0) << scene << ":\n" << run.out;
        EXPECT_THAT(run.out, HasSubstr(ExpectedCards())) << scene;
    }
};

TEST_F(SwayReadProgram, ReadsTheGameInTheSwaySessionAsTheTableHasIt) {
    ASSERT_NO_FATAL_FAILURE(OpenTable(kScripted));
    const Rect place = desktop->WindowRect(window).value();
    const Run betting = ReadProgram();
    EXPECT_EQ(betting.status, 0) << betting.out;
    // The window as sway has it: its app id and place, and the game at its origin.
    EXPECT_THAT(betting.out, HasSubstr(" 848x600+" + std::to_string(place.left) + "+" +
                                       std::to_string(place.top) + " chrome-"));
    EXPECT_THAT(betting.out, HasSubstr("\"Deuces Wild - Tilko Games | phase=bet"));
    EXPECT_THAT(betting.out, HasSubstr("\nscale 100 %\norigin 270,515\n"));

    ASSERT_TRUE(Find());
    ASSERT_NO_FATAL_FAILURE(Click(snapshot::kSlotDeal, "deal-draw"));
    ExpectReadAsTheTableIs("dealt");
    // The test's own reader finds the cards to click.
    ASSERT_THAT(Misreads(), IsEmpty());
    for (const int k : {1, 3}) {
        ASSERT_NO_FATAL_FAILURE(ClickCard(k));
    }
    ASSERT_EQ(Truth().hand, "TH,JC*,2D,9S*,AH");
    ExpectReadAsTheTableIs("two held");
    ASSERT_NO_FATAL_FAILURE(Click(snapshot::kSlotDraw, "deal-draw"));
    ExpectReadAsTheTableIs("drawn");
}

// A session the program cannot read says why, with the exit status for no desktop or no
// browser.
TEST_F(SwayReadProgram, SaysWhyWhenTheSessionCannotBeRead) {
    // Without sway's IPC the windows come from the foreign-toplevel protocol: the program
    // looks at them and finds no browser.
    std::vector<std::string> withoutIpc;
    for (const auto& variable : sway->SessionEnvironment()) {
        if (!variable.starts_with("SWAYSOCK=")) {
            withoutIpc.push_back(variable);
        }
    }
    const Run noIpc = ReadProgram(withoutIpc);
    EXPECT_EQ(noIpc.status, 2) << noIpc.out;
    EXPECT_THAT(noIpc.out, HasSubstr("no browser window")) << noIpc.out;

    sway->KillServer();
    const Run gone = ReadProgram();
    EXPECT_EQ(gone.status, 2) << gone.out;
    EXPECT_THAT(gone.out, HasSubstr("Cannot connect to the Wayland compositor \"" +
                                    sway->WaylandName() + "\""))
        << gone.out;
}

}  // namespace
}  // namespace ventrolo::live
