#pragma once

// Which top-level window shows the game, kept while it stays usable, and the preparation
// of a browser window: zoom back to 100 % and a page area of 848 x 600 page pixels, which
// at a device scale above 100 % are more screen pixels.

#include <cstdint>
#include <optional>
#include <vector>

#include "capture/page_scale.h"
#include "platform/desktop.h"
#include "reader/game_page.h"

namespace ventrolo::reader {

using platform::WindowId;

// How long a new game window must have been around before its zoom is reset.
inline constexpr uint32_t kZoomResetDelayMs = 3000;

// Top-level windows that could show the game, in the desktop's order (topmost first).
int CollectCandidateWindows(platform::Desktop& desktop, std::vector<WindowId>& list);

class GameWindow {
  public:
    explicit GameWindow(platform::Desktop& desktop) : desktop_(desktop) {}

    // Chooses the game window. `origin` is the game-area origin in the window's screen
    // pixels, (0, 0) when not known; with one known, a window that covers it makes this fail.
    bool FindGameWindow(Point origin);

    // One preparation step for the chosen window. True when the game window differs from
    // the one of the previous call, so whatever was located in the old one is void.
    bool PrepareBrowserWindow();

    // Without window changes no zoom key is sent and no window resized; a browser with a
    // page area still counts as prepared.
    void AllowWindowChanges(bool allow) { mayChangeWindows_ = allow; }

    // Sends the zoom reset once more to the game window, if it is a browser in front and
    // window changes are allowed. Whether it was sent.
    bool ResetZoomAgain();
    // The last preparation step (or ResetZoomAgain since) sized the window or sent it a
    // key: the screen may change under a click.
    bool JustChanged() const { return justChanged_; }

    bool HasWindow() const { return window_ != platform::kNoWindow; }
    WindowId Handle() const { return window_; }
    void BringToFront() const;

    // Our own main window and the dialogs it owns are never the game.
    void SetOwnMainWindow(WindowId w) { ownMainWindow_ = w; }
    bool ZoomResetPending() const { return zoomResetPending_; }
    // The window confirmed to show the game area, reused while it stays usable.
    WindowId Remembered() const { return rememberedGameWindow_; }
    // A browser window whose page was found while the home icon showed; none once the
    // game window is lost.
    WindowId PreparedWindow() const { return preparedWindow_; }
    void Lost();
    // The device scale the reader saw the game at in this window; none until it has, and
    // again after the window changed or was lost.
    void SetScale(std::optional<capture::PageScale> scale) {
        scale_ = scale;
        scaleInDoubt_ = false;
    }
    std::optional<capture::PageScale> Scale() const { return scale_; }
    // The scale is kept for reading until another is found, but no window is sized by it.
    void DoubtScale() { scaleInDoubt_ = true; }
    bool ScaleInDoubt() const { return scaleInDoubt_; }
    // What the reader's last look found of the portal's home icon: whether it showed, and
    // where exactly (window coordinates at scale 1) when it showed at 100 % zoom.
    void SawHomeIcon(bool seen, std::optional<Point> at);
    bool HomeIconSeen() const { return homeIconSeen_; }
    std::optional<Point> HomeIconAt() const { return homeIconAt_; }

  private:
    platform::BrowserFamily Family();
    void SizePage(const Rect& window, const Rect& page, const capture::PageScale& scale);

    platform::Desktop& desktop_;
    WindowId window_ = platform::kNoWindow;
    bool mayChangeWindows_ = true;
    // Confirmed to show the game area; reused without a search while it stays usable.
    WindowId rememberedGameWindow_ = platform::kNoWindow;
    WindowId ownMainWindow_ = platform::kNoWindow;
    WindowId lastWindow_ = platform::kNoWindow;
    std::optional<uint32_t> windowChangedAt_;
    bool zoomResetPending_ = false;
    WindowId preparedWindow_ = platform::kNoWindow;
    bool homeIconSeen_ = false;
    std::optional<Point> homeIconAt_;
    std::optional<capture::PageScale> scale_;
    bool scaleInDoubt_ = false;
    // The window's size when it was last asked to size its page.
    std::optional<Point> sizeAsked_;
    bool justChanged_ = false;
    // The browser family of window `familyOf_`, asked once: a class never changes.
    WindowId familyOf_ = platform::kNoWindow;
    platform::BrowserFamily family_{};
};

}  // namespace ventrolo::reader
