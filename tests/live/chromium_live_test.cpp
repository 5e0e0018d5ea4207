// The X11 desktop with Chromium showing a page of known pixels: found and classified, the
// page area exact for app windows, Ctrl+0 undoing a zoom, and the page area resized.

#include "live_desktop_fixture.h"

#include <X11/keysym.h>

#include <cstdio>

#include "browser_app.h"
#include "probe_page.h"

namespace ventrolo::live {
namespace {

using platform::BrowserFamily;
using platform::Key;
using platform::MakePixel;
using platform::PageBounds;

constexpr Pixel kBackground = MakePixel(32, 64, 128);
constexpr Pixel kTopLeft = MakePixel(255, 0, 0);
constexpr Pixel kTopRight = MakePixel(0, 255, 0);
constexpr Pixel kBottomLeft = MakePixel(0, 0, 255);
constexpr Pixel kBottomRight = MakePixel(255, 255, 0);

class ChromiumLive : public LiveDesktopTest {
  protected:
    void SetUp() override {
        if (!HaveProgram("chromium")) {
            GTEST_SKIP() << "chromium is not installed (scripts/install-packages live)";
        }
        LiveDesktopTest::SetUp();
    }

    void TearDown() override { browser.reset(); }

    // Starts Chromium on the probe page and waits until its window shows the page.
    void Launch(BrowserOptions options) {
        options.url = "file://" VENTROLO_LIVE_PAGES "/probe.html";
        std::string error;
        browser = BrowserApp::Start(screen->Name(), options, error);
        ASSERT_TRUE(browser) << error;
        ASSERT_TRUE(WaitUntil(
            [&] {
                for (const WindowId w : desktop->TopLevelWindows()) {
                    if (ParseProbeTitle(desktop->Title(w))) {
                        window = w;
                        return true;
                    }
                }
                return false;
            },
            60000))
            << "no Chromium window with the probe page";
        ASSERT_TRUE(WaitUntil([&] { return PagePixel(0, 0) == kTopLeft; }, 30000))
            << "the page never showed at the page area's corner";
    }

    ProbeReport Report() { return ParseProbeTitle(desktop->Title(window)).value_or(ProbeReport{}); }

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

    Bitmap PagePixels() {
        Bitmap pixels;
        if (const auto page = Page()) {
            desktop->GrabScreen({page->left, page->top, page->right - 1, page->bottom - 1}, pixels);
        }
        return pixels;
    }

    std::optional<Pixel> PagePixel(int x, int y) {
        const Bitmap pixels = PagePixels();
        if (x >= pixels.Width() || y >= pixels.Height()) {
            return std::nullopt;
        }
        return pixels.At(x, y);
    }

    // The page's corner marks sit exactly in the corners of the page, and the page
    // measures itself as large as the page area leaves it.
    void ExpectPageFillsPageArea() {
        const auto page = Page();
        ASSERT_TRUE(page);
        const int w = page->right - page->left;
        const int h = page->bottom - page->top;
        EXPECT_EQ(Report().width, w);
        EXPECT_EQ(Report().height, h);
        const Bitmap pixels = PagePixels();
        ASSERT_EQ(pixels.Width(), w);
        EXPECT_EQ(pixels.At(0, 0), kTopLeft);
        EXPECT_EQ(pixels.At(w - 1, 0), kTopRight);
        EXPECT_EQ(pixels.At(0, h - 1), kBottomLeft);
        EXPECT_EQ(pixels.At(w - 1, h - 1), kBottomRight);
        EXPECT_EQ(pixels.At(1, 1), kBackground);
        EXPECT_EQ(pixels.At(w - 2, h - 2), kBackground);
    }

    std::unique_ptr<BrowserApp> browser;
    WindowId window = kNoWindow;
};

TEST_F(ChromiumLive, AnAppWindowIsFoundAsChromiumAndItsPageAreaIsExact) {
    ASSERT_NO_FATAL_FAILURE(Launch({}));
    EXPECT_EQ(desktop->ClassName(window), "Chromium");
    EXPECT_EQ(desktop->FamilyOf(desktop->ClassName(window)), BrowserFamily::Chromium);
    EXPECT_TRUE(desktop->IsVisible(window));
    EXPECT_TRUE(desktop->IsOrdinary(window));
    EXPECT_FALSE(desktop->IsMinimised(window));
    ASSERT_TRUE(desktop->WindowRect(window));
    EXPECT_EQ(desktop->PageArea(window), (PageBounds{*desktop->WindowRect(window), true}));
    ExpectPageFillsPageArea();
}

TEST_F(ChromiumLive, ControlZeroUndoesAZoom) {
    ASSERT_NO_FATAL_FAILURE(Launch({}));
    desktop->Activate(window);
    ASSERT_TRUE(WaitUntil([&] { return desktop->ForegroundWindow() == window; }));
    ASSERT_EQ(Report().zoom, 100);
    const Bitmap atHundred = PagePixels();

    client->PressWithControl(XK_equal);
    ASSERT_TRUE(WaitUntil([&] { return Report().zoom > 100 && PagePixels() != atHundred; }))
        << "the page did not zoom in; title " << desktop->Title(window);

    desktop->SendKey(Key::Control, true);
    desktop->SendKey(Key::Digit0, true);
    desktop->SendKey(Key::Digit0, false);
    desktop->SendKey(Key::Control, false);
    // The zoom bubble over the page fades a few seconds after the last change.
    EXPECT_TRUE(WaitUntil([&] { return Report().zoom == 100 && PagePixels() == atHundred; }, 20000))
        << "title " << desktop->Title(window);
}

TEST_F(ChromiumLive, ATooSmallPageAreaIsResizedTo848By600) {
    ASSERT_NO_FATAL_FAILURE(Launch({.width = 640, .height = 480}));
    const auto page = Page();
    const auto outer = desktop->WindowRect(window);
    ASSERT_TRUE(page && outer);
    ASSERT_LT(page->right - page->left, 848);
    ASSERT_LT(page->bottom - page->top, 600);

    desktop->Resize(window, (outer->right - outer->left) - (page->right - page->left) + 848,
                    (outer->bottom - outer->top) - (page->bottom - page->top) + 600);
    EXPECT_TRUE(WaitUntil([&] {
        const auto now = Page();
        return now && now->right - now->left == 848 && now->bottom - now->top == 600 &&
               Report().width == 848 && Report().height == 600 &&
               PagePixel(847, 599) == kBottomRight;
    })) << "title "
        << desktop->Title(window);
    ExpectPageFillsPageArea();
    EXPECT_EQ(Page()->left, page->left);
    EXPECT_EQ(Page()->top, page->top);
}

// A window with tabs and bars: its page area reaches the page's left, right and bottom
// edges exactly, and holds the bars above the page.
TEST_F(ChromiumLive, ATabbedWindowsPageAreaHoldsThePageBelowItsBars) {
    ASSERT_NO_FATAL_FAILURE(Launch({.appWindow = false}));
    EXPECT_EQ(desktop->FamilyOf(desktop->ClassName(window)), BrowserFamily::Chromium);
    const auto bounds = desktop->PageArea(window);
    ASSERT_TRUE(bounds);
    EXPECT_FALSE(bounds->pageOnly);
    EXPECT_GT(bounds->area.bottom - bounds->area.top, Report().height);
    ExpectPageFillsPageArea();
}

}  // namespace
}  // namespace ventrolo::live
