#pragma once

// The Windows desktop: top-level windows in stacking order (topmost first), the screen
// by BitBlt, input by SendInput. A window that has gone answers as no window. Used from one
// thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/win32/win32_screen_grab.h"

namespace ventrolo::platform::win32 {

class Win32Desktop : public Desktop {
  public:
    Win32Desktop() = default;

    std::string Name() override { return "Windows"; }

    std::vector<WindowId> TopLevelWindows() override;
    WindowId DesktopWindow() override;
    bool Exists(WindowId w) override;
    std::string ClassName(WindowId w) override;
    std::string Title(WindowId w) override;
    // GetWindowRect: the whole window, its own borders and caption included; the sizes
    // Resize takes are of the same rectangle.
    std::optional<Rect> WindowRect(WindowId w) override;
    bool IsVisible(WindowId w) override;
    bool IsMinimised(WindowId w) override;
    // IsZoomed, or snapped: arranged by the window manager, or on the halves or quarters of
    // its monitor's work area.
    bool IsMaximised(WindowId w) override;
    bool IsOrdinary(WindowId w) override;
    WindowId Owner(WindowId w) override;
    WindowId ForegroundWindow() override;
    bool Activate(WindowId w) override;
    void Resize(WindowId w, int32_t width, int32_t height) override;
    WindowId WindowAt(Point screen) override;
    // Chromium: the first page widget that shows. PageAreaHolding: the one that holds the
    // point, else the client area, which then does not follow the window.
    std::optional<PageBounds> PageArea(WindowId w) override;
    std::optional<PageBounds> PageAreaHolding(WindowId w, Point seen) override;
    std::vector<Rect> RectsAbove(WindowId w) override;
    BrowserFamily FamilyOf(const std::string& className) override;

    Rect ScreenRect() override;
    bool GrabScreen(const Rect& inclusive, Bitmap& out) override;

    Point CursorPos() override;
    void MoveCursor(Point screen) override;
    void SendButton(MouseButton button, bool down) override;
    void SendKey(Key key, bool down) override;
    void SendKeys(std::span<const KeyStroke> strokes) override;
    bool SeesPointer() override { return true; }
    std::optional<UserInput> LastUserInput() override;
    bool ButtonsSwapped() override;
    bool IsButtonDown(MouseButton button) override;

    uint32_t TickCount() override;
    void Sleep(uint32_t ms) override;

  private:
    // SendInput, noting when our own input went in.
    bool Send(std::span<INPUT> inputs);

    ScreenGrabber grabber_;
    // Where MoveCursor last put the cursor; the buttons are pressed there.
    std::optional<Point> movedTo_;
    // The last move inserted no event (SendInput refused it): no press follows it.
    bool moveRefused_ = false;
    // A press of ours went in; only then does a release follow.
    bool pressed_ = false;
    // The tick after our latest input went in.
    uint32_t ownInputTick_ = 0;
    // The last input time and pointer position at the previous look, and what was told.
    uint32_t seenInputTick_ = 0;
    Point seenPointer_;
    std::optional<UserInput> userInput_;
};

}  // namespace ventrolo::platform::win32
