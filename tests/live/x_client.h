#pragma once

// The test's own connection to a virtual screen: windows with known pixels that the test
// makes itself, and what the server tells them.

#include "xlib_after_gtest.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/rect.h"
#include "wait_until.h"

namespace ventrolo::live {

using platform::Bitmap;
using platform::Pixel;

struct WindowDescription {
    Rect rect{100, 100, 420, 300};  // where the client area should go; right, bottom exclusive
    std::string title = "probe";
    bool utf8Title = true;  // _NET_WM_NAME; otherwise only a Latin-1 WM_NAME
    std::string instance = "ventrolo-probe";
    std::string className = "VentroloProbe";
    std::vector<std::string> types;  // _NET_WM_WINDOW_TYPE atom names, most wanted first
    Window transientFor = 0;
    bool overrideRedirect = false;
    long events = 0;
};

class XClient {
  public:
    explicit XClient(const std::string& displayName);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    Display* display() const { return display_; }
    Window Root() const { return DefaultRootWindow(display_); }
    bool Connected() const { return display_ != nullptr; }
    bool HasWindowManager();

    // The client windows the window manager lists, bottom first.
    std::vector<Window> ManagedWindows();
    // The next event of `type` for `window`, if one comes within `timeoutMs`.
    std::optional<XEvent> NextEvent(Window window, int type, int timeoutMs = 5000);
    void DropEvents(Window window);
    // Presses and releases `key` with Control held, through XTEST.
    void PressWithControl(KeySym key);
    // A hand's click at a screen point, through XTEST: the pointer goes there and the
    // primary button goes down and up.
    void ClickAt(Point screen);
    // A hand moving the pointer to a screen point, through XTEST.
    void MovePointer(Point screen);
    // A key, or a button where the pointer is (4 and 5 turn the wheel), pressed and
    // released through XTEST as a user would.
    void PressKey(KeySym key);
    void PressButton(unsigned button);
    // Asks the window manager to put a window's client area at (x, y), as a user dragging
    // it would.
    void MoveWindow(Window window, int x, int y);

    // A pattern in which every pixel differs from its neighbours, in colours the screen can
    // show exactly; `Expected` gives what a copy of the screen must hold.
    Pixmap PatternPixmap(int width, int height);
    Bitmap ExpectedPattern(int width, int height, int offsetX = 0, int offsetY = 0) const;

  private:
    struct Colour {
        unsigned long pixel;
        Pixel expected;
    };
    void AllocatePalette();
    const Colour& PatternColour(int x, int y) const;

    Display* display_;
    std::vector<Colour> palette_;
};

// A window the test made; destroyed with this object unless destroyed before.
class TestWindow {
  public:
    TestWindow(XClient& client, const WindowDescription& wanted);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    Window Id() const { return window_; }
    // Maps it and waits until it shows (and, under a window manager, until it is listed).
    bool Show();
    void Destroy();

  private:
    XClient& client_;
    WindowDescription wanted_;
    Window window_;
    Pixmap pattern_;
};

}  // namespace ventrolo::live
