// The wlroots desktop without sway's IPC, on sway's foreign-toplevel protocol alone: windows
// listed with their titles and app ids, the activated one in front and every other one
// covered, activation, windows that close, and the reader reading the practice table in
// Chromium through it and counting the table covered while another window is activated.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foot_terminal.h"
#include "platform/desktop.h"
#include "platform/wayland/open_wlroots_desktop.h"
#include "reader_live_fixture.h"
#include "sway_screen.h"
#include "virtual_screen.h"
#include "wait_until.h"

namespace ventrolo::live {
namespace {

using platform::kNoWindow;
using platform::WindowId;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The desktop on `sway` from the foreign-toplevel protocol. SWAYSOCK names sway's IPC in
// the meantime: the opener must not take it from the environment.
std::unique_ptr<platform::Desktop> OpenWithoutIpc(const SwayScreen& sway, std::string& error) {
    setenv("SWAYSOCK", sway.IpcSocket().c_str(), 1);
    auto opening = platform::wayland::OpenWlrootsDesktop(sway.WaylandSocket(), "");
    unsetenv("SWAYSOCK");
    if (!opening.desktop) {
        error = "the wlroots desktop did not open: " + opening.detail;
    }
    return std::move(opening.desktop);
}

class ForeignToplevelsLive : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* program : {"sway", "foot"}) {
            if (!HaveProgram(program)) {
                GTEST_SKIP() << program << " is not installed (scripts/install-packages live)";
            }
        }
        std::string error;
        sway = SwayScreen::Start({}, error);
        ASSERT_TRUE(sway) << error;
        desktop = OpenWithoutIpc(*sway, error);
        ASSERT_TRUE(desktop) << error;
    }

    // Starts a terminal and waits until the desktop lists it; its id.
    WindowId Open(const std::string& appId, const std::string& title,
                  std::unique_ptr<FootTerminal>& terminal) {
        std::string error;
        terminal = FootTerminal::Start(sway->WaylandSocket(), appId, title, error);
        EXPECT_TRUE(terminal) << error;
        WindowId found = kNoWindow;
        EXPECT_TRUE(WaitUntil(
            [&] {
                for (const WindowId w : desktop->TopLevelWindows()) {
                    if (desktop->ClassName(w) == appId) {
                        found = w;
                        return true;
                    }
                }
                return false;
            },
            30000))
            << "the desktop lists no window of app id " << appId;
        return found;
    }

    // Which window sway itself has focused, by app id: the truth apart from the protocol.
    std::string SwayFocus() {
        for (const SwayWindow& w : sway->Windows()) {
            if (w.focused) {
                return w.appId;
            }
        }
        return {};
    }

    std::unique_ptr<SwayScreen> sway;
    std::unique_ptr<platform::Desktop> desktop;
};

TEST_F(ForeignToplevelsLive, WindowsAreListedActivatedInFrontAndGoneWhenClosed) {
    EXPECT_EQ(desktop->Name(), "Wayland (wlroots)");
    const Rect screen = desktop->ScreenRect();
    EXPECT_EQ(screen, (Rect{0, 0, 1280, 1024}));

    std::unique_ptr<FootTerminal> first;
    std::unique_ptr<FootTerminal> second;
    const WindowId a = Open("ventrolo-first", "first window", first);
    ASSERT_NE(a, kNoWindow);
    const WindowId b = Open("ventrolo-second", "second window", second);
    ASSERT_NE(b, kNoWindow);
    ASSERT_NE(a, b);
    EXPECT_EQ(desktop->Title(a), "first window");
    EXPECT_EQ(desktop->Title(b), "second window");
    EXPECT_NE(desktop->DesktopWindow(), a);
    EXPECT_NE(desktop->DesktopWindow(), b);
    EXPECT_EQ(desktop->WindowRect(desktop->DesktopWindow()), screen);

    // sway focuses a new window.
    ASSERT_TRUE(WaitUntil([&] { return desktop->ForegroundWindow() == b; }))
        << "sway focuses " << SwayFocus();
    EXPECT_THAT(desktop->TopLevelWindows(), ElementsAre(b, a));
    for (const WindowId w : {a, b}) {
        EXPECT_EQ(desktop->WindowRect(w), screen) << w;
        EXPECT_TRUE(desktop->IsVisible(w)) << w;
        EXPECT_FALSE(desktop->IsMinimised(w)) << w;
        EXPECT_TRUE(desktop->IsOrdinary(w)) << w;
        EXPECT_FALSE(desktop->PageArea(w)) << "a terminal has no page";
    }
    EXPECT_THAT(desktop->RectsAbove(b), IsEmpty());
    EXPECT_THAT(desktop->RectsAbove(a), ElementsAre(screen));
    EXPECT_EQ(desktop->WindowAt({640, 512}), b);

    desktop->Activate(a);
    ASSERT_TRUE(WaitUntil([&] { return desktop->ForegroundWindow() == a; }))
        << "sway focuses " << SwayFocus();
    EXPECT_EQ(SwayFocus(), "ventrolo-first");
    EXPECT_THAT(desktop->TopLevelWindows(), ElementsAre(a, b));
    EXPECT_THAT(desktop->RectsAbove(a), IsEmpty());
    EXPECT_THAT(desktop->RectsAbove(b), ElementsAre(screen));
    EXPECT_EQ(desktop->WindowAt({640, 512}), a);

    // The window in front closes: the other stays under its id, and sway focuses it.
    first.reset();
    ASSERT_TRUE(WaitUntil([&] { return !desktop->Exists(a); }, 30000));
    EXPECT_THAT(desktop->TopLevelWindows(), Not(Contains(a)));
    EXPECT_EQ(desktop->Title(a), "");
    EXPECT_FALSE(desktop->WindowRect(a));
    EXPECT_THAT(desktop->RectsAbove(a), IsEmpty());
    desktop->Activate(a);
    ASSERT_TRUE(WaitUntil([&] { return desktop->ForegroundWindow() == b; }))
        << "sway focuses " << SwayFocus();
    EXPECT_THAT(desktop->TopLevelWindows(), ElementsAre(b));
    EXPECT_EQ(desktop->Title(b), "second window");
}

// A compositor that went away leaves no window behind, and takes no input.
TEST_F(ForeignToplevelsLive, TheCompositorGoneLeavesNoWindows) {
    std::unique_ptr<FootTerminal> terminal;
    const WindowId w = Open("ventrolo-first", "first window", terminal);
    ASSERT_NE(w, kNoWindow);
    sway->KillServer();
    EXPECT_TRUE(WaitUntil([&] { return desktop->TopLevelWindows().empty(); }));
    EXPECT_FALSE(desktop->Exists(w));
    EXPECT_EQ(desktop->Title(w), "");
    EXPECT_EQ(desktop->ForegroundWindow(), kNoWindow);
    platform::Bitmap pixels;
    EXPECT_FALSE(desktop->GrabScreen({0, 0, 99, 99}, pixels));
    desktop->Activate(w);
    desktop->MoveCursor({200, 200});
    desktop->SendButton(platform::MouseButton::Left, true);
    desktop->SendButton(platform::MouseButton::Left, false);
}

// Without sway's IPC the outputs are placed by xdg-output: the screen is the output's own
// pixels at any scale, as sway's IPC has it.
class ForeignToplevelsScaled : public testing::TestWithParam<SwayOptions> {};

TEST_P(ForeignToplevelsScaled, TheScreenIsTheOutputsPixels) {
    if (!HaveProgram("sway")) {
        GTEST_SKIP() << "sway is not installed (scripts/install-packages live)";
    }
    const SwayOptions output = GetParam();
    std::string error;
    const auto sway = SwayScreen::Start(output, error);
    ASSERT_TRUE(sway) << error;
    const auto desktop = OpenWithoutIpc(*sway, error);
    ASSERT_TRUE(desktop) << error;
    const auto withIpc =
        platform::wayland::OpenWlrootsDesktop(sway->WaylandSocket(), sway->IpcSocket());
    ASSERT_TRUE(withIpc.desktop) << withIpc.detail;
    EXPECT_EQ(withIpc.desktop->Name(), "Wayland (sway)");

    const Rect screen = desktop->ScreenRect();
    EXPECT_EQ(screen, (Rect{0, 0, output.width, output.height}));
    EXPECT_EQ(screen, withIpc.desktop->ScreenRect());
    platform::Bitmap pixels;
    ASSERT_TRUE(desktop->GrabScreen({0, 0, screen.right - 1, screen.bottom - 1}, pixels));
    EXPECT_EQ(pixels.Width(), output.width);
    EXPECT_EQ(pixels.Height(), output.height);
}

INSTANTIATE_TEST_SUITE_P(Outputs, ForeignToplevelsScaled,
                         testing::Values(SwayOptions{}, SwayOptions{2400, 1800, 1.5},
                                         SwayOptions{2560, 2048, 2}),
                         [](const testing::TestParamInfo<SwayOptions>& o) {
                             return "Scale" + std::to_string(static_cast<int>(o.param.scale * 100));
                         });

// The reader under test on the foreign-toplevel desktop; the test's own view of the session
// stays on sway's IPC, which places the browser.
class ForeignToplevelsReader : public ReaderLiveTest {
  protected:
    LiveSession Session() const override { return LiveSession::Sway; }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ReaderLiveTest::SetUp());
        if (IsSkipped()) {
            return;
        }
        if (!HaveProgram("foot")) {
            GTEST_SKIP() << "foot is not installed (scripts/install-packages live)";
        }
        std::string error;
        auto withoutIpc = OpenWithoutIpc(*sway, error);
        ASSERT_TRUE(withoutIpc) << error;
        ASSERT_NO_FATAL_FAILURE(ReadThrough(std::move(withoutIpc)));
    }
};

TEST_F(ForeignToplevelsReader, SeededHandsAreReadAndAnInactiveBrowserCountsCovered) {
    ASSERT_EQ(readerDesktop->Name(), "Wayland (wlroots)");
    ASSERT_NO_FATAL_FAILURE(OpenTable("seed=31&overlay=0&anim=0&splash=0"));
    ASSERT_TRUE(Find());
    EXPECT_TRUE(game->IsLocatedAndForeground());
    EXPECT_FALSE(game->IsCovered());
    Check("start");
    const Rect betStep = game->Places().ElementRect[snapshot::kSlotBetStep];
    const std::vector<int> holds[2] = {{0, 2}, {1, 3, 4}};
    for (int hand = 0; hand < 2; ++hand) {
        ASSERT_NO_FATAL_FAILURE(PlayHand("hand " + std::to_string(hand + 1), holds[hand]));
    }

    // A terminal beside the table takes the focus: the table shows whole, but nothing
    // tells that the terminal is not over it.
    std::string error;
    const auto terminal =
        FootTerminal::Start(sway->WaylandSocket(), "ventrolo-terminal", "terminal", error);
    ASSERT_TRUE(terminal) << error;
    const auto shown =
        sway->WaitForWindow([&](const SwayWindow& w) { return w.appId == "ventrolo-terminal"; });
    ASSERT_TRUE(shown);
    ASSERT_TRUE(sway->Place(shown->id, {900, 650, 1250, 1000}, error)) << error;
    ASSERT_TRUE(WaitUntil([&] { return game->Locate() && !game->IsLocatedAndForeground(); }))
        << "the reader still takes the table's browser for the window in front";
    EXPECT_TRUE(game->IsCovered());

    desktop->Activate(window);
    // Sway tiles the terminal before it floats, and the browser's page is laid out anew
    // meanwhile: the next click waits for the page where it was.
    ASSERT_TRUE(WaitUntil([&] {
        return game->Locate() && game->IsLocatedAndForeground() && !game->IsCovered() &&
               game->Places().ElementRect[snapshot::kSlotBetStep] == betStep;
    })) << "the table's browser, activated again, still counts covered or moved";
    ASSERT_NO_FATAL_FAILURE(PlayHand("hand 3", {0, 1, 2, 3, 4}));
    ExpectNoMisreads();
    EXPECT_EQ(Truth().played, 3);
    EXPECT_EQ(Truth().misses, 0);
}

}  // namespace
}  // namespace ventrolo::live
