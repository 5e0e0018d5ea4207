// The wlroots desktop against sway on a headless output, with Chromium and Firefox as native
// Wayland clients: windows listed with their class, title and place, a page's pixels copied
// exactly, clicks on the pixel aimed at, Ctrl+0 undoing a zoom, a resize that keeps the
// window's place, and windows and the compositor going away under it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "browser_app.h"
#include "platform/desktop.h"
#include "platform/wayland/open_wlroots_desktop.h"
#include "probe_page.h"
#include "sway_screen.h"
#include "virtual_screen.h"
#include "wait_until.h"

namespace ventrolo {

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

}  // namespace ventrolo

namespace ventrolo::live {
namespace {

using platform::Bitmap;
using platform::BrowserFamily;
using platform::Key;
using platform::kNoWindow;
using platform::MakePixel;
using platform::MouseButton;
using platform::PageBounds;
using platform::Pixel;
using platform::WindowId;
using testing::Contains;
using testing::EndsWith;
using testing::Not;
using testing::StartsWith;

// The probe page's pixels.
constexpr Pixel kBackground = MakePixel(32, 64, 128);
constexpr Pixel kTopLeft = MakePixel(255, 0, 0);
constexpr Pixel kTopRight = MakePixel(0, 255, 0);
constexpr Pixel kBottomLeft = MakePixel(0, 0, 255);
constexpr Pixel kBottomRight = MakePixel(255, 255, 0);
constexpr Pixel kBlock = MakePixel(240, 192, 0);
constexpr Rect kBlockRect{40, 40, 240, 140};
constexpr Pixel kBlack = MakePixel(0, 0, 0);

// At odd offsets, so that a coordinate taken from the wrong origin shows.
constexpr Rect kPlace{113, 57, 113 + 640, 57 + 480};

// The probe page as it must come out of a screen copy.
Bitmap ExpectedProbe(int width, int height) {
    Bitmap page(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool block = x >= kBlockRect.left && x < kBlockRect.right &&
                               y >= kBlockRect.top && y < kBlockRect.bottom;
            page.Set(x, y, block ? kBlock : kBackground);
        }
    }
    page.Set(0, 0, kTopLeft);
    page.Set(width - 1, 0, kTopRight);
    page.Set(0, height - 1, kBottomLeft);
    page.Set(width - 1, height - 1, kBottomRight);
    return page;
}

// How many pixels differ, and where the first one does.
std::string Differences(const Bitmap& seen, const Bitmap& expected) {
    if (seen.Width() != expected.Width() || seen.Height() != expected.Height()) {
        return "copied " + std::to_string(seen.Width()) + "x" + std::to_string(seen.Height()) +
               ", expected " + std::to_string(expected.Width()) + "x" +
               std::to_string(expected.Height());
    }
    int count = 0;
    std::string first;
    for (int y = 0; y < seen.Height(); ++y) {
        for (int x = 0; x < seen.Width(); ++x) {
            if (seen.At(x, y) != expected.At(x, y) && count++ == 0) {
                char text[96];
                std::snprintf(text, sizeof text, " first at (%d, %d): %06x, expected %06x", x, y,
                              seen.At(x, y), expected.At(x, y));
                first = text;
            }
        }
    }
    return std::to_string(count) + " pixels differ" + first;
}

class WlrootsDesktopLive : public testing::Test {
  protected:
    virtual SwayOptions Compositor() const { return {}; }

    void SetUp() override {
        for (const char* program : {"sway", "chromium"}) {
            if (!HaveProgram(program)) {
                GTEST_SKIP() << program << " is not installed (scripts/install-packages live)";
            }
        }
        std::string error;
        sway = SwayScreen::Start(Compositor(), error);
        ASSERT_TRUE(sway) << error;
        auto opening =
            platform::wayland::OpenWlrootsDesktop(sway->WaylandSocket(), sway->IpcSocket());
        ASSERT_TRUE(opening.desktop) << "the wlroots desktop did not open: " << opening.detail;
        desktop = std::move(opening.desktop);
    }

    void TearDown() override { browser.reset(); }

    // Starts the browser on a page of pages/, puts its window at `place` and waits until
    // the desktop lists a window whose title starts with `title`.
    void Launch(const std::string& page, const std::string& title, const Rect& place,
                BrowserOptions options = {}) {
        options.url = "file://" VENTROLO_LIVE_PAGES "/" + page;
        options.width = place.right - place.left;
        options.height = place.bottom - place.top;
        std::string error;
        browser = BrowserApp::StartOnWayland(sway->WaylandSocket(), options, error);
        ASSERT_TRUE(browser) << error;
        const auto shown =
            sway->WaitForWindow([&](const SwayWindow& w) { return w.pid == browser->Pid(); });
        ASSERT_TRUE(shown) << "sway lists no window of " << BrowserProgram(options.browser);
        swayWindow = shown->id;
        ASSERT_TRUE(sway->Place(swayWindow, place, error)) << error;
        ASSERT_TRUE(WaitUntil(
            [&] {
                for (const WindowId w : desktop->TopLevelWindows()) {
                    if (desktop->Title(w).starts_with(title)) {
                        window = w;
                        return true;
                    }
                }
                return false;
            },
            30000))
            << "the desktop lists no window titled \"" << title << "...\"; sway has \""
            << sway->Window(swayWindow).value_or(SwayWindow{}).title << "\"";
    }

    // The probe page at `place`, shown.
    void LaunchProbe(const Rect& place, BrowserOptions options = {}) {
        ASSERT_NO_FATAL_FAILURE(Launch("probe.html", "probe ", place, options));
        ASSERT_TRUE(WaitUntil(
            [&] { return PagePixels() == ExpectedProbe(Report().width, Report().height); }, 30000))
            << "the probe page never showed whole: " << Differences(PagePixels(), Expected());
    }

    ProbeReport Report() { return ParseProbeTitle(desktop->Title(window)).value_or(ProbeReport{}); }
    Bitmap Expected() { return ExpectedProbe(Report().width, Report().height); }

    // The page on the screen: the whole page area of an app window; below the bars of
    // another, as high as the page says it is.
    std::optional<Rect> Page() {
        const auto bounds = desktop->PageArea(window);
        if (!bounds) {
            return std::nullopt;
        }
        Rect page = bounds->area;
        if (!bounds->pageOnly) {
            page.top = page.bottom - Report().height;
        }
        return page;
    }

    Bitmap Grab(const Rect& r) {
        Bitmap pixels;
        desktop->GrabScreen({r.left, r.top, r.right - 1, r.bottom - 1}, pixels);
        return pixels;
    }

    Bitmap PagePixels() {
        const auto page = Page();
        return page ? Grab(*page) : Bitmap{};
    }

    std::unique_ptr<SwayScreen> sway;
    std::unique_ptr<platform::Desktop> desktop;
    std::unique_ptr<BrowserApp> browser;
    int64_t swayWindow = 0;
    WindowId window = kNoWindow;
};

struct BrowserWindow {
    const char* name;
    BrowserOptions options;
    BrowserFamily family;
    bool pageOnly;
};

void PrintTo(const BrowserWindow& w, std::ostream* os) {
    *os << w.name;
}

class WlrootsDesktopBrowsers : public WlrootsDesktopLive,
                               public testing::WithParamInterface<BrowserWindow> {};

TEST_P(WlrootsDesktopBrowsers, AWindowIsListedWithItsClassTitlePlaceAndPage) {
    const BrowserWindow& b = GetParam();
    if (!HaveProgram(BrowserProgram(b.options.browser))) {
        GTEST_SKIP() << BrowserProgram(b.options.browser)
                     << " is not installed (scripts/install-packages live)";
    }
    const Rect place{113, 57, 113 + 900, 57 + 700};
    ASSERT_NO_FATAL_FAILURE(LaunchProbe(place, b.options));

    EXPECT_THAT(desktop->TopLevelWindows(), Contains(window));
    EXPECT_TRUE(desktop->Exists(window));
    const std::string className = desktop->ClassName(window);
    if (b.options.browser == Browser::Firefox) {
        EXPECT_EQ(className, "firefox-esr");
    } else if (b.options.appWindow) {
        // Chromium names an app window after its page.
        EXPECT_THAT(className, StartsWith("chrome-"));
        EXPECT_THAT(className, EndsWith("probe.html-Default"));
    } else {
        EXPECT_EQ(className, "chromium");
    }
    EXPECT_EQ(desktop->FamilyOf(className), b.family) << className;
    EXPECT_EQ(desktop->Title(window), sway->Window(swayWindow).value_or(SwayWindow{}).title);
    EXPECT_TRUE(desktop->IsVisible(window));
    EXPECT_TRUE(desktop->IsOrdinary(window));
    EXPECT_FALSE(desktop->IsMinimised(window));
    EXPECT_EQ(desktop->Owner(window), kNoWindow);
    EXPECT_EQ(desktop->WindowRect(window), place);
    EXPECT_EQ(desktop->WindowAt({place.left + 450, place.top + 350}), window);
    EXPECT_EQ(desktop->WindowAt({place.left - 1, place.top + 350}), kNoWindow);

    const auto bounds = desktop->PageArea(window);
    ASSERT_TRUE(bounds);
    EXPECT_EQ(bounds->pageOnly, b.pageOnly);
    if (b.pageOnly) {
        EXPECT_EQ(bounds->area, place);
    }
    // The page reaches the area's left, right and bottom edges, and is as large as it says.
    const Rect page = Page().value();
    EXPECT_EQ(page.right - page.left, Report().width);
    EXPECT_EQ(page.left, bounds->area.left);
    EXPECT_EQ(page.right, bounds->area.right);
    EXPECT_EQ(page.bottom, bounds->area.bottom);
    EXPECT_EQ(PagePixels(), Expected()) << Differences(PagePixels(), Expected());

    desktop->Activate(window);
    EXPECT_TRUE(WaitUntil([&] { return desktop->ForegroundWindow() == window; }));
}

INSTANTIATE_TEST_SUITE_P(
    Sway, WlrootsDesktopBrowsers,
    testing::Values(
        BrowserWindow{"ChromiumApp", {}, BrowserFamily::Chromium, true},
        BrowserWindow{"ChromiumTabbed", {.appWindow = false}, BrowserFamily::Chromium, false},
        BrowserWindow{"Firefox", {.browser = Browser::Firefox}, BrowserFamily::Mozilla, false}),
    [](const testing::TestParamInfo<BrowserWindow>& w) { return std::string(w.param.name); });

// Every pixel of the page as drawn; the part of a window beyond the screen's edges comes out
// black.
TEST_F(WlrootsDesktopLive, APageOfKnownColoursIsCopiedPixelForPixel) {
    EXPECT_EQ(desktop->ScreenRect(), (Rect{0, 0, 1280, 1024}));
    ASSERT_NO_FATAL_FAILURE(LaunchProbe(kPlace));
    const Bitmap expected = Expected();
    ASSERT_EQ(expected.Width(), 640);
    EXPECT_EQ(Grab(kPlace), expected) << Differences(Grab(kPlace), expected);

    // 200 x 150 of the window left on the screen.
    const Rect hanging{1080, 874, 1080 + 640, 874 + 480};
    std::string error;
    ASSERT_TRUE(sway->Place(swayWindow, hanging, error)) << error;
    Bitmap visible(640, 480);
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 200; ++x) {
            visible.Set(x, y, expected.At(x, y));
        }
    }
    EXPECT_TRUE(WaitUntil([&] { return Grab(hanging) == visible; }))
        << Differences(Grab(hanging), visible);
    EXPECT_EQ(Grab(hanging).At(639, 479), kBlack);
}

// Clicks each page point of the click page and expects it seen there, down and up.
void ExpectClicksLandOn(platform::Desktop& desktop, WindowId window, const Rect& page,
                        std::initializer_list<Point> points) {
    int clicks = 0;
    for (const Point p : points) {
        const Point screen{page.left + p.x, page.top + p.y};
        const std::string where = std::to_string(p.x) + "," + std::to_string(p.y);
        desktop.MoveCursor(screen);
        EXPECT_EQ(desktop.CursorPos(), screen);
        // A browser that has not yet seen the pointer enter may drop a press that comes with
        // it: each step waits until the page has seen the one before.
        EXPECT_TRUE(WaitUntil([&] {
            return desktop.Title(window).find(" at " + where + " ") != std::string::npos;
        })) << "the page did not see the pointer at "
            << where << ": " << desktop.Title(window);
        desktop.SendButton(MouseButton::Left, true);
        EXPECT_TRUE(WaitUntil([&] {
            return desktop.Title(window).find(" down " + where + " ") != std::string::npos;
        })) << "the page saw no press at "
            << where << ": " << desktop.Title(window);
        desktop.SendButton(MouseButton::Left, false);
        ++clicks;
        const std::string expected = "clicks " + std::to_string(clicks) + " down " + where +
                                     " up " + where + " at " + where + " button 0";
        EXPECT_TRUE(WaitUntil([&] { return desktop.Title(window) == expected; }))
            << "expected \"" << expected << "\", the page says \"" << desktop.Title(window) << "\"";
        // Counted on from what the page saw, so that one lost click fails only itself.
        clicks = std::atoi(desktop.Title(window).c_str() + 7);
    }
}

TEST_F(WlrootsDesktopLive, AClickLandsOnThePixelAimedAt) {
    ASSERT_NO_FATAL_FAILURE(Launch("click.html", "clicks ", kPlace));
    const Rect page = desktop->PageArea(window).value_or(PageBounds{}).area;
    ASSERT_EQ(page, kPlace);
    // The corners, a pixel in from them, and the middle.
    ExpectClicksLandOn(*desktop, window, page,
                       {{0, 0}, {639, 479}, {1, 478}, {638, 1}, {320, 240}, {517, 33}});
}

// An output at 200 %, the browser drawing at the output's scale: as on X11, the desktop
// counts in the output's own pixels, two to a page pixel each way, so that the page is read
// at the resolution it is drawn at.
class WlrootsDesktopScaled : public WlrootsDesktopLive {
  protected:
    SwayOptions Compositor() const override { return {.width = 2560, .height = 2048, .scale = 2}; }
};

TEST_F(WlrootsDesktopScaled, PlacesThePixelsAndClicksCountInTheOutputsPixels) {
    EXPECT_EQ(desktop->ScreenRect(), (Rect{0, 0, 2560, 2048}));
    ASSERT_NO_FATAL_FAILURE(Launch("click.html", "clicks ", kPlace, {.deviceScale = 0}));
    const Rect doubled{2 * kPlace.left, 2 * kPlace.top, 2 * kPlace.right, 2 * kPlace.bottom};
    EXPECT_EQ(desktop->WindowRect(window), doubled);
    const Rect page = desktop->PageArea(window).value_or(PageBounds{}).area;
    ASSERT_EQ(page, doubled);
    // The page's own colour fills every pixel of it, at the output's resolution.
    Bitmap background(1280, 960);
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 1280; ++x) {
            background.Set(x, y, MakePixel(48, 96, 48));
        }
    }
    EXPECT_TRUE(WaitUntil([&] { return Grab(page) == background; }))
        << Differences(Grab(page), background);

    // Both output pixels of a page pixel land on it.
    int clicks = 0;
    for (const Point p : {Point{0, 0}, Point{639, 479}, Point{320, 240}, Point{517, 33}}) {
        for (const int half : {0, 1}) {
            desktop->MoveCursor({page.left + 2 * p.x + half, page.top + 2 * p.y + half});
            desktop->SendButton(MouseButton::Left, true);
            desktop->SendButton(MouseButton::Left, false);
            const std::string where = std::to_string(p.x) + "," + std::to_string(p.y);
            const std::string expected =
                "clicks " + std::to_string(++clicks) + " down " + where + " up " + where;
            EXPECT_TRUE(WaitUntil([&] { return desktop->Title(window).starts_with(expected); }))
                << "expected \"" << expected << "\", the page says \"" << desktop->Title(window)
                << "\"";
            clicks = std::atoi(desktop->Title(window).c_str() + 7);
        }
    }
}

struct ZoomCase {
    const char* name;
    BrowserOptions options;
};

void PrintTo(const ZoomCase& z, std::ostream* os) {
    *os << z.name;
}

class WlrootsDesktopZoom : public WlrootsDesktopLive,
                           public testing::WithParamInterface<ZoomCase> {};

TEST_P(WlrootsDesktopZoom, ControlZeroUndoesAZoom) {
    const BrowserOptions options = GetParam().options;
    if (!HaveProgram(BrowserProgram(options.browser))) {
        GTEST_SKIP() << BrowserProgram(options.browser)
                     << " is not installed (scripts/install-packages live)";
    }
    ASSERT_NO_FATAL_FAILURE(LaunchProbe(kPlace, options));
    desktop->Activate(window);
    ASSERT_TRUE(WaitUntil([&] { return desktop->ForegroundWindow() == window; }));
    ASSERT_EQ(Report().zoom, 100);
    const Bitmap atHundred = PagePixels();

    // A keyboard that has just appeared may not reach the browser yet: pressed again until
    // the page shows it.
    ASSERT_TRUE(WaitUntil(
        [&] {
            EXPECT_TRUE(sway->PressKeys("ctrl+equal"));
            return WaitUntil([&] { return Report().zoom > 100; }, 2000);
        },
        20000))
        << "the page did not zoom in; title " << desktop->Title(window);

    desktop->SendKey(Key::Control, true);
    desktop->SendKey(Key::Digit0, true);
    desktop->SendKey(Key::Digit0, false);
    desktop->SendKey(Key::Control, false);
    // The zoom bubble over the page fades a few seconds after the last change.
    EXPECT_TRUE(WaitUntil([&] { return Report().zoom == 100 && PagePixels() == atHundred; }, 20000))
        << "title " << desktop->Title(window);
}

INSTANTIATE_TEST_SUITE_P(Sway, WlrootsDesktopZoom,
                         testing::Values(ZoomCase{"Chromium", {}},
                                         ZoomCase{"Firefox", {.browser = Browser::Firefox}}),
                         [](const testing::TestParamInfo<ZoomCase>& z) {
                             return std::string(z.param.name);
                         });

// Two windows over each other: the one in front is listed first, holds the points they
// share and covers the one behind; focusing the other raises it.
TEST_F(WlrootsDesktopLive, TheWindowInFrontIsListedFirstAndCoversTheOther) {
    ASSERT_NO_FATAL_FAILURE(LaunchProbe(kPlace));
    const WindowId probe = window;
    const std::unique_ptr<BrowserApp> probeBrowser = std::move(browser);
    const Rect over{kPlace.left + 200, kPlace.top + 150, kPlace.left + 200 + 500,
                    kPlace.top + 150 + 400};
    ASSERT_NO_FATAL_FAILURE(Launch("click.html", "clicks ", over));
    const WindowId clicks = window;
    const Point shared{over.left + 10, over.top + 10};

    struct Front {
        WindowId front;
        WindowId back;
        Rect frontRect;
    };
    for (const Front& f :
         {Front{clicks, probe, over}, Front{probe, clicks, kPlace}, Front{clicks, probe, over}}) {
        SCOPED_TRACE(f.front == probe ? "probe in front" : "clicks in front");
        desktop->Activate(f.front);
        ASSERT_TRUE(WaitUntil([&] {
            const auto windows = desktop->TopLevelWindows();
            return desktop->ForegroundWindow() == f.front && !windows.empty() &&
                   windows.front() == f.front;
        })) << "the activated window did not come to the front of the list";
        EXPECT_THAT(desktop->TopLevelWindows(), Contains(f.back));
        EXPECT_EQ(desktop->WindowAt(shared), f.front);
        EXPECT_THAT(desktop->RectsAbove(f.back), Contains(f.frontRect));
        EXPECT_THAT(desktop->RectsAbove(f.front), Not(Contains(kPlace)));
        EXPECT_THAT(desktop->RectsAbove(f.front), Not(Contains(over)));
    }
}

// Sway's ways of putting a window out of sight: the scratchpad, its stand-in for
// minimising, and another workspace. Out of sight it is not visible; back, it is.
TEST_F(WlrootsDesktopLive, AWindowPutOutOfSightIsNotVisible) {
    ASSERT_NO_FATAL_FAILURE(LaunchProbe(kPlace));
    const std::string con = "[con_id=" + std::to_string(swayWindow) + "] ";
    struct Away {
        const char* name;
        std::string away;
        std::string back;
        bool minimised;
    };
    for (const Away& a :
         {Away{"scratchpad", con + "move scratchpad", con + "scratchpad show", true},
          Away{"workspace", con + "move container to workspace 2", "workspace 2", false}}) {
        SCOPED_TRACE(a.name);
        std::string error;
        ASSERT_TRUE(sway->Command(a.away, &error)) << error;
        EXPECT_TRUE(WaitUntil([&] { return !desktop->IsVisible(window); }));
        EXPECT_EQ(desktop->IsMinimised(window), a.minimised);
        EXPECT_EQ(desktop->WindowAt({kPlace.left + 10, kPlace.top + 10}), kNoWindow);
        ASSERT_TRUE(sway->Command(a.back, &error)) << error;
        EXPECT_TRUE(WaitUntil([&] { return desktop->IsVisible(window); }));
        EXPECT_FALSE(desktop->IsMinimised(window));
    }
}

// The reader makes a small page area larger with the size alone: the window stays put.
TEST_F(WlrootsDesktopLive, AResizeKeepsTheWindowsPlace) {
    ASSERT_NO_FATAL_FAILURE(LaunchProbe(kPlace));
    desktop->Resize(window, 848, 600);
    const Rect larger{kPlace.left, kPlace.top, kPlace.left + 848, kPlace.top + 600};
    EXPECT_TRUE(WaitUntil([&] {
        return desktop->WindowRect(window) == larger && Report().width == 848 &&
               Report().height == 600;
    })) << "the window is at "
        << testing::PrintToString(desktop->WindowRect(window).value_or(Rect{})) << ", title "
        << desktop->Title(window);
    EXPECT_TRUE(WaitUntil([&] { return Grab(larger) == ExpectedProbe(848, 600); }))
        << Differences(Grab(larger), ExpectedProbe(848, 600));
}

// A window closed by the user, and one whose browser quit: every question about it is
// answered as about no window, and the desktop goes on.
TEST_F(WlrootsDesktopLive, AWindowThatWentAwayAnswersAsGone) {
    for (const bool byCompositor : {true, false}) {
        SCOPED_TRACE(byCompositor ? "closed in sway" : "browser quit");
        ASSERT_NO_FATAL_FAILURE(LaunchProbe(kPlace));
        const WindowId gone = window;
        if (byCompositor) {
            ASSERT_TRUE(sway->Command("[con_id=" + std::to_string(swayWindow) + "] kill"));
        } else {
            browser.reset();
        }
        ASSERT_TRUE(WaitUntil([&] { return !desktop->Exists(gone); }, 20000));
        EXPECT_THAT(desktop->TopLevelWindows(), Not(Contains(gone)));
        EXPECT_EQ(desktop->Title(gone), "");
        EXPECT_EQ(desktop->ClassName(gone), "");
        EXPECT_EQ(desktop->WindowRect(gone), std::nullopt);
        EXPECT_EQ(desktop->PageArea(gone), std::nullopt);
        EXPECT_FALSE(desktop->IsVisible(gone));
        EXPECT_NE(desktop->ForegroundWindow(), gone);
        EXPECT_EQ(desktop->WindowAt({kPlace.left + 10, kPlace.top + 10}), kNoWindow);
        desktop->Activate(gone);
        desktop->Resize(gone, 848, 600);
        EXPECT_NE(Grab(kPlace), ExpectedProbe(640, 480)) << "the page is still on the screen";
        browser.reset();
    }
}

// A compositor that stops answering, as a hung one: every question gets an answer (no
// windows, no picture, so nothing to click) instead of stopping the assistant with it,
// and all comes back when it goes on.
TEST_F(WlrootsDesktopLive, AHungCompositorIsNoAnswerAndNoHang) {
    ASSERT_NO_FATAL_FAILURE(LaunchProbe(kPlace));
    sway->PauseServer(true);
    EXPECT_TRUE(desktop->TopLevelWindows().empty());
    Bitmap pixels;
    EXPECT_FALSE(desktop->GrabScreen({0, 0, 99, 99}, pixels));
    sway->PauseServer(false);
    EXPECT_TRUE(WaitUntil([&] { return desktop->Exists(window); }));
    EXPECT_TRUE(desktop->GrabScreen({0, 0, 99, 99}, pixels));
}

// The compositor ending under the desktop, as when the session ends: nothing is left to
// see or click, and nothing crashes.
TEST_F(WlrootsDesktopLive, TheCompositorEndingLeavesNoWindowsAndNoCrash) {
    ASSERT_NO_FATAL_FAILURE(LaunchProbe(kPlace));
    sway->KillServer();
    EXPECT_TRUE(WaitUntil([&] { return desktop->TopLevelWindows().empty(); }));
    EXPECT_FALSE(desktop->Exists(window));
    EXPECT_EQ(desktop->Title(window), "");
    Bitmap pixels;
    EXPECT_FALSE(desktop->GrabScreen({0, 0, 99, 99}, pixels));
    desktop->MoveCursor({200, 200});
    desktop->SendButton(MouseButton::Left, true);
    desktop->SendButton(MouseButton::Left, false);
    desktop->SendKey(Key::Control, true);
    desktop->SendKey(Key::Control, false);
}

}  // namespace
}  // namespace ventrolo::live
