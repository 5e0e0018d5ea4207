#pragma once

// Which top-level window shows the game, kept while it stays usable; the window chosen is
// the one prepared.

#include <cstdint>
#include <optional>
#include <vector>

#include "capture/page_scale.h"
#include "platform/desktop.h"
#include "reader/game_page.h"
#include "reader/window_preparation.h"

namespace ventrolo::reader {

using platform::WindowId;

// Top-level windows that could show the game, in the desktop's order (topmost first).
int CollectCandidateWindows(platform::Desktop& desktop, std::vector<WindowId>& list);

class GameWindow {
  public:
    explicit GameWindow(platform::Desktop& desktop) : desktop_(desktop), preparation_(desktop) {}

    // Chooses the game window. `origin` is the game-area origin in the window's screen
    // pixels, (0, 0) when not known; with one known, a window that covers it makes this fail.
    bool FindGameWindow(Point origin);

    bool HasWindow() const { return window_ != platform::kNoWindow; }
    WindowId Handle() const { return window_; }
    bool BringToFront() const;
    // Our own main window and the dialogs it owns are never the game.
    void SetOwnMainWindow(WindowId w) { ownMainWindow_ = w; }
    // The window confirmed to show the game area, reused while it stays usable.
    WindowId Remembered() const { return rememberedGameWindow_; }

    // The chosen window's preparation, as WindowPreparation tells it.
    bool PrepareBrowserWindow() { return preparation_.Prepare(window_); }
    bool PrepareForLook() { return preparation_.PrepareForLook(window_); }
    const Rect& RectAtLook() const { return preparation_.RectAtLook(); }
    void AllowWindowChanges(bool allow) { preparation_.AllowWindowChanges(allow); }
    void SawGame() { preparation_.SawGame(); }
    bool ResetZoomAgain() { return preparation_.ResetZoomAgain(window_); }
    bool JustChanged() const { return preparation_.JustChanged(); }
    bool ZoomResetPending() const { return preparation_.ZoomResetPending(); }
    WindowId PreparedWindow() const { return preparation_.PreparedWindow(); }
    void Lost() { preparation_.Lost(); }
    void SetScale(std::optional<capture::PageScale> scale) { preparation_.SetScale(scale); }
    std::optional<capture::PageScale> Scale() const { return preparation_.Scale(); }
    void DoubtScale() { preparation_.DoubtScale(); }
    bool ScaleInDoubt() const { return preparation_.ScaleInDoubt(); }
    void SawHomeIcon(std::optional<Point> centre, std::optional<Point> exactly) {
        preparation_.SawHomeIcon(centre, exactly);
    }
    bool HomeIconSeen() const { return preparation_.HomeIconSeen(); }
    std::optional<Point> HomeIconAt() const { return preparation_.HomeIconAt(); }

  private:
    platform::Desktop& desktop_;
    WindowId window_ = platform::kNoWindow;
    // Confirmed to show the game area; reused without a search while it stays usable.
    WindowId rememberedGameWindow_ = platform::kNoWindow;
    WindowId ownMainWindow_ = platform::kNoWindow;
    WindowPreparation preparation_;
};

}  // namespace ventrolo::reader
