// The desktop portal's desktop end to end: real D-Bus (a private dbus-daemon), a real
// PipeWire daemon with its session manager, and the portal stand-in sharing a generated
// picture and writing down each consent asked and each input received.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foot_terminal.h"
#include "platform/portal/open_portal_desktop.h"
#include "platform/portal/portal_desktop.h"
#include "platform/wayland/open_wlroots_desktop.h"
#include "portal_stage.h"
#include "read/reading_report.h"
#include "reader/game_screen.h"
#include "snapshot/state_string.h"
#include "virtual_screen.h"
#include "wait_until.h"

namespace ventrolo::live {
namespace {

using platform::Bitmap;
using platform::MakePixel;
using platform::MouseButton;
using namespace platform::portal;

constexpr int kWidth = kStandinPictureWidth;
constexpr int kHeight = kStandinPictureHeight;

class PortalLiveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* program : {"dbus-daemon", "pipewire", "wireplumber", "gdbus"}) {
            if (!HaveProgram(program)) {
                GTEST_SKIP() << program << " is not installed";
            }
        }
    }

    static SessionRequest QuickRequest() {
        SessionRequest request;
        request.consentTimeout = std::chrono::seconds(60);
        return request;
    }

    void StartStage(const StageOptions& options) {
        stage = std::make_unique<PortalStage>(options);
        ASSERT_EQ(stage->Error(), "");
    }

    // A stand-in started with `options`, and a desktop sharing its screen that has shown
    // the first frame.
    void Share(const StageOptions& options) {
        ASSERT_NO_FATAL_FAILURE(StartStage(options));
        desktop = std::make_unique<PortalDesktop>(QuickRequest(), store);
        ASSERT_TRUE(desktop->StartSharing()) << desktop->Status();
        ASSERT_TRUE(WaitForPicture(*desktop)) << desktop->Status();
    }

    // The desktop ends before the stand-in it shares.
    std::unique_ptr<PortalStage> stage;
    MemoryTokenStore store;
    std::unique_ptr<PortalDesktop> desktop;

    static bool WaitForPicture(PortalDesktop& desktop) {
        return WaitUntil([&] { return !desktop.TopLevelWindows().empty(); }, 60000);
    }
};

platform::Pixel Expected(int x, int y) {
    return MakePixel(uint8_t((x * 7 + y * 3) & 255), uint8_t(y & 255), uint8_t(x & 255));
}

class PortalFormatTest : public PortalLiveTest, public testing::WithParamInterface<const char*> {};

TEST_P(PortalFormatTest, FramesArriveWithExactPixelsAndClicksGoToTheStream) {
    ASSERT_NO_FATAL_FAILURE(Share({.format = GetParam()}));

    EXPECT_EQ(desktop->Status(), "");
    EXPECT_EQ(desktop->TopLevelWindows(), std::vector<platform::WindowId>{kSharedSource});
    EXPECT_EQ(desktop->Title(kSharedSource), "Shared screen");
    EXPECT_EQ(desktop->WindowRect(kSharedSource), (Rect{0, 0, kWidth, kHeight}));
    EXPECT_EQ(desktop->ForegroundWindow(), kSharedSource);
    EXPECT_TRUE(desktop->RectsAbove(kSharedSource).empty());

    // Corners, an inner spot, and a rectangle that reaches off the frame.
    Bitmap grab;
    ASSERT_TRUE(desktop->GrabScreen({kWidth - 3, kHeight - 2, kWidth + 1, kHeight}, grab));
    ASSERT_EQ(grab.Width(), 5);
    ASSERT_EQ(grab.Height(), 3);
    EXPECT_EQ(grab.At(0, 0), Expected(kWidth - 3, kHeight - 2));
    EXPECT_EQ(grab.At(2, 1), Expected(kWidth - 1, kHeight - 1));
    EXPECT_EQ(grab.At(3, 0), 0u);
    EXPECT_EQ(grab.At(0, 2), 0u);
    ASSERT_TRUE(desktop->GrabScreen({0, 0, kWidth - 1, kHeight - 1}, grab));
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {300, 200}, {639, 0}}) {
        EXPECT_EQ(grab.At(x, y), Expected(x, y)) << x << "," << y;
    }

    desktop->MoveCursor({100, 50});
    desktop->SendButton(MouseButton::Left, true);
    desktop->SendButton(MouseButton::Left, false);
    EXPECT_EQ(desktop->CursorPos(), (Point{100, 50}));
    ASSERT_TRUE(WaitUntil([&] { return stage->Count("button") == 2; }, 10000));
    const auto lines = stage->LogLines();
    const auto motion = std::find_if(lines.begin(), lines.end(),
                                     [](const auto& l) { return l.rfind("motion", 0) == 0; });
    ASSERT_NE(motion, lines.end());
    EXPECT_NE(motion->find(" 100.50 50.50"), std::string::npos) << *motion;
    EXPECT_EQ(stage->Count("button 272 1"), 1);
    EXPECT_EQ(stage->Count("button 272 0"), 1);
}

INSTANTIATE_TEST_SUITE_P(BlueFirstAndRedFirst, PortalFormatTest, testing::Values("bgrx", "rgbx"));

TEST_F(PortalLiveTest, AScaledMonitorGetsPointerPositionsInStreamCoordinates) {
    ASSERT_NO_FATAL_FAILURE(Share({.streamScale = 2}));
    // Frame pixels stay the screen's coordinates; the stream's are half of them.
    EXPECT_EQ(desktop->ScreenRect(), (Rect{0, 0, kWidth, kHeight}));
    desktop->MoveCursor({101, 51});
    ASSERT_TRUE(WaitUntil([&] { return stage->Count("motion") == 1; }, 10000));
    const auto lines = stage->LogLines();
    const auto motion = std::find_if(lines.begin(), lines.end(),
                                     [](const auto& l) { return l.rfind("motion", 0) == 0; });
    ASSERT_NE(motion, lines.end());
    EXPECT_NE(motion->find(" 50.75 25.75"), std::string::npos) << *motion;
}

TEST_F(PortalLiveTest, TheRestoreTokenIsKeptAndASecondStartAsksNoConsent) {
    ASSERT_NO_FATAL_FAILURE(StartStage({}));
    desktop = std::make_unique<PortalDesktop>(QuickRequest(), store);
    ASSERT_TRUE(desktop->StartSharing()) << desktop->Status();
    desktop.reset();
    const std::string first = store.token;
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(stage->Count("consent-asked"), 1);
    desktop = std::make_unique<PortalDesktop>(QuickRequest(), store);
    ASSERT_TRUE(desktop->StartSharing()) << desktop->Status();
    ASSERT_TRUE(WaitForPicture(*desktop)) << desktop->Status();
    EXPECT_EQ(stage->Count("consent-asked"), 1);
    EXPECT_EQ(stage->Count("started-restored"), 1);
    // Each token serves once: the new one replaced it.
    EXPECT_FALSE(store.token.empty());
    EXPECT_NE(store.token, first);
}

struct NoConsentCase {
    const char* consent;
    SessionOutcome outcome;
    const char* status;
    bool keepsToken;  // only a refusal shows the token was not honoured
};

class PortalNoConsentTest : public PortalLiveTest,
                            public testing::WithParamInterface<NoConsentCase> {};

TEST_P(PortalNoConsentTest, SaysSoAndClicksNothing) {
    ASSERT_NO_FATAL_FAILURE(StartStage({.consent = GetParam().consent}));
    store.token = "spent-or-unknown";  // not honoured, so the user is asked
    SessionRequest request = QuickRequest();
    request.consentTimeout = std::chrono::seconds(2);  // for the dialog left open
    desktop = std::make_unique<PortalDesktop>(request, store);
    EXPECT_FALSE(desktop->StartSharing());
    EXPECT_EQ(desktop->Outcome(), GetParam().outcome);
    EXPECT_NE(desktop->Status().find(GetParam().status), std::string::npos) << desktop->Status();
    EXPECT_EQ(store.token, GetParam().keepsToken ? "spent-or-unknown" : "");
    EXPECT_TRUE(desktop->TopLevelWindows().empty());
    Bitmap grab;
    EXPECT_FALSE(desktop->GrabScreen({0, 0, 9, 9}, grab));
    desktop->MoveCursor({10, 10});
    desktop->SendButton(MouseButton::Left, true);
    desktop->SendButton(MouseButton::Left, false);
    EXPECT_EQ(stage->Count("consent-asked"), 1);
    EXPECT_EQ(stage->Count("motion"), 0);
    EXPECT_EQ(stage->Count("button"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PortalNoConsentTest,
    testing::Values(NoConsentCase{"refuse", SessionOutcome::Refused, "was not allowed", false},
                    NoConsentCase{"fail", SessionOutcome::Failed, "could not start", true},
                    NoConsentCase{"ignore", SessionOutcome::Failed, "did not answer Start", true}));

// The assistant's window opens all the same, offering to share again; only a portal
// that is not there, or failed, leaves no desktop.
TEST_F(PortalLiveTest, OpeningWhenTheUserRefusedGivesAnUnsharedDesktopThatSaysWhy) {
    ASSERT_NO_FATAL_FAILURE(StartStage({.consent = "refuse"}));
    const auto refused = OpenPortalDesktop(store);
    ASSERT_TRUE(refused.desktop);
    EXPECT_EQ(refused.sharing, dynamic_cast<platform::ScreenSharing*>(refused.desktop.get()));
    EXPECT_NE(refused.message.find("was not allowed"), std::string::npos) << refused.message;
    EXPECT_EQ(refused.sharing->WhyNoPicture(), "Screen not shared");
    EXPECT_TRUE(refused.desktop->TopLevelWindows().empty());
    refused.desktop->MoveCursor({10, 10});
    refused.desktop->SendButton(MouseButton::Left, true);
    EXPECT_EQ(stage->Count("motion"), 0);
    EXPECT_EQ(stage->Count("button"), 0);
}

TEST_F(PortalLiveTest, OpeningWithoutAPortalGivesNoDesktop) {
    ASSERT_NO_FATAL_FAILURE(StartStage({.portal = false}));
    const auto opening = OpenPortalDesktop(store);
    EXPECT_FALSE(opening.desktop);
    EXPECT_EQ(opening.sharing, nullptr);
    EXPECT_NE(opening.message.find("No desktop portal"), std::string::npos) << opening.message;
}

// A press whose move the portal did not take would land wherever the user's pointer is.
TEST_F(PortalLiveTest, NoPressWhenThePortalRefusedTheMoveBeforeIt) {
    ASSERT_NO_FATAL_FAILURE(Share({.refuseMotion = true}));
    desktop->MoveCursor({40, 30});
    desktop->SendButton(MouseButton::Left, true);
    desktop->SendButton(MouseButton::Left, false);
    EXPECT_TRUE(WaitUntil([&] { return stage->Count("motion-refused") == 1; }, 10000));
    EXPECT_EQ(stage->Count("button"), 0);
}

TEST_F(PortalLiveTest, AnEndedSessionStopsTheReaderAndANewOneResumes) {
    ASSERT_NO_FATAL_FAILURE(
        Share({.picture = VENTROLO_FIXTURES "/table/dealt.png", .at = {200, 150}}));
    reader::GameScreen screen(*desktop);
    capture::UserActivity user(*desktop);
    screen.AllowWindowChanges(false);
    // Each look searches one more part of the screen, as the monitor's ticks do.
    ASSERT_TRUE(WaitUntil([&] { return screen.Locate(); }, 30000));
    const Rect draw = screen.Places().ElementRect[snapshot::kSlotDraw];

    // Sharing ends mid-play, as when the user stops it from the desktop's top bar.
    stage->EndSessions();
    // The stream stops before the portal says the session closed: wait for both.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return desktop->TopLevelWindows().empty() &&
                   desktop->Status().find("Start sharing again") != std::string::npos;
        },
        30000))
        << desktop->Status();
    EXPECT_FALSE(screen.Locate());
    EXPECT_FALSE(screen.ClickInWindow(draw, user));
    desktop->MoveCursor({20, 20});
    desktop->SendButton(MouseButton::Left, true);
    desktop->SendButton(MouseButton::Left, false);
    EXPECT_EQ(stage->Count("motion"), 0);
    EXPECT_EQ(stage->Count("button"), 0);

    // The user starts sharing again: the kept token spares the dialog, and the same
    // reader finds the game and clicks again.
    ASSERT_TRUE(desktop->StartSharing()) << desktop->Status();
    ASSERT_TRUE(WaitForPicture(*desktop)) << desktop->Status();
    EXPECT_EQ(stage->Count("consent-asked"), 1);
    EXPECT_EQ(desktop->Status(), "");
    ASSERT_TRUE(WaitUntil([&] { return screen.Locate(); }, 30000));
    EXPECT_TRUE(screen.ClickInWindow(screen.Places().ElementRect[snapshot::kSlotDraw], user));
    EXPECT_TRUE(WaitUntil([&] { return stage->Count("button") == 2; }, 10000));
}

TEST_F(PortalLiveTest, ASwayScreenArrivesAsTheCompositorShowsIt) {
    if (!HaveProgram("sway") || !HaveProgram("setpriv")) {
        GTEST_SKIP() << "sway or setpriv is not installed";
    }
    ASSERT_NO_FATAL_FAILURE(Share({.sway = true}));
    EXPECT_EQ(desktop->ScreenRect(), (Rect{0, 0, 800, 600}));

    // The same pixels as the compositor's own copy of its screen.
    auto direct =
        platform::wayland::OpenWlrootsDesktop(stage->WaylandSocket(), stage->SwaySocket());
    ASSERT_TRUE(direct.desktop);
    Bitmap shared;
    Bitmap own;
    ASSERT_TRUE(direct.desktop->GrabScreen({0, 0, 799, 599}, own));
    EXPECT_EQ(own.At(400, 300), MakePixel(0x20, 0x40, 0x60));
    EXPECT_TRUE(WaitUntil(
        [&] {
            return desktop->GrabScreen({0, 0, 799, 599}, shared) && shared == own;
        },
        30000));
}

TEST_F(PortalLiveTest, ClicksThroughThePortalReachTheSwayScreen) {
    if (!HaveProgram("sway") || !HaveProgram("setpriv") || !HaveProgram("foot")) {
        GTEST_SKIP() << "sway, setpriv or foot is not installed";
    }
    ASSERT_NO_FATAL_FAILURE(StartStage({.sway = true}));
    // Two terminals side by side; the one sway shows last, on the right, has the focus.
    std::string error;
    const auto first =
        FootTerminal::Start(stage->WaylandSocket(), "ventrolo-first", "first", error);
    ASSERT_TRUE(first) << error;
    const auto second =
        FootTerminal::Start(stage->WaylandSocket(), "ventrolo-second", "second", error);
    ASSERT_TRUE(second) << error;
    auto direct =
        platform::wayland::OpenWlrootsDesktop(stage->WaylandSocket(), stage->SwaySocket());
    ASSERT_TRUE(direct.desktop);
    platform::Desktop& sway = *direct.desktop;
    // The first terminal fills the screen until sway has laid the second one out beside it.
    std::vector<platform::WindowId> windows;
    ASSERT_TRUE(WaitUntil(
        [&] {
            windows = sway.TopLevelWindows();
            if (windows.size() != 2) {
                return false;
            }
            std::ranges::sort(windows, {}, [&](platform::WindowId w) {
                return sway.WindowRect(w).value_or(Rect{}).left;
            });
            const auto a = sway.WindowRect(windows[0]);
            const auto b = sway.WindowRect(windows[1]);
            return a && b && a->right <= b->left && a->right > a->left;
        },
        60000))
        << windows.size() << " windows; foot said: " << first->Log() << second->Log();
    const platform::WindowId left = windows[0];
    const platform::WindowId right = windows[1];
    ASSERT_TRUE(WaitUntil([&] { return sway.ForegroundWindow() == right; }, 30000));

    desktop = std::make_unique<PortalDesktop>(QuickRequest(), store);
    ASSERT_TRUE(desktop->StartSharing()) << desktop->Status();
    ASSERT_TRUE(WaitForPicture(*desktop)) << desktop->Status();
    const Rect target = *sway.WindowRect(left);
    desktop->MoveCursor({(target.left + target.right) / 2, (target.top + target.bottom) / 2});
    ASSERT_TRUE(WaitUntil([&] { return stage->Count("motion") == 1; }, 10000));
    desktop->SendButton(MouseButton::Left, true);
    desktop->SendButton(MouseButton::Left, false);
    EXPECT_TRUE(WaitUntil([&] { return sway.ForegroundWindow() == left; }, 30000));
}

// The motions the stand-in received, in stream coordinates.
std::vector<std::pair<double, double>> Motions(const PortalStage& stage) {
    std::vector<std::pair<double, double>> motions;
    for (const auto& line : stage.LogLines()) {
        unsigned node = 0;
        double x = 0;
        double y = 0;
        if (std::sscanf(line.c_str(), "motion %u %lf %lf", &node, &x, &y) == 3) {
            motions.emplace_back(x, y);
        }
    }
    return motions;
}

TEST_F(PortalLiveTest, TheReaderReadsAndClicksTheTableOnASharedScreen) {
    // A monitor that shows the dealt hand's page at (200, 150).
    ASSERT_NO_FATAL_FAILURE(
        Share({.picture = VENTROLO_FIXTURES "/table/dealt.png", .at = {200, 150}}));

    reader::GameScreen screen(*desktop);
    capture::UserActivity user(*desktop);
    screen.AllowWindowChanges(false);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(read::ReportReading(*desktop, screen, out, err), 0) << err.str() << out.str();
    const std::string report = out.str();
    // The origin in the shared screen's pixels: the page's (270, 515) moved by (200, 150).
    EXPECT_NE(report.find("\norigin 470,665\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\ncards TH JC 2D 9S AH\nbet 1\ntokens 999\n"), std::string::npos)
        << report;
    EXPECT_EQ(stage->Count("motion"), 0);  // reading only looks

    // A click on the draw button lands inside it, where the shared screen shows it.
    const Rect draw = screen.Places().ElementRect[snapshot::kSlotDraw];
    ASSERT_TRUE(screen.ClickInWindow(draw, user));
    ASSERT_TRUE(WaitUntil([&] { return stage->Count("button 272 0") == 1; }, 10000));
    EXPECT_EQ(stage->Count("button"), 2);
    const auto motions = Motions(*stage);
    ASSERT_FALSE(motions.empty());
    const auto [x, y] = motions.front();
    EXPECT_GE(x, draw.left);
    EXPECT_LT(x, draw.right);
    EXPECT_GE(y, draw.top);
    EXPECT_LT(y, draw.bottom);
    // On the page, which the screen shows at (200, 150), below the cards.
    EXPECT_GE(draw.left, 200);
    EXPECT_LE(draw.right, 200 + 848);
    EXPECT_GE(draw.top, 150 + 351);
    EXPECT_LE(draw.bottom, 150 + 600);
}

struct ReadOnlyCase {
    const char* source;
    int devices;
    const char* status;
    const char* whyNoPlay;
};

class PortalReadOnlyTest : public PortalLiveTest,
                           public testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(PortalReadOnlyTest, TheGameIsReadButNeverClicked) {
    ASSERT_NO_FATAL_FAILURE(Share({.picture = VENTROLO_FIXTURES "/table/dealt.png",
                                   .at = {200, 150},
                                   .source = GetParam().source,
                                   .devices = GetParam().devices}));
    EXPECT_NE(desktop->Status().find(GetParam().status), std::string::npos) << desktop->Status();
    EXPECT_EQ(desktop->WhyNoPlay(), GetParam().whyNoPlay);

    reader::GameScreen screen(*desktop);
    capture::UserActivity user(*desktop);
    screen.AllowWindowChanges(false);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(read::ReportReading(*desktop, screen, out, err), 0) << err.str() << out.str();
    EXPECT_NE(out.str().find("\ncards TH JC 2D 9S AH\n"), std::string::npos) << out.str();
    // Counted as covered and not in front, and no press gets out.
    EXPECT_TRUE(screen.IsCovered());
    EXPECT_FALSE(screen.IsLocatedAndForeground());
    screen.ClickInWindow(screen.Places().ElementRect[snapshot::kSlotDraw], user);
    desktop->SendButton(MouseButton::Left, true);
    desktop->SendButton(MouseButton::Left, false);
    EXPECT_EQ(stage->Count("button"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    WindowOrNoRemoteControl, PortalReadOnlyTest,
    testing::Values(ReadOnlyCase{"window", 3, "share the whole screen", "Share the screen to play"},
                    ReadOnlyCase{"monitor", 1, "Remote control was not allowed",
                                 "Allow control: share again"}));

TEST_F(PortalLiveTest, ABusWithoutAPortalSaysSo) {
    ASSERT_NO_FATAL_FAILURE(StartStage({.portal = false}));
    store.token = "kept";
    desktop = std::make_unique<PortalDesktop>(QuickRequest(), store);
    EXPECT_FALSE(desktop->StartSharing());
    EXPECT_EQ(desktop->Outcome(), SessionOutcome::NoPortal);
    EXPECT_NE(desktop->Status().find("No desktop portal"), std::string::npos) << desktop->Status();
    EXPECT_EQ(store.token, "kept");  // a portal that comes later may still honour it
    EXPECT_TRUE(desktop->TopLevelWindows().empty());
}

}  // namespace
}  // namespace ventrolo::live
