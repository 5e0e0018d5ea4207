#pragma once

// The desktop of an X11 session: windows through the window manager's hints (or the
// window tree where there are none), the screen through MIT-SHM or XGetImage, input
// through XTEST. Used from one thread.

#include "platform/x11/xlib.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/x11/open_x11_desktop.h"
#include "platform/x11/x11_atoms.h"
#include "platform/x11/x11_raw_input.h"
#include "platform/x11/x11_screen_grab.h"

namespace ventrolo::platform::x11 {

class X11Desktop final : public Desktop {
  public:
    // Null, with the outcome saying why, when the display cannot be opened or lacks XTEST.
    static std::unique_ptr<X11Desktop> Open(const std::string& displayName, CaptureMethod preferred,
                                            X11Outcome& outcome);
    ~X11Desktop() override;
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    CaptureMethod CaptureInUse() const { return grabber_->Method(); }

    std::string Name() override { return "X11"; }

    std::vector<WindowId> TopLevelWindows() override;
    WindowId DesktopWindow() override { return root_; }
    bool Exists(WindowId w) override;
    std::string ClassName(WindowId w) override;
    std::string Title(WindowId w) override;
    std::optional<Rect> WindowRect(WindowId w) override;
    bool IsVisible(WindowId w) override;
    bool IsMinimised(WindowId w) override;
    bool IsMaximised(WindowId w) override;
    bool IsOrdinary(WindowId w) override;
    WindowId Owner(WindowId w) override;
    WindowId ForegroundWindow() override;
    bool Activate(WindowId w) override;
    void Resize(WindowId w, int32_t width, int32_t height) override;
    WindowId WindowAt(Point screen) override;
    std::optional<PageBounds> PageArea(WindowId w) override;
    std::vector<Rect> RectsAbove(WindowId w) override;
    BrowserFamily FamilyOf(const std::string& className) override;

    Rect ScreenRect() override;
    bool GrabScreen(const Rect& inclusive, Bitmap& out) override;

    Point CursorPos() override;
    void MoveCursor(Point screen) override;
    void SendButton(MouseButton button, bool down) override;
    void SendKey(Key key, bool down) override;
    bool SeesPointer() override { return true; }
    std::optional<UserInput> LastUserInput() override;
    bool ButtonsSwapped() override;
    bool IsButtonDown(MouseButton button) override;

    uint32_t TickCount() override;
    void Sleep(uint32_t ms) override;

  private:
    X11Desktop(Display* display, CaptureMethod preferred);

    // A window manager that keeps the hints is running (its check window is alive).
    bool HasHintsManager();
    bool ManagerSupports(Atom hint);
    std::vector<WindowId> WindowsFromTree();
    std::optional<XWindowAttributes> Attributes(WindowId w);
    void SendToManager(WindowId w, Atom message, const long (&data)[5]);
    std::vector<unsigned char> PointerMapping();
    // Handles what the server sent us: keyboard-map changes and the user's raw input.
    void DrainEvents();

    Display* display_;
    Window root_;
    Atoms atoms_;
    RawInput rawInput_;
    // Where MoveCursor last put the pointer: the button events go there.
    std::optional<Point> movedTo_;
    std::unique_ptr<ScreenGrabber> grabber_;
};

}  // namespace ventrolo::platform::x11
