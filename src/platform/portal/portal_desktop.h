#pragma once

// The desktop as the desktop portal shows it (GNOME, KDE and others on Wayland): one
// remote-desktop session with one shared source, a monitor or a window, whose frames come
// over PipeWire and whose clicks go back as the portal's Notify calls.
//
// The portal tells no window list, no titles, no stacking and no focus. So this desktop
// has one pseudo-window, the shared source, whose rectangle is the whole frame (screen
// coordinates are frame pixels, origin at the frame's top left), whose title says what is
// shared, and whose class is unknown: the reader finds the game anywhere in it as in any
// window, and no zoom key or resize is ever sent, since neither could be aimed at the
// browser. The stream's coordinates for input may differ from frame pixels (a scaled
// monitor): MoveCursor converts.
//
// Staying safe where the portal says less than X11:
//  - a shared monitor shows what a click will hit, so the source counts as in front;
//  - a shared window is drawn even where other windows cover it, and its place on the
//    screen is unknown, so it counts as covered by the whole screen: the game can be read
//    and advised, but the reader never clicks into it;
//  - a session whose user allowed the sharing but not remote control is read the same way;
//  - before the first frame, while paused and after the session or the stream ended, the
//    source is gone (no windows, no picture) and input is dropped.
// A session that ended stays ended until StartSharing() runs again (a user's action):
// the user may have stopped the sharing on purpose. With a kept restore token the new
// session asks no consent. Used from one thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/portal/pipewire_frames.h"
#include "platform/portal/portal_session.h"
#include "platform/portal/restore_token_store.h"
#include "platform/screen_sharing.h"

namespace ventrolo::platform::portal {

inline constexpr WindowId kSharedSource = 1;
inline constexpr WindowId kWholeStream = 2;

class PortalDesktop final : public Desktop, public ScreenSharing {
  public:
    // `store` outlives the desktop.
    PortalDesktop(SessionRequest request, RestoreTokenStore& store);
    ~PortalDesktop() override;
    PortalDesktop(const PortalDesktop&) = delete;
    PortalDesktop& operator=(const PortalDesktop&) = delete;

    // Opens a session, with the kept token when there is one; ends the current one first.
    // Blocks while the user answers the portal's dialog.
    bool StartSharing() override;
    // The last opening's outcome.
    SessionOutcome Outcome() const { return outcome_; }
    // Never holds the token.
    std::string Status() override;
    std::string WhyNoPicture() override;
    std::string WhyNoPlay() override;
    // True while a session runs and its stream delivers pictures.
    bool Sharing();

    std::string Name() override { return "Wayland (desktop portal)"; }

    std::vector<WindowId> TopLevelWindows() override;
    WindowId DesktopWindow() override { return kWholeStream; }
    bool Exists(WindowId w) override;
    std::string ClassName(WindowId) override { return {}; }
    std::string Title(WindowId w) override;
    std::optional<Rect> WindowRect(WindowId w) override;
    bool IsVisible(WindowId w) override { return Exists(w); }
    bool IsMinimised(WindowId) override { return false; }
    bool IsMaximised(WindowId) override { return false; }
    bool IsOrdinary(WindowId w) override { return w == kSharedSource && Exists(w); }
    WindowId Owner(WindowId) override { return kNoWindow; }
    WindowId ForegroundWindow() override;
    bool Activate(WindowId) override { return true; }
    void Resize(WindowId, int32_t, int32_t) override {}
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
    bool SeesPointer() override { return false; }
    std::optional<UserInput> LastUserInput() override { return std::nullopt; }
    bool ButtonsSwapped() override { return false; }
    bool IsButtonDown(MouseButton) override { return false; }

    uint32_t TickCount() override;
    void Sleep(uint32_t ms) override;

  private:
    // The latest frame's size; none before the first or once the sharing ended.
    std::optional<Point> FrameSize();
    bool WindowSource() const;
    // A shared monitor with remote control allowed: what a click hits is what we see.
    bool MayClick() const;

    SessionRequest request_;
    RestoreTokenStore& store_;
    std::unique_ptr<PortalSession> session_;
    std::unique_ptr<PipeWireFrames> frames_;
    SessionOutcome outcome_ = SessionOutcome::Failed;
    std::string problem_;
    std::optional<Point> cursor_;  // where we last put the pointer in this session
    bool pointerPlaced_ = false;   // the last move reached the portal
    bool pressed_ = false;         // a press of ours awaits its release
    // A copy of the latest frame, taken once for the many grabs of one reading.
    Bitmap frame_;
    uint64_t frameNumber_ = 0;
};

}  // namespace ventrolo::platform::portal
