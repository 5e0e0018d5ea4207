#include "reader/game_window.h"

#include "sim_desktop_fixture.h"

namespace ventrolo::reader {
namespace {

using platform::kNoWindow;
using platform::sim::InputKind;

class GameWindowTest : public SimDesktopTest {
  protected:
    std::vector<WindowId> Candidates() {
        std::vector<WindowId> list;
        const int added = CollectCandidateWindows(*sim, list);
        EXPECT_EQ(added, static_cast<int>(list.size()));
        return list;
    }

    // A browser window with an 80-pixel bar above its page; the home icon shows where the
    // page puts it, as the reader reports it.
    WindowId AddBrowser(Rect rect, int32_t pageWidth, int32_t pageHeight,
                        const char* className = "Chromium") {
        const WindowId w = AddWindow(rect, className, "Tilko Deuces Wild");
        sim->Window(w).pageArea = platform::PageBounds{
            {rect.left, rect.top, rect.left + pageWidth, rect.top + kBar + pageHeight}, false};
        return w;
    }

    // The reader saw the home icon where the page puts it.
    void SeeHomeIcon() {
        finder.SawGame();
        finder.SawHomeIcon(kHome, kHome);
    }

    // The game is seen and the zoom reset owed to a new window sent now, so that the next
    // steps prepare.
    void ResetZoomNow(WindowId browser) {
        finder.SawGame();
        sim->SetForeground(browser);
        sim->AdvanceClock(kZoomResetDelayMs);
        finder.PrepareBrowserWindow();
        ASSERT_FALSE(finder.ZoomResetPending());
    }

    // `browser`, on top, becomes the game window; the game is seen in it, its zoom reset
    // and its home icon seen, so that the next steps size it.
    void SeeGameIn(WindowId browser) {
        finder.FindGameWindow({0, 0});
        finder.PrepareBrowserWindow();  // a new window: the zoom reset is owed first
        ResetZoomNow(browser);
        SeeHomeIcon();
    }

    static constexpr int32_t kBar = 80;
    static constexpr Point kHome{kHomeIconOnPage.x, kBar + kHomeIconOnPage.y};

    int KeysSent() const {
        int n = 0;
        for (const auto& e : sim->Events()) {
            n += e.kind == InputKind::KeyDown || e.kind == InputKind::KeyUp;
        }
        return n;
    }

    GameWindow finder{*sim};
};

TEST_F(GameWindowTest, CandidatesMustBeLargeEnoughTitledOrdinaryAndNotSkipped) {
    const WindowId big = AddWindow({0, 0, 451, 401});
    AddWindow({0, 0, 450, 500});
    AddWindow({0, 0, 500, 400});
    AddWindow({0, 0, 800, 600}, "Chromium", "Microsoft Store - Games");
    AddWindow({0, 0, 800, 600}, "MyButtonHost", "Tool");
    AddWindow({0, 0, 800, 600}, "Qt5QWindowIcon", "Other assistant");
    AddWindow({0, 0, 800, 600}, "Chromium", "");
    sim->Window(AddWindow({0, 0, 800, 600})).visible = false;
    sim->Window(AddWindow({0, 0, 800, 600})).minimised = true;
    sim->Window(AddWindow({0, 0, 800, 600}, "Xfce4-panel", "Panel")).ordinary = false;
    const WindowId top = AddWindow({10, 10, 900, 700}, "firefox", "Deuces Wild - Tilko");
    EXPECT_EQ(Candidates(), (std::vector<WindowId>{top, big}));
}

TEST_F(GameWindowTest, WithoutAnOriginTheTopmostCandidateIsTakenOnTrust) {
    const WindowId gameWindow = AddWindow({0, 0, 1000, 700});
    const WindowId other = AddWindow({50, 50, 900, 600}, "firefox", "News");
    const WindowId own = AddWindow({0, 0, 600, 600}, "ventrolo", "Ventrolo");
    finder.SetOwnMainWindow(own);
    const WindowId ownDialog = AddWindow({0, 0, 700, 500}, "ventrolo", "Send Bug Report");
    sim->Window(ownDialog).owner = own;
    EXPECT_TRUE(finder.FindGameWindow({0, 0}));
    EXPECT_EQ(finder.Handle(), other);
    EXPECT_EQ(finder.Remembered(), kNoWindow);
    sim->RaiseToTop(gameWindow);
    EXPECT_TRUE(finder.FindGameWindow({0, 0}));
    EXPECT_EQ(finder.Handle(), gameWindow);
}

TEST_F(GameWindowTest, AVisibleGameAreaIsRememberedAndThenReusedWithoutASearch) {
    const WindowId gameWindow = AddWindow({100, 100, 1100, 800});
    ASSERT_TRUE(finder.FindGameWindow({270, 515}));
    EXPECT_EQ(finder.Remembered(), gameWindow);

    AddWindow({0, 0, 1300, 900}, "firefox", "News");
    EXPECT_TRUE(finder.FindGameWindow({270, 515}));
    EXPECT_EQ(finder.Handle(), gameWindow);
}

TEST_F(GameWindowTest, ACoveredGameAreaFailsAndForgetsTheRememberedWindow) {
    const WindowId gameWindow = AddWindow({100, 100, 1100, 800});
    ASSERT_TRUE(finder.FindGameWindow({270, 515}));
    ASSERT_EQ(finder.Remembered(), gameWindow);
    sim->Window(gameWindow).minimised = true;
    AddWindow({0, 0, 1300, 900}, "firefox", "News");
    EXPECT_FALSE(finder.FindGameWindow({270, 515}));
    EXPECT_FALSE(finder.HasWindow());
    EXPECT_EQ(finder.Remembered(), kNoWindow);

    // A small window over the game area that is no candidate itself.
    sim->Window(gameWindow).minimised = false;
    sim->RaiseToTop(gameWindow);
    AddWindow({360, 600, 400, 640}, "Notify", "Mail");
    EXPECT_FALSE(finder.FindGameWindow({270, 515}));
    EXPECT_TRUE(finder.FindGameWindow({20, 20}));  // somewhere it shows
    EXPECT_EQ(finder.Remembered(), gameWindow);
}

TEST_F(GameWindowTest, ZoomIsResetOnceThreeSecondsAfterAChangeWithTheWindowInFront) {
    const WindowId browser = AddBrowser({0, 0, 1000, 700}, 848, 600);
    sim->SetForeground(browser);
    ASSERT_TRUE(finder.FindGameWindow({0, 0}));
    EXPECT_TRUE(finder.PrepareBrowserWindow());
    EXPECT_FALSE(finder.ZoomResetPending());  // owed only to a window the game shows in
    finder.SawGame();
    EXPECT_TRUE(finder.ZoomResetPending());

    sim->AdvanceClock(2999);
    EXPECT_FALSE(finder.PrepareBrowserWindow());
    EXPECT_EQ(KeysSent(), 0);

    sim->AdvanceClock(1);
    finder.AllowWindowChanges(false);
    finder.PrepareBrowserWindow();
    EXPECT_EQ(KeysSent(), 0);  // never from a reader that only looks

    finder.AllowWindowChanges(true);
    sim->SetForeground(kNoWindow);
    finder.PrepareBrowserWindow();
    EXPECT_EQ(KeysSent(), 0);  // never into another window

    sim->SetForeground(browser);
    finder.PrepareBrowserWindow();
    EXPECT_TRUE(finder.JustChanged());
    const auto& e = sim->Events();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].kind, InputKind::KeyDown);
    EXPECT_EQ(e[0].key, platform::Key::Control);
    EXPECT_EQ(e[1].kind, InputKind::KeyDown);
    EXPECT_EQ(e[1].key, platform::Key::Digit0);
    EXPECT_EQ(e[2].kind, InputKind::KeyUp);
    EXPECT_EQ(e[2].key, platform::Key::Digit0);
    EXPECT_EQ(e[3].kind, InputKind::KeyUp);
    EXPECT_EQ(e[3].key, platform::Key::Control);
    EXPECT_FALSE(finder.ZoomResetPending());

    sim->AdvanceClock(10000);
    finder.PrepareBrowserWindow();
    EXPECT_EQ(KeysSent(), 4);
    EXPECT_FALSE(finder.JustChanged());
}

// Once more when the reader asks: only into the browser in front, and never from a reader
// that only looks.
TEST_F(GameWindowTest, ZoomIsResetAgainOnlyIntoTheBrowserInFront) {
    const WindowId browser = AddBrowser({0, 0, 1000, 700}, 848, 600);
    const WindowId viewer = AddWindow({0, 0, 1000, 700}, "Eog", "picture.png");
    sim->RaiseToTop(browser);
    finder.FindGameWindow({0, 0});
    finder.PrepareBrowserWindow();
    ResetZoomNow(browser);
    const int keys = KeysSent();

    sim->SetForeground(viewer);
    EXPECT_FALSE(finder.ResetZoomAgain());
    sim->SetForeground(browser);
    finder.AllowWindowChanges(false);
    EXPECT_FALSE(finder.ResetZoomAgain());
    EXPECT_EQ(KeysSent(), keys);

    finder.AllowWindowChanges(true);
    EXPECT_TRUE(finder.ResetZoomAgain());
    EXPECT_TRUE(finder.JustChanged());
    EXPECT_EQ(KeysSent(), keys + 4);

    sim->RaiseToTop(viewer);
    finder.FindGameWindow({0, 0});  // the viewer now, not a browser
    finder.PrepareBrowserWindow();
    sim->SetForeground(viewer);
    EXPECT_FALSE(finder.ResetZoomAgain());
    EXPECT_EQ(KeysSent(), keys + 4);
}

TEST_F(GameWindowTest, ChangingWindowReArmsTheResetButOtherClassesGetNoKeys) {
    const WindowId browser = AddBrowser({0, 0, 1000, 700}, 848, 600);
    const WindowId viewer = AddWindow({0, 0, 1000, 700}, "Eog", "picture.png");
    sim->RaiseToTop(browser);
    SeeGameIn(browser);
    finder.PrepareBrowserWindow();
    ASSERT_EQ(finder.PreparedWindow(), browser);
    const int keys = KeysSent();

    sim->RaiseToTop(viewer);
    sim->SetForeground(viewer);
    finder.FindGameWindow({0, 0});
    EXPECT_TRUE(finder.PrepareBrowserWindow());
    EXPECT_FALSE(finder.HomeIconSeen());
    EXPECT_EQ(finder.PreparedWindow(), kNoWindow);
    sim->AdvanceClock(3000);
    finder.PrepareBrowserWindow();
    EXPECT_FALSE(finder.ZoomResetPending());
    EXPECT_EQ(KeysSent(), keys);
}

// Straight to the size: a page narrower than the game, even for a moment, shows it scaled
// down and unreadable.
TEST_F(GameWindowTest, PageAreaIsSizedTo848By600AtOnce) {
    struct Case {
        int32_t pageWidth, pageHeight;
        std::vector<std::pair<int32_t, int32_t>> resizes;  // window sizes asked for
    } cases[] = {
        {900, 600, {{1000 - 900 + 848, 700}}},
        {830, 600, {{1000 - 830 + 848, 700}}},
        {848, 500, {{1000, 700 - 500 + 600}}},
        {1092, 759, {{1000 - 1092 + 848, 700 - 759 + 600}}},
        {848, 600, {}},
    };
    for (const auto& c : cases) {
        const WindowId browser = AddBrowser({0, 0, 1000, 700}, c.pageWidth, c.pageHeight);
        SeeGameIn(browser);
        const size_t before = sim->Resizes().size();
        std::vector<bool> changed;
        for (int call = 0; call < 3; ++call) {
            finder.PrepareBrowserWindow();
            changed.push_back(finder.JustChanged());
        }
        std::vector<std::pair<int32_t, int32_t>> asked;
        for (size_t i = before; i < sim->Resizes().size(); ++i) {
            asked.emplace_back(sim->Resizes()[i].width, sim->Resizes()[i].height);
        }
        EXPECT_EQ(asked, c.resizes) << c.pageWidth << "x" << c.pageHeight;
        EXPECT_EQ(changed, (std::vector<bool>{!c.resizes.empty(), false, false}));
        const Rect page = sim->PageArea(browser)->area;
        EXPECT_EQ(page.right - page.left, 848);
        EXPECT_EQ(page.bottom - page.top, kBar + 600);
        EXPECT_EQ(finder.PreparedWindow(), browser);
        sim->RemoveWindow(browser);
    }
}

// A window manager that keeps the window as it is: asked once for each size the window
// has, so that no look after it counts as changing the window.
TEST_F(GameWindowTest, AWindowThatKeepsItsSizeIsAskedOnce) {
    const WindowId browser = AddBrowser({0, 0, 1000, 700}, 900, 600);
    sim->Window(browser).keepsSize = true;
    SeeGameIn(browser);
    for (int call = 0; call < 5; ++call) {
        finder.PrepareBrowserWindow();
    }
    EXPECT_EQ(sim->Resizes().size(), 1u);
    EXPECT_FALSE(finder.JustChanged());

    sim->Window(browser).keepsSize = false;  // the user makes it wider: a new size is asked for
    sim->Resize(browser, 1100, 700);
    finder.PrepareBrowserWindow();
    EXPECT_EQ(sim->Resizes().size(), 3u);
    const Rect page = sim->PageArea(browser)->area;
    EXPECT_EQ(page.right - page.left, 848);
}

// A page that never reaches the size: a pane docked beside it takes whatever width the window
// gains. The window is sized a few times and then left alone, until the page has the size
// once more.
TEST_F(GameWindowTest, SizingStopsAfterAFewTriesThatFallShort) {
    const WindowId browser = AddBrowser({0, 0, 1000, 700}, 900, 600);
    SeeGameIn(browser);
    Rect& page = sim->Window(browser).pageArea->area;
    for (int look = 0; look < 10; ++look) {
        finder.PrepareBrowserWindow();
        page.right = page.left + 900;
    }
    EXPECT_EQ(sim->Resizes().size(), static_cast<size_t>(kSizingTries));

    page.right = page.left + 848;  // the pane closed
    finder.PrepareBrowserWindow();
    sim->Resize(browser, 1100, 700);  // the user's
    finder.PrepareBrowserWindow();
    ASSERT_EQ(sim->Resizes().size(), static_cast<size_t>(kSizingTries) + 2);
    EXPECT_EQ(page.right - page.left, 848);
}

// A window whose size the desktop holds (maximised, full screen, snapped) keeps it, and so
// does one whose page the desktop cannot tell from what lies beside it; both are prepared
// for the overlays all the same. A page area that does not hold the game's home icon is
// another page (developer tools, a side panel): not the one prepared.
TEST_F(GameWindowTest, APageIsSizedOnlyWhereItsWindowSizeMayBeChosen) {
    struct Case {
        const char* name;
        bool maximised;
        bool followsWindow;
        int32_t pageWidth;
        bool prepared;
    } cases[] = {
        {"maximised", true, true, 900, true},
        {"page not told apart", false, false, 900, true},
        {"another page", false, true, 700, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowId browser = AddBrowser({0, 0, 1000, 700}, c.pageWidth, 600);
        sim->Window(browser).maximised = c.maximised;
        sim->Window(browser).pageArea->followsWindow = c.followsWindow;
        SeeGameIn(browser);
        for (int call = 0; call < 3; ++call) {
            finder.PrepareBrowserWindow();
        }
        EXPECT_EQ(finder.PreparedWindow() == browser, c.prepared);
        EXPECT_TRUE(sim->Resizes().empty());
        sim->RemoveWindow(browser);
    }
}

// Without the icon at 100 % zoom the bars' height is unknown, and an app window needs no
// icon to tell where its page is.
TEST_F(GameWindowTest, APageIsPlacedByTheHomeIconUnlessTheWindowShowsNothingElse) {
    const WindowId tabbed = AddBrowser({0, 0, 1000, 700}, 900, 600);
    finder.FindGameWindow({0, 0});
    finder.PrepareBrowserWindow();
    ResetZoomNow(tabbed);
    finder.SawHomeIcon(kHome, std::nullopt);  // seen, but only where the page is scaled
    finder.PrepareBrowserWindow();
    EXPECT_EQ(finder.PreparedWindow(), kNoWindow);
    EXPECT_TRUE(sim->Resizes().empty());

    sim->Window(tabbed).pageArea->pageOnly = true;
    finder.PrepareBrowserWindow();
    EXPECT_EQ(finder.PreparedWindow(), tabbed);
    ASSERT_EQ(sim->Resizes().size(), 1u);
    EXPECT_EQ(sim->Resizes()[0].width, 1000 - 900 + 848);
}

TEST_F(GameWindowTest, AFirefoxWindowIsPreparedButKeepsItsSize) {
    const WindowId browser = AddBrowser({0, 0, 1000, 700}, 1000, 615, "firefox-esr");
    SeeGameIn(browser);
    finder.PrepareBrowserWindow();
    EXPECT_EQ(finder.PreparedWindow(), browser);
    EXPECT_TRUE(sim->Resizes().empty());
}

// The desktop portal names no window's program but tells where its shared screen shows a
// page: prepared from the home icon, so that overlays are found, yet never sent a key nor
// sized, since neither could be aimed at the browser.
TEST_F(GameWindowTest, AWindowOfAnUnknownProgramIsPreparedWhereTheDesktopTellsItsPage) {
    const WindowId shared = AddBrowser({0, 0, 1024, 768}, 1024, 768 - kBar, "");
    ASSERT_EQ(sim->FamilyOf(sim->ClassName(shared)), platform::BrowserFamily::None);
    sim->SetForeground(shared);
    finder.FindGameWindow({0, 0});
    finder.PrepareBrowserWindow();
    sim->AdvanceClock(kZoomResetDelayMs);
    finder.PrepareBrowserWindow();
    EXPECT_FALSE(finder.ZoomResetPending());
    EXPECT_FALSE(finder.ResetZoomAgain());
    EXPECT_EQ(finder.PreparedWindow(), kNoWindow);  // not before the icon places the page

    SeeHomeIcon();
    for (int call = 0; call < 3; ++call) {
        finder.PrepareBrowserWindow();
        EXPECT_FALSE(finder.JustChanged());
    }
    EXPECT_EQ(finder.PreparedWindow(), shared);
    EXPECT_EQ(KeysSent(), 0);
    EXPECT_TRUE(sim->Resizes().empty());
}

// Overlays are found in a prepared window, so play must not stall at one however soon it
// started; a reader that only looks never sends the zoom key nor sizes the window.
TEST_F(GameWindowTest, AWindowThatMayNotBeChangedIsStillPrepared) {
    const WindowId browser = AddBrowser({0, 0, 1000, 700}, 900, 600);
    sim->SetForeground(browser);
    finder.AllowWindowChanges(false);
    finder.FindGameWindow({0, 0});
    finder.PrepareBrowserWindow();
    sim->AdvanceClock(5000);
    finder.PrepareBrowserWindow();
    EXPECT_EQ(KeysSent(), 0);
    SeeHomeIcon();
    finder.PrepareBrowserWindow();
    EXPECT_TRUE(sim->Resizes().empty());
    EXPECT_EQ(finder.PreparedWindow(), browser);
}

TEST_F(GameWindowTest, BringToFrontActivatesTheGameWindow) {
    const WindowId w = AddWindow({0, 0, 1000, 700});
    AddWindow({0, 0, 800, 600}, "firefox", "Other");
    sim->RaiseToTop(w);
    finder.FindGameWindow({0, 0});
    finder.BringToFront();
    EXPECT_EQ(sim->ForegroundWindow(), w);
}

}  // namespace
}  // namespace ventrolo::reader
