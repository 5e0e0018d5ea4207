#pragma once

// The desktop of a wlroots compositor: windows, their places and the focus from a window
// source (sway's IPC, or the foreign-toplevel protocol where no IPC answers), the screen
// through wlr-screencopy, input through a virtual pointer and keyboard.
// Wayland tells no client where the user's pointer is or which buttons are held: the
// cursor is where we last put it, and no button counts as held. Used from one thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/wayland/output_layout.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/window_list.h"
#include "platform/wayland/window_source.h"
#include "platform/wayland/wlr_screen_grab.h"
#include "platform/wayland/wlr_virtual_input.h"

namespace ventrolo::platform::wayland {

class WlrootsDesktop final : public Desktop {
  public:
    // `source` may use `connection`, and goes first.
    WlrootsDesktop(std::unique_ptr<WaylandConnection> connection,
                   std::unique_ptr<WindowSource> source);
    ~WlrootsDesktop() override;
    WlrootsDesktop(const WlrootsDesktop&) = delete;
    WlrootsDesktop& operator=(const WlrootsDesktop&) = delete;

    bool InputReady() const { return input_.Ready(); }

    std::string Name() override { return "Wayland (" + source_->Name() + ")"; }

    std::vector<WindowId> TopLevelWindows() override;
    WindowId DesktopWindow() override;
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

    Point CursorPos() override { return cursor_; }
    void MoveCursor(Point screen) override;
    void SendButton(MouseButton button, bool down) override;
    void SendKey(Key key, bool down) override;
    bool SeesPointer() override { return false; }
    std::optional<UserInput> LastUserInput() override { return std::nullopt; }
    bool ButtonsSwapped() override { return false; }
    bool IsButtonDown(MouseButton) override { return false; }

    uint32_t TickCount() override;
    void Sleep(uint32_t ms) override;

  private:
    // The windows as the source tells them now, in screen pixels; one reading serves the
    // questions of a moment.
    const WindowList& Tree();
    // Outputs as the source tells them now.
    void RefreshOutputs();
    const ListedWindow* Find(WindowId w);
    void Forget() { treeValid_ = false; }

    std::unique_ptr<WaylandConnection> connection_;
    std::unique_ptr<WindowSource> source_;
    WlrScreenGrab grab_;
    WlrVirtualInput input_;
    WindowList tree_;
    std::vector<LayoutOutput> outputs_;
    ScreenScale scale_{{}};
    bool treeValid_ = false;
    uint32_t treeTick_ = 0;
    Point cursor_;
    bool pointerPlaced_ = false;  // the last move reached the compositor
    bool pressed_ = false;        // a press of ours awaits its release
};

}  // namespace ventrolo::platform::wayland
