// The Windows desktop under Wine, against the stand-in for the game page: which windows it
// lists and in what order, what it tells of them, pixels copied exactly, the mouse and the
// keys arriving where they are sent, and the reader sizing a page area.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "capture/mouse_input.h"
#include "platform/win32/win32_desktop.h"
#include "pngio/png_io.h"
#include "reader/game_page.h"
#include "reader/game_screen.h"
#include "reader/game_window.h"
#include "wine_live_support.h"

namespace ventrolo::wine {
namespace {

using platform::WindowId;

// The table's page points, from its layout: the DEAL/DRAW button, and card 4's corner.
constexpr Point kDealButton{594, 552};
constexpr Point kCard4TopLeft{575, 278};

// A layered window shows only once its opacity is set.
void ShowLayered(const OwnWindow& own) {
    if (GetWindowLongPtrW(own.Window(), GWL_EXSTYLE) & WS_EX_LAYERED) {
        SetLayeredWindowAttributes(own.Window(), 0, 160, LWA_ALPHA);
    }
}

class DesktopUnderWine : public testing::Test {
  protected:
    std::ptrdiff_t PlaceOf(WindowId w) {
        const auto list = desktop.TopLevelWindows();
        return std::find(list.begin(), list.end(), w) - list.begin();
    }

    // The page's pixel `p` on the screen.
    Point OnScreen(const Standin& standin, Point p) {
        const auto page = desktop.PageArea(standin.Id());
        return page ? Point{page->area.left + p.x, page->area.top + p.y} : Point{-1, -1};
    }

    void Click(Point screen) {
        desktop.MoveCursor(screen);
        desktop.SendButton(platform::MouseButton::Left, true);
        desktop.SendButton(platform::MouseButton::Left, false);
    }

    platform::win32::Win32Desktop desktop;
};

TEST_F(DesktopUnderWine, TheStandinIsAChromiumWindowWhosePageIsItsChild) {
    const Standin standin("--at 60,40 --bar 40");
    ASSERT_TRUE(standin.Started());
    EXPECT_EQ(desktop.ClassName(standin.Id()), "Chrome_WidgetWin_1");
    EXPECT_EQ(desktop.FamilyOf(desktop.ClassName(standin.Id())), platform::BrowserFamily::Chromium);
    EXPECT_THAT(desktop.Title(standin.Id()), testing::StartsWith("Deuces Wild - Tilko Games |"));
    EXPECT_TRUE(desktop.IsVisible(standin.Id()));
    EXPECT_FALSE(desktop.IsMinimised(standin.Id()));
    EXPECT_TRUE(desktop.IsOrdinary(standin.Id()));

    const auto window = desktop.WindowRect(standin.Id());
    const auto page = desktop.PageArea(standin.Id());
    ASSERT_TRUE(window && page);
    EXPECT_TRUE(page->pageOnly);
    EXPECT_EQ(page->area.right - page->area.left, reader::kPageWidth);
    EXPECT_EQ(page->area.bottom - page->area.top, reader::kPageHeight);
    // Below the bar, inside the frame.
    EXPECT_GT(page->area.top, window->top + 40);
    EXPECT_GT(page->area.left, window->left);
    EXPECT_LT(page->area.right, window->right);

    // The point of the page belongs to the stand-in's window, not to its page child.
    EXPECT_EQ(desktop.WindowAt(OnScreen(standin, kDealButton)), standin.Id());
}

TEST_F(DesktopUnderWine, AWindowThatHasGoneAnswersAsNoWindow) {
    WindowId gone = platform::kNoWindow;
    {
        const Standin standin("--at 60,40");
        ASSERT_TRUE(standin.Started());
        gone = standin.Id();
        ASSERT_TRUE(desktop.PageArea(gone));
    }
    ASSERT_TRUE(WaitUntil([&] { return !desktop.Exists(gone); }));
    for (const WindowId w : {gone, platform::kNoWindow}) {
        SCOPED_TRACE(w == gone ? "the closed stand-in" : "no window");
        EXPECT_EQ(desktop.ClassName(w), "");
        EXPECT_EQ(desktop.Title(w), "");
        EXPECT_EQ(desktop.WindowRect(w), std::nullopt);
        EXPECT_FALSE(desktop.IsVisible(w));
        EXPECT_FALSE(desktop.IsMinimised(w));
        EXPECT_FALSE(desktop.IsOrdinary(w));
        EXPECT_EQ(desktop.Owner(w), platform::kNoWindow);
        EXPECT_EQ(desktop.PageArea(w), std::nullopt);
        EXPECT_THAT(desktop.RectsAbove(w), testing::IsEmpty());
    }
}

TEST_F(DesktopUnderWine, ListsTopmostFirstAndActivationRaises) {
    const Standin first("--at 20,20");
    const Standin second("--at 120,80");
    ASSERT_TRUE(first.Started() && second.Started());
    const Point overlap = OnScreen(second, {10, 10});

    // The second stand-in may still be raising itself as it starts up: activated again
    // until it has done so, the first must come out on top.
    ASSERT_TRUE(WaitUntil([&] {
        desktop.Activate(first.Id());
        return PlaceOf(first.Id()) < PlaceOf(second.Id());
    }));
    EXPECT_EQ(desktop.ForegroundWindow(), first.Id());
    EXPECT_EQ(desktop.WindowAt(overlap), first.Id());
    EXPECT_THAT(desktop.RectsAbove(second.Id()),
                testing::Contains(*desktop.WindowRect(first.Id())));

    EXPECT_TRUE(desktop.Activate(second.Id()));
    ASSERT_TRUE(WaitUntil([&] { return PlaceOf(second.Id()) < PlaceOf(first.Id()); }));
    EXPECT_EQ(desktop.ForegroundWindow(), second.Id());
    EXPECT_EQ(desktop.WindowAt(overlap), second.Id());
}

TEST_F(DesktopUnderWine, OnlyTitledOrdinaryWindowsOfSizeAreCandidates) {
    const struct {
        const wchar_t* className;
        const wchar_t* title;
        SIZE size;
        DWORD exStyle;
        bool candidate;
    } cases[] = {
        {L"VentroloPlainFrame", L"Large enough", {451, 401}, 0, true},
        {L"VentroloPlainFrame", L"Too narrow", {450, 500}, 0, false},
        {L"VentroloPlainFrame", L"Too low", {500, 400}, 0, false},
        {L"VentroloPlainFrame", L"", {600, 500}, 0, false},
        {L"MyButtonHost", L"Skipped by its class", {600, 500}, 0, false},
        {L"Chrome_WidgetWin_1", L"Microsoft Store", {600, 500}, 0, false},
        {L"VentroloPlainFrame", L"A palette", {600, 500}, WS_EX_TOOLWINDOW, false},
        {L"VentroloPlainFrame",
         L"An overlay",
         {600, 500},
         WS_EX_LAYERED | WS_EX_TRANSPARENT,
         false},
        {L"VentroloPlainFrame", L"See-through", {600, 500}, WS_EX_LAYERED, true},
    };
    for (const auto& c : cases) {
        const OwnWindow own(c.className, c.title, {300, 200, 300 + c.size.cx, 200 + c.size.cy},
                            WS_OVERLAPPEDWINDOW, c.exStyle);
        ASSERT_NE(own.Window(), nullptr);
        ShowLayered(own);
        std::vector<WindowId> candidates;
        reader::CollectCandidateWindows(desktop, candidates);
        EXPECT_EQ(std::ranges::count(candidates, own.Id()), c.candidate ? 1 : 0)
            << desktop.ClassName(own.Id()) << " \"" << desktop.Title(own.Id()) << "\"";
    }
}

TEST_F(DesktopUnderWine, AWindowCoveringTheKnownOriginMakesTheSearchFail) {
    const Standin standin("--at 40,40");
    ASSERT_TRUE(standin.Started());
    desktop.Activate(standin.Id());
    const Rect window = *desktop.WindowRect(standin.Id());
    const Point origin = OnScreen(standin, reader::kOriginOnPage);
    const Point originInWindow{origin.x - window.left, origin.y - window.top};

    reader::GameWindow open(desktop);
    ASSERT_TRUE(WaitUntil([&] { return open.FindGameWindow(originInWindow); }));
    EXPECT_EQ(open.Handle(), standin.Id());
    EXPECT_EQ(open.Remembered(), standin.Id());

    // An untitled pop-up over the origin is no candidate itself, yet hides the game.
    const OwnWindow cover(L"VentroloCover", L"",
                          {origin.x - 20, origin.y - 20, origin.x + 20, origin.y + 20}, WS_POPUP,
                          WS_EX_TOPMOST);
    reader::GameWindow covered(desktop);
    EXPECT_FALSE(covered.FindGameWindow(originInWindow));
    EXPECT_EQ(covered.Remembered(), platform::kNoWindow);
}

TEST_F(DesktopUnderWine, AClickThroughOverlayNeitherCoversTheGameNorIsACandidate) {
    const Standin standin("--at 40,40");
    ASSERT_TRUE(standin.Started());
    desktop.Activate(standin.Id());
    const Rect window = *desktop.WindowRect(standin.Id());
    const Point origin = OnScreen(standin, reader::kOriginOnPage);
    const Point originInWindow{origin.x - window.left, origin.y - window.top};
    const RECT over{window.left, window.top, window.right, window.bottom};

    // Titled and as large as the stand-in, so that only its style keeps it out.
    for (const bool clickThrough : {true, false}) {
        SCOPED_TRACE(clickThrough ? "click-through overlay" : "ordinary window");
        const OwnWindow cover(
            L"VentroloOverlay", L"An overlay", over, WS_POPUP,
            WS_EX_TOPMOST | WS_EX_LAYERED | (clickThrough ? WS_EX_TRANSPARENT : 0));
        ASSERT_NE(cover.Window(), nullptr);
        ShowLayered(cover);
        ASSERT_TRUE(WaitUntil([&] { return PlaceOf(cover.Id()) < PlaceOf(standin.Id()); }));

        std::vector<WindowId> candidates;
        reader::CollectCandidateWindows(desktop, candidates);
        EXPECT_EQ(std::ranges::count(candidates, cover.Id()), clickThrough ? 0 : 1);
        EXPECT_EQ(std::ranges::count(desktop.RectsAbove(standin.Id()), window),
                  clickThrough ? 0 : 1);
        // The mouse goes through the overlay to the game; the other window takes it.
        const WindowId hit = clickThrough ? standin.Id() : cover.Id();
        EXPECT_EQ(desktop.WindowAt(origin), hit);
        reader::GameWindow open(desktop);
        EXPECT_TRUE(open.FindGameWindow(originInWindow));
        EXPECT_EQ(open.Handle(), hit);
    }
}

TEST_F(DesktopUnderWine, ACopyOfThePageIsItsPictureExactlyAndOffScreenIsBlack) {
    const Standin standin("--at 30,30");
    ASSERT_TRUE(standin.Started());
    desktop.Activate(standin.Id());
    platform::Bitmap expected;
    std::string error;
    ASSERT_TRUE(pngio::ReadPng(StandinFrames() / "betting.png", expected, error)) << error;

    const Rect page = desktop.PageArea(standin.Id())->area;
    platform::Bitmap copy;
    ASSERT_TRUE(WaitUntil([&] {
        return desktop.GrabScreen({page.left, page.top, page.right - 1, page.bottom - 1}, copy) &&
               copy == expected;
    })) << "the page copied differs from its picture";

    const Rect screen = desktop.ScreenRect();
    platform::Bitmap corner;
    ASSERT_TRUE(desktop.GrabScreen(
        {screen.left - 4, screen.top - 4, screen.left + 3, screen.top + 3}, corner));
    EXPECT_EQ(corner.At(0, 0), 0u);
    EXPECT_EQ(corner.At(3, 3), 0u);
}

TEST_F(DesktopUnderWine, ClicksLandOnThePixelTheyAreSentTo) {
    const Standin standin("--at 50,30");
    ASSERT_TRUE(standin.Started());
    desktop.Activate(standin.Id());

    const Point deal = OnScreen(standin, kDealButton);
    desktop.MoveCursor(deal);
    ASSERT_TRUE(WaitUntil([&] { return desktop.CursorPos() == deal; }));
    desktop.SendButton(platform::MouseButton::Left, true);
    EXPECT_TRUE(WaitUntil([&] { return desktop.IsButtonDown(platform::MouseButton::Left); }));
    desktop.SendButton(platform::MouseButton::Left, false);
    ASSERT_TRUE(standin.WaitForField("phase", "draw")) << standin.Title();
    EXPECT_FALSE(desktop.IsButtonDown(platform::MouseButton::Left));
    EXPECT_EQ(standin.Field("last"), "deal-draw");

    // A card's corner pixel holds it; the pixel left of it is between the cards.
    Click(OnScreen(standin, kCard4TopLeft));
    ASSERT_TRUE(standin.WaitForField("last", "card-4")) << standin.Title();
    EXPECT_THAT(standin.Field("hand"), testing::EndsWith("AH*"));
    Click(OnScreen(standin, {kCard4TopLeft.x - 1, kCard4TopLeft.y + 20}));
    ASSERT_TRUE(standin.WaitForField("last", "outside")) << standin.Title();
    EXPECT_EQ(standin.Field("misses"), "1");
    EXPECT_EQ(standin.Field("clicks"), "3");
}

// The Windows desktop with a user's hand that takes the pointer at one step of our click.
class HandOnTheMouse : public platform::win32::Win32Desktop {
  public:
    enum class Takes { Never, AfterOurMove, AfterOurRelease };
    Takes takes = Takes::Never;
    Point hand{30, 700};

    // The hand moves the pointer on once Wine has taken our move, or our release in.
    void MoveCursor(Point screen) override {
        Win32Desktop::MoveCursor(screen);
        if (takes == Takes::AfterOurMove) {
            WaitUntil([&] { return CursorPos() == screen; });
            Take();
        }
    }
    void SendButton(platform::MouseButton button, bool down) override {
        Win32Desktop::SendButton(button, down);
        if (!down && takes == Takes::AfterOurRelease) {
            WaitUntil([&] { return !IsButtonDown(button); });
            Take();
        }
    }

  private:
    // Wine replays the pointer's earlier place for a moment after a move: the hand holds
    // the pointer until it stays.
    void Take() {
        int still = 0;
        WaitUntil([&] {
            if (CursorPos() != hand) {
                SetCursorPos(hand.x, hand.y);
                still = 0;
            }
            Sleep(10);
            return ++still == 5;
        });
        takes = Takes::Never;
    }
};

// A click presses only where the pointer is still ours, and puts the pointer back only if
// the user's hand has not taken it.
TEST_F(DesktopUnderWine, AClickPressesOnlyWhereThePointerIsOursAndLeavesItToTheHand) {
    const Standin standin("--at 50,30");
    ASSERT_TRUE(standin.Started());
    desktop.Activate(standin.Id());
    HandOnTheMouse hands;
    const Point deal = OnScreen(standin, kDealButton);
    const Rect window = *desktop.WindowRect(standin.Id());
    const Rect target{deal.x - window.left, deal.y - window.top, deal.x - window.left + 1,
                      deal.y - window.top + 1};
    const Point start{400, 700};
    struct Case {
        HandOnTheMouse::Takes takes;
        capture::ClickResult result;
        int clicks;
        Point endsAt;
    } cases[] = {
        {HandOnTheMouse::Takes::AfterOurMove, capture::ClickResult::NotMade, 0, hands.hand},
        {HandOnTheMouse::Takes::AfterOurRelease, capture::ClickResult::Made, 1, hands.hand},
        {HandOnTheMouse::Takes::Never, capture::ClickResult::Made, 2, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.takes));
        SetCursorPos(start.x, start.y);
        ASSERT_TRUE(WaitUntil([&] { return hands.CursorPos() == start; }));
        capture::UserActivity user(hands);
        // Windows tells a pointer set by a program as input, as a hand's.
        ASSERT_TRUE(WaitUntil([&] { return user.InUse() == capture::UserInUse::Nothing; }));
        hands.takes = c.takes;
        EXPECT_EQ(capture::ClickInRect(user, standin.Id(), target, capture::MouseButton::Left, true,
                                       20, 0, 8),
                  c.result);
        EXPECT_TRUE(standin.WaitForField("clicks", std::to_string(c.clicks))) << standin.Title();
        Sleep(200);  // a put-back would have come by now
        EXPECT_EQ(hands.CursorPos(), c.endsAt);
    }
    EXPECT_EQ(standin.Field("misses"), "0");
}

// Windows' last input time tells of another program's input, a key here, and not of ours.
TEST_F(DesktopUnderWine, TheLastInputTimeToldIsTheUsersNotOurs) {
    desktop.MoveCursor({300, 300});
    // Wine shows an earlier place for a moment; the pointer's place is what tells a key.
    ASSERT_TRUE(WaitUntil([&] { return desktop.CursorPos() == Point{300, 300}; }));
    const auto before = desktop.LastUserInput();
    Sleep(200);
    INPUT shift[2] = {};
    for (INPUT& i : shift) {
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = VK_SHIFT;
    }
    shift[1].ki.dwFlags = KEYEVENTF_KEYUP;
    const DWORD sent = GetTickCount();
    ASSERT_EQ(SendInput(2, shift, sizeof(INPUT)), 2u);
    const auto told = desktop.LastUserInput();
    ASSERT_TRUE(told);
    EXPECT_NE(told, before);
    EXPECT_LE(static_cast<int32_t>(told->tick - sent), 100);
    EXPECT_TRUE(told->key) << "the pointer stayed";

    Sleep(200);
    desktop.MoveCursor({320, 300});
    EXPECT_EQ(desktop.LastUserInput(), told) << "our own move was told as the user's";
}

// As a keyboard gives it: Ctrl held under the "0", which carries its key's scan code.
TEST_F(DesktopUnderWine, ControlZeroReachesTheForegroundPage) {
    const Standin standin("--at 50,30");
    ASSERT_TRUE(standin.Started());
    desktop.Activate(standin.Id());
    ASSERT_TRUE(WaitUntil([&] { return desktop.ForegroundWindow() == standin.Id(); }));
    using platform::Key;
    constexpr platform::KeyStroke kControlZero[] = {
        {Key::Control, true}, {Key::Digit0, true}, {Key::Digit0, false}, {Key::Control, false}};
    desktop.SendKeys(kControlZero);
    EXPECT_TRUE(standin.WaitForField("zoomresets", "1")) << standin.Title();
    const UINT scan = MapVirtualKeyW('0', MAPVK_VK_TO_VSC);
    ASSERT_NE(scan, 0u);
    EXPECT_EQ(standin.Field("zoomscan"), std::to_string(scan));
}

// Docked developer tools are a page widget of their own, first in child order: the page
// widget sized is the one that holds the game, and the tools keep their width.
TEST_F(DesktopUnderWine, TheReaderSizesALargePageAreaTo848By600) {
    for (const int devtools : {0, 300}) {
        SCOPED_TRACE(devtools);
        const Standin standin("--at 20,20 --page 900x650 --bar 30 --devtools " +
                              std::to_string(devtools));
        ASSERT_TRUE(standin.Started());
        if (devtools > 0) {
            const Rect first = desktop.PageArea(standin.Id())->area;
            ASSERT_EQ(first.right - first.left, devtools) << "not the tools first";
        }
        desktop.Activate(standin.Id());
        reader::GameScreen screen(desktop);
        screen.AllowWindowChanges(true);
        EXPECT_TRUE(WaitUntil(
            [&] {
                screen.Locate();
                return standin.Field("view") == "848x600";
            },
            std::chrono::seconds(30)))
            << standin.Title();
        const Rect window = *desktop.WindowRect(standin.Id());
        for (int look = 0; look < 5; ++look) {
            screen.Locate();
        }
        EXPECT_EQ(desktop.WindowRect(standin.Id()), window) << "sized again";
        EXPECT_EQ(standin.Field("view"), "848x600");
    }
}

// A maximised window, and one snapped to a half or a quarter of its monitor's work area, hold
// their size; a window a pixel off those lines does not.
TEST_F(DesktopUnderWine, MaximisedAndSnappedWindowsAreTold) {
    const Standin standin("--at 20,20");
    ASSERT_TRUE(standin.Started());
    EXPECT_FALSE(desktop.IsMaximised(standin.Id()));
    ShowWindow(standin.Window(), SW_MAXIMIZE);
    EXPECT_TRUE(WaitUntil([&] { return desktop.IsMaximised(standin.Id()); }));

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor));
    const RECT a = monitor.rcWork;
    const LONG midX = a.left + (a.right - a.left) / 2;
    const LONG midY = a.top + (a.bottom - a.top) / 2;
    const struct {
        RECT at;
        bool held;
    } cases[] = {
        {{a.left, a.top, midX, a.bottom}, true},
        {{midX, a.top, a.right, a.bottom}, true},
        {{midX, midY, a.right, a.bottom}, true},
        {{a.left, a.top, midX - 1, a.bottom}, false},
        {{a.left + 40, a.top + 30, a.left + 900, a.top + 700}, false},
    };
    for (const auto& c : cases) {
        const OwnWindow own(L"VentroloSnapTest", L"Snapped", c.at);
        EXPECT_EQ(desktop.IsMaximised(own.Id()), c.held)
            << c.at.left << "," << c.at.top << " " << c.at.right << "," << c.at.bottom;
    }
}

}  // namespace
}  // namespace ventrolo::wine
