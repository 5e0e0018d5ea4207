// The window questions of the X11 desktop against windows the test makes itself.

#include "live_desktop_fixture.h"

#include <X11/Xutil.h>

#include <algorithm>

namespace ventrolo::live {
namespace {

using testing::ElementsAre;

// Makes X11 windows through `client` and compares what `desktop` reports about them with what was
// asked for. Changes that a window manager has to carry out arrive in their own time, so the
// expectations after them are mostly polled with WaitUntil. The two helpers give a window of a
// standard size and the desktop's stacking order reduced to the test's own windows. A derived
// fixture runs the last test on a screen without a window manager, where the order and focus after
// an activation are checked at once.
class WindowsLive : public LiveDesktopTest {
  protected:
    // The desktop's list, cut down to the given windows, in the desktop's order.
    std::vector<WindowId> OrderOf(std::initializer_list<const TestWindow*> windows) {
        std::vector<WindowId> order;
        // Walking the desktop's list, not `windows`, keeps its order. A window the desktop does
        // not list is absent from the result, so an empty result means none of them is listed, and
        // one listed twice would show up twice.
        for (const WindowId w : desktop->TopLevelWindows()) {
            if (std::ranges::any_of(windows, [&](const TestWindow* t) { return t->Id() == w; })) {
                order.push_back(w);
            }
        }
        return order;
    }

    // Right and bottom are exclusive: At(50, 50) gives {50, 50, 250, 200}. Fields other than the
    // rectangle and title keep their defaults.
    WindowDescription At(int left, int top, std::string title = "probe") {
        WindowDescription wanted;
        wanted.rect = {left, top, left + 200, top + 150};
        wanted.title = std::move(title);
        return wanted;
    }
};

TEST_F(WindowsLive, ListsTopmostFirstAndFollowsRaisingAndActivation) {
    TestWindow a(*client, At(50, 50));
    TestWindow b(*client, At(300, 50));
    TestWindow c(*client, At(550, 50));
    for (TestWindow* w : {&a, &b, &c}) {
        ASSERT_TRUE(w->Show());
    }
    // Shown in the order a, b, c, so the last one shown is on top.
    const std::vector<WindowId> cba{c.Id(), b.Id(), a.Id()};
    EXPECT_EQ(OrderOf({&a, &b, &c}), cba);

    XRaiseWindow(client->display(), a.Id());
    // XSync only ensures that the server has the raise request; the window manager restacks
    // afterwards, hence the polling.
    XSync(client->display(), False);
    const std::vector<WindowId> acb{a.Id(), c.Id(), b.Id()};
    EXPECT_TRUE(WaitUntil([&] { return OrderOf({&a, &b, &c}) == acb; }));

    desktop->Activate(b.Id());
    const std::vector<WindowId> bac{b.Id(), a.Id(), c.Id()};
    // Stacking and focus can change at different moments, so one poll asks for both. From a, c, b,
    // activating b moves only b: b, a, c.
    EXPECT_TRUE(WaitUntil([&] {
        return OrderOf({&a, &b, &c}) == bac && desktop->ForegroundWindow() == b.Id();
    }));
}

TEST_F(WindowsLive, DescribesAWindow) {
    WindowDescription wanted = At(120, 140, "Deuces \xE2\x80\x94 Wild \xE2\x99\xA6");
    wanted.rect = {120, 140, 571, 541};  // 451 x 401
    TestWindow w(*client, wanted);
    WindowDescription latin1 = At(700, 140, "Caf\xE9 table");
    latin1.utf8Title = false;
    latin1.className = "Other";
    TestWindow old(*client, latin1);
    ASSERT_TRUE(w.Show());
    ASSERT_TRUE(old.Show());

    EXPECT_TRUE(desktop->Exists(w.Id()));
    EXPECT_EQ(desktop->ClassName(w.Id()), "VentroloProbe");
    EXPECT_EQ(desktop->Title(w.Id()), wanted.title);
    EXPECT_EQ(desktop->ClassName(old.Id()), "Other");
    // The title was set as the single Latin-1 byte E9 and must come back as the UTF-8 pair C3 A9,
    // so the desktop has to convert it.
    EXPECT_EQ(desktop->Title(old.Id()), "Caf\xC3\xA9 table");
    EXPECT_TRUE(desktop->IsVisible(w.Id()));
    EXPECT_FALSE(desktop->IsMinimised(w.Id()));
    EXPECT_TRUE(desktop->IsOrdinary(w.Id()));
    EXPECT_EQ(desktop->Owner(w.Id()), kNoWindow);

    const auto rect = desktop->WindowRect(w.Id());
    ASSERT_TRUE(rect);
    // Only the size is compared with the request, because a window manager may shift the window to
    // fit its frame. The points below are therefore taken from the reported rectangle.
    EXPECT_EQ(rect->right - rect->left, 451);
    EXPECT_EQ(rect->bottom - rect->top, 401);
    // The rectangle is half open: right - 1, bottom - 1 is the last pixel inside, and right,
    // bottom is already outside.
    EXPECT_EQ(desktop->WindowAt({rect->left, rect->top}), w.Id());
    EXPECT_EQ(desktop->WindowAt({rect->right - 1, rect->bottom - 1}), w.Id());
    EXPECT_NE(desktop->WindowAt({rect->right, rect->bottom}), w.Id());
    // Neither window reaches this corner of the 1280 x 1024 screen, and a bare spot answers with
    // the desktop window, not kNoWindow.
    EXPECT_EQ(desktop->WindowAt({1270, 1010}), desktop->DesktopWindow());
    EXPECT_EQ(desktop->WindowRect(desktop->DesktopWindow()), (Rect{0, 0, 1280, 1024}));
    EXPECT_EQ(desktop->ScreenRect(), (Rect{0, 0, 1280, 1024}));
}

TEST_F(WindowsLive, TheTopmostOfOverlappingWindowsIsAtAPoint) {
    TestWindow lower(*client, At(100, 100));
    TestWindow upper(*client, At(150, 150));
    ASSERT_TRUE(lower.Show());
    ASSERT_TRUE(upper.Show());
    const auto l = desktop->WindowRect(lower.Id());
    const auto u = desktop->WindowRect(upper.Id());
    ASSERT_TRUE(l && u);
    // The upper window's corner lies 50 pixels into the lower one, so both cover that point and
    // stacking decides. The lower one's corner is covered by itself alone.
    EXPECT_EQ(desktop->WindowAt({u->left, u->top}), upper.Id());
    EXPECT_EQ(desktop->WindowAt({l->left, l->top}), lower.Id());

    XRaiseWindow(client->display(), lower.Id());
    XSync(client->display(), False);
    EXPECT_TRUE(WaitUntil([&] { return desktop->WindowAt({u->left, u->top}) == lower.Id(); }));
}

TEST_F(WindowsLive, MinimisedWindowsAreListedButNotVisibleAndWithdrawnOnesLeave) {
    TestWindow minimised(*client, At(50, 50));
    TestWindow withdrawn(*client, At(400, 50));
    ASSERT_TRUE(minimised.Show());
    ASSERT_TRUE(withdrawn.Show());
    // Read while the window is still shown, since the place it leaves is probed after it is
    // minimised.
    const auto rect = desktop->WindowRect(minimised.Id());
    ASSERT_TRUE(rect);

    XIconifyWindow(client->display(), minimised.Id(), DefaultScreen(client->display()));
    // Unlike iconifying, withdrawing tells the window manager to stop managing the window, which
    // is what takes it off the list.
    XWithdrawWindow(client->display(), withdrawn.Id(), DefaultScreen(client->display()));
    XSync(client->display(), False);

    EXPECT_TRUE(WaitUntil([&] { return desktop->IsMinimised(minimised.Id()); }));
    // The window manager marks the window iconic and unmaps it in two steps.
    EXPECT_TRUE(WaitUntil([&] { return !desktop->IsVisible(minimised.Id()); }));
    EXPECT_THAT(OrderOf({&minimised}), ElementsAre(minimised.Id()));
    EXPECT_NE(desktop->WindowAt({rect->left + 5, rect->top + 5}), minimised.Id());

    EXPECT_TRUE(WaitUntil([&] { return OrderOf({&withdrawn}).empty(); }));
    // Withdrawing does not destroy the window. It is unmapped just as a minimised one is, yet must
    // not be reported as minimised.
    EXPECT_TRUE(desktop->Exists(withdrawn.Id()));
    EXPECT_FALSE(desktop->IsVisible(withdrawn.Id()));
    EXPECT_FALSE(desktop->IsMinimised(withdrawn.Id()));
}

TEST_F(WindowsLive, ATransientWindowNamesItsOwner) {
    TestWindow owner(*client, At(50, 50));
    WindowDescription dialogSpec = At(100, 100);
    // The owner's id is valid before the owner is shown, so the hint can be in place when the
    // dialog is first mapped.
    dialogSpec.transientFor = owner.Id();
    dialogSpec.types = {"_NET_WM_WINDOW_TYPE_DIALOG"};
    TestWindow dialog(*client, dialogSpec);
    ASSERT_TRUE(owner.Show());
    ASSERT_TRUE(dialog.Show());
    EXPECT_EQ(desktop->Owner(dialog.Id()), owner.Id());
    EXPECT_EQ(desktop->Owner(owner.Id()), kNoWindow);
}

TEST_F(WindowsLive, WindowTypesDecideWhatIsOrdinary) {
    struct Case {
        std::vector<std::string> types;
        bool ordinary;
    };
    // Types are listed in order of preference and the first known one decides: a popup menu that
    // also names NORMAL is still not ordinary.
    const std::vector<Case> cases = {
        {{}, true},
        {{"_NET_WM_WINDOW_TYPE_NORMAL"}, true},
        {{"_NET_WM_WINDOW_TYPE_DIALOG"}, true},
        {{"_NET_WM_WINDOW_TYPE_DOCK"}, false},
        {{"_NET_WM_WINDOW_TYPE_UTILITY"}, false},
        {{"_NET_WM_WINDOW_TYPE_NOTIFICATION"}, false},
        {{"_NET_WM_WINDOW_TYPE_POPUP_MENU", "_NET_WM_WINDOW_TYPE_NORMAL"}, false},
        // A vendor type the hints do not know is passed over for the next one.
        {{"_KDE_NET_WM_WINDOW_TYPE_OVERRIDE", "_NET_WM_WINDOW_TYPE_NORMAL"}, true},
        {{"_KDE_NET_WM_WINDOW_TYPE_OVERRIDE", "_NET_WM_WINDOW_TYPE_DOCK"}, false},
    };
    for (const Case& c : cases) {
        WindowDescription wanted = At(200, 200);
        wanted.types = c.types;
        TestWindow w(*client, wanted);
        ASSERT_TRUE(w.Show());
        EXPECT_EQ(desktop->IsOrdinary(w.Id()), c.ordinary) << testing::PrintToString(c.types);
    }
    WindowDescription popup = At(10, 10);
    // An override-redirect window bypasses the window manager, and that alone makes it not
    // ordinary; no type is set here.
    popup.overrideRedirect = true;
    TestWindow menu(*client, popup);
    ASSERT_TRUE(menu.Show());
    EXPECT_FALSE(desktop->IsOrdinary(menu.Id()));
    EXPECT_FALSE(desktop->IsOrdinary(desktop->DesktopWindow()));
}

TEST_F(WindowsLive, ResizeChangesTheClientSizeAndKeepsItsPlace) {
    TestWindow w(*client, At(200, 200));
    ASSERT_TRUE(w.Show());
    const auto before = desktop->WindowRect(w.Id());
    ASSERT_TRUE(before);
    desktop->Resize(w.Id(), 331, 207);
    // The size asked for is the client area's, without any frame. A window at 200, 200 would end
    // up as {200, 200, 531, 407}.
    const Rect wanted{before->left, before->top, before->left + 331, before->top + 207};
    EXPECT_TRUE(WaitUntil([&] { return desktop->WindowRect(w.Id()) == wanted; }))
        << "now " << testing::PrintToString(desktop->WindowRect(w.Id()));
}

TEST_F(WindowsLive, AWindowThatVanishedIsNoSuchWindow) {
    TestWindow survivor(*client, At(500, 300));
    TestWindow gone(*client, At(100, 100, "soon gone"));
    ASSERT_TRUE(survivor.Show());
    ASSERT_TRUE(gone.Show());
    // Kept apart because the questions below are asked after the window is destroyed.
    const WindowId id = gone.Id();
    ASSERT_TRUE(desktop->Exists(id));
    gone.Destroy();

    EXPECT_FALSE(desktop->Exists(id));
    EXPECT_EQ(desktop->ClassName(id), "");
    EXPECT_EQ(desktop->Title(id), "");
    EXPECT_EQ(desktop->WindowRect(id), std::nullopt);
    EXPECT_FALSE(desktop->IsVisible(id));
    EXPECT_FALSE(desktop->IsMinimised(id));
    EXPECT_FALSE(desktop->IsOrdinary(id));
    EXPECT_EQ(desktop->Owner(id), kNoWindow);
    EXPECT_EQ(desktop->PageArea(id), std::nullopt);
    // Neither call returns anything to check. A request on a destroyed window can draw a BadWindow
    // error, which Xlib's default handler answers by ending the process, so getting past these
    // lines is part of the test.
    desktop->Activate(id);
    desktop->Resize(id, 500, 500);

    // The connection is still good for the windows that are there.
    EXPECT_EQ(desktop->Title(survivor.Id()), "probe");
    EXPECT_TRUE(WaitUntil([&] {
        // One snapshot serves both lookups, so an empty list cannot pass for the vanished window
        // having left.
        const auto all = desktop->TopLevelWindows();
        return std::ranges::find(all, id) == all.end() &&
               std::ranges::find(all, survivor.Id()) != all.end();
    }));
}

// Without a window manager that keeps the hints the window tree gives the order, and the
// desktop raises and focuses by itself.
class WindowsWithoutManagerLive : public WindowsLive {
  protected:
    // Only the window manager differs from the defaults; the screen stays 1280 x 1024.
    ScreenOptions Screen() const override {
        ScreenOptions options;
        options.windowManager = false;
        return options;
    }
};

TEST_F(WindowsWithoutManagerLive, TheWindowTreeGivesTheOrder) {
    TestWindow a(*client, At(50, 50));
    TestWindow b(*client, At(300, 50));
    TestWindow c(*client, At(550, 50));
    TestWindow hidden(*client, At(800, 50));
    for (TestWindow* w : {&a, &b, &c}) {
        ASSERT_TRUE(w->Show());
    }
    // The hidden window is created last, which puts it on top of the X server's own stacking. It
    // is still expected at the end, since windows that are not mapped follow the mapped ones.
    const std::vector<WindowId> cbah{c.Id(), b.Id(), a.Id(), hidden.Id()};
    EXPECT_EQ(OrderOf({&a, &b, &c, &hidden}), cbah);
    EXPECT_FALSE(desktop->IsVisible(hidden.Id()));
    // With no frame to make room for, the place is exactly the one requested.
    EXPECT_EQ(desktop->WindowRect(a.Id()), (Rect{50, 50, 250, 200}));

    desktop->Activate(a.Id());
    const std::vector<WindowId> acbh{a.Id(), c.Id(), b.Id(), hidden.Id()};
    // Only a moves to the front; c and b keep their order and the hidden window stays last.
    EXPECT_EQ(OrderOf({&a, &b, &c, &hidden}), acbh);
    EXPECT_EQ(desktop->ForegroundWindow(), a.Id());

    desktop->Resize(b.Id(), 120, 90);
    // The corner stays at 300, 50, so the new edges are 300 + 120 and 50 + 90.
    EXPECT_TRUE(WaitUntil([&] { return desktop->WindowRect(b.Id()) == Rect{300, 50, 420, 140}; }));
}

}  // namespace
}  // namespace ventrolo::live
