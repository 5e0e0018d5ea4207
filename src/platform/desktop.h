#pragma once

// The desktop as the assistant needs it: top-level windows, the screen's pixels, the
// mouse and two keys, and a millisecond clock. One implementation per platform and one
// in memory for tests; the process uses one, chosen at start-up.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/rect.h"

namespace ventrolo::platform {

// A top-level window. kNoWindow names none; a window that has gone away answers every
// question as "no such window" (empty text, no rectangle, false).
using WindowId = uint64_t;
inline constexpr WindowId kNoWindow = 0;

// Physical buttons; swapping primary and secondary is the caller's business.
enum class MouseButton { Left, Right, Middle };

// The keys the assistant ever sends: Ctrl+0 resets a browser's zoom.
enum class Key { Control, Digit0 };

// One key going down or up.
struct KeyStroke {
    Key key;
    bool down;
};

// The user's own input that a desktop tells of: when it came, and whether it was a key (else
// a button or the wheel).
struct UserInput {
    uint32_t tick = 0;
    bool key = false;
    friend bool operator==(const UserInput&, const UserInput&) = default;
};

// Which browser a window belongs to, by its class.
enum class BrowserFamily { None, Chromium, Mozilla, InternetExplorer };

// Where a browser window shows its page: the page reaches the left, right and bottom edges
// of `area`, and its top edge too when `pageOnly` (a window with nothing but the page).
// Otherwise the browser's tabs and bars lie in the top part, as high as the bars shown.
struct PageBounds {
    Rect area;
    bool pageOnly = false;
    // The page grows and shrinks with the window, so a window size can be chosen for the
    // page; false where the page could not be told from what lies beside it.
    bool followsWindow = true;
    friend bool operator==(const PageBounds&, const PageBounds&) = default;
};

class Desktop {
  public:
    virtual ~Desktop() = default;

    // Which desktop this is, as the About box names it ("X11", "Wayland (sway)", ...).
    virtual std::string Name() = 0;

    // Windows
    // Top-level application windows, topmost first.
    virtual std::vector<WindowId> TopLevelWindows() = 0;
    // The window that stands for the whole screen.
    virtual WindowId DesktopWindow() = 0;
    virtual bool Exists(WindowId w) = 0;
    virtual std::string ClassName(WindowId w) = 0;
    virtual std::string Title(WindowId w) = 0;
    // The window's rectangle on the screen; right and bottom exclusive. X11: the client
    // window, the window manager's frame excluded; wlroots: the window's content, the
    // compositor's decorations excluded; the portal: the shared frame. Windows: the whole
    // window (GetWindowRect), its caption, borders and invisible resize borders included.
    virtual std::optional<Rect> WindowRect(WindowId w) = 0;
    virtual bool IsVisible(WindowId w) = 0;
    virtual bool IsMinimised(WindowId w) = 0;
    // Maximised, full screen or snapped to a part of the screen: the desktop holds its size.
    virtual bool IsMaximised(WindowId w) = 0;
    // False for docks, desktops, menus, notifications and the like.
    virtual bool IsOrdinary(WindowId w) = 0;
    // The window this one belongs to (parent or owner), kNoWindow for none.
    virtual WindowId Owner(WindowId w) = 0;
    virtual WindowId ForegroundWindow() = 0;
    // Brings `w` to the front. False when the system kept it back (Windows' foreground lock,
    // once the user works in another program); true once done or asked of a window manager
    // that answers later, and for a window that has gone.
    virtual bool Activate(WindowId w) = 0;
    // Changes the size only; position and stacking stay.
    virtual void Resize(WindowId w, int32_t width, int32_t height) = 0;
    // The topmost listed window whose rectangle holds the screen point.
    virtual WindowId WindowAt(Point screen) = 0;
    // Where a browser window shows its page on the screen; nothing for other windows.
    virtual std::optional<PageBounds> PageArea(WindowId w) = 0;
    // The page area of a browser window that holds the screen point `seen`: PageArea's when
    // it holds it. A browser on Windows may show more than one page (docked developer tools,
    // a side panel, split view), and this picks the one.
    virtual std::optional<PageBounds> PageAreaHolding(WindowId w, Point seen) {
        const auto bounds = PageArea(w);
        return bounds && Holds(bounds->area, seen) ? bounds : std::nullopt;
    }
    // The screen rectangles of the shown windows stacked above `w`, menus and pop-ups
    // included: whatever may hide a part of it.
    virtual std::vector<Rect> RectsAbove(WindowId w) = 0;
    virtual BrowserFamily FamilyOf(const std::string& className) = 0;

    // Screen
    virtual Rect ScreenRect() = 0;
    // Copies the inclusive screen rectangle; what lies off the screen comes out black.
    virtual bool GrabScreen(const Rect& inclusive, Bitmap& out) = 0;

    // Input
    virtual Point CursorPos() = 0;
    // Moves the cursor to the screen pixel in one jump.
    virtual void MoveCursor(Point screen) = 0;
    // The button goes down or up where MoveCursor last put the pointer, so that a hand that
    // moved it meanwhile cannot split a click: Windows carries the place in the event; X11
    // puts the pointer back first while it holds the server, so no other client's input
    // falls between. On wlroots and through the portal it goes where the pointer is.
    virtual void SendButton(MouseButton button, bool down) = 0;
    virtual void SendKey(Key key, bool down) = 0;
    // The strokes in order, as one piece where the platform can (Windows: one SendInput, so
    // that no other input falls between them); elsewhere one after another.
    virtual void SendKeys(std::span<const KeyStroke> strokes) {
        for (const KeyStroke& s : strokes) {
            SendKey(s.key, s.down);
        }
    }
    // CursorPos follows the user's hand: X11, Windows and the sim. False on wlroots and
    // through the portal, where a client is told nothing of the pointer and CursorPos is
    // where we last put it.
    virtual bool SeesPointer() = 0;
    // The user's latest key, button or wheel input, ours left out. X11: the input
    // extension's raw events of every device (ours are those of the XTEST device this
    // connection sent). Windows: the system's last input time, later than our own input; a
    // pointer move counts too, and what came while the pointer stayed is told as a key.
    // None on wlroots and through the portal, and before any.
    virtual std::optional<UserInput> LastUserInput() = 0;
    // The user swapped the primary and secondary buttons.
    virtual bool ButtonsSwapped() = 0;
    virtual bool IsButtonDown(MouseButton button) = 0;

    // Time
    // Milliseconds, wrapping at 2^32.
    virtual uint32_t TickCount() = 0;
    virtual void Sleep(uint32_t ms) = 0;
};

}  // namespace ventrolo::platform
