#pragma once

// The preparation of the game window: zoom back to 100 % and a page area of 848 x 600 page
// pixels, which at a device scale above 100 % are more screen pixels; and what the reader
// saw in the window that the preparation goes by, forgotten with the window. Only a window
// the game has been seen in is changed: a program that is no browser may have a browser's
// class (every Electron app's window is "Chrome_WidgetWin_1" on Windows).

#include <cstdint>
#include <optional>

#include "capture/page_scale.h"
#include "platform/desktop.h"

namespace ventrolo::reader {

// How long a new game window must have been around before its zoom is reset.
inline constexpr uint32_t kZoomResetDelayMs = 3000;
// Sizings of one window's page in a row that leave it short of the size: a page that never
// gets there (a pane beside it that takes a share of every width, a desktop that adjusts the
// size) would otherwise have the window resized again and again under the user's hands.
inline constexpr int32_t kSizingTries = 3;

class WindowPreparation {
  public:
    explicit WindowPreparation(platform::Desktop& desktop) : desktop_(desktop) {}

    // One preparation step for `window`, the game window now or none. True when it differs
    // from the one of the previous step, so whatever was located in the old one is void.
    bool Prepare(platform::WindowId window);
    // The step before a look at `window`, which also notes the window's rectangle. True
    // when whatever was located is void: another window, or another size, which may be a
    // screen of another scale.
    bool PrepareForLook(platform::WindowId window);
    // The window's rectangle at the last look.
    const Rect& RectAtLook() const { return rectAtLook_; }

    // Without window changes no zoom key is sent and no window resized; a browser with a
    // page area still counts as prepared.
    void AllowWindowChanges(bool allow) { mayChangeWindows_ = allow; }
    // The reader found the game in the window, at a scale it reads or one too large to read.
    void SawGame() { gameSeen_ = true; }
    // Sends the zoom reset once more to `window`, if it is a browser in front that the game
    // was seen in and window changes are allowed. Whether it was sent.
    bool ResetZoomAgain(platform::WindowId window);
    // The last step (or ResetZoomAgain since) sized the window or sent it a key: the screen
    // may change under a click.
    bool JustChanged() const { return justChanged_; }
    // A zoom reset is owed to the window, and goes once it has been in front long enough: a
    // window the game is never seen in is owed none.
    bool ZoomResetPending() const { return zoomResetPending_ && gameSeen_; }

    // A browser window whose page was found while the home icon showed; none once the game
    // window is lost.
    platform::WindowId PreparedWindow() const { return preparedWindow_; }
    void Lost();

    // The device scale the reader saw the game at in the window; none until it has, and
    // again after the window changed or was lost.
    void SetScale(std::optional<capture::PageScale> scale) {
        scale_ = scale;
        scaleInDoubt_ = false;
    }
    std::optional<capture::PageScale> Scale() const { return scale_; }
    // The scale is kept for reading until another is found, but no window is sized by it.
    void DoubtScale() { scaleInDoubt_ = true; }
    bool ScaleInDoubt() const { return scaleInDoubt_; }
    // What the reader's last look found of the portal's home icon (window coordinates at
    // scale 1): its centre when it showed, and where exactly when it showed at 100 % zoom.
    void SawHomeIcon(std::optional<Point> centre, std::optional<Point> exactly) {
        homeIconCentre_ = centre;
        homeIconAt_ = exactly;
    }
    bool HomeIconSeen() const { return homeIconCentre_.has_value(); }
    std::optional<Point> HomeIconAt() const { return homeIconAt_; }

  private:
    platform::BrowserFamily Family(platform::WindowId window);
    // The zoom key or a new size may go to the window: a browser that shows the game, and
    // the reader is allowed to change it.
    bool MayChange(platform::WindowId window);
    void SizePage(platform::WindowId window, const Rect& rect, const Rect& page,
                  const capture::PageScale& scale);

    platform::Desktop& desktop_;
    bool mayChangeWindows_ = true;
    bool gameSeen_ = false;
    platform::WindowId lastWindow_ = platform::kNoWindow;
    Rect rectAtLook_;
    std::optional<uint32_t> windowChangedAt_;
    // Armed by a new window, kept until the game is seen in it.
    bool zoomResetPending_ = false;
    platform::WindowId preparedWindow_ = platform::kNoWindow;
    std::optional<Point> homeIconCentre_;
    std::optional<Point> homeIconAt_;
    std::optional<capture::PageScale> scale_;
    bool scaleInDoubt_ = false;
    // The window's size when it was last asked to size its page.
    std::optional<Point> sizeAsked_;
    // Sizings since the page last had the size.
    int32_t sizingTries_ = 0;
    bool justChanged_ = false;
    // The browser family of window `familyOf_`, asked once: a class never changes.
    platform::WindowId familyOf_ = platform::kNoWindow;
    platform::BrowserFamily family_{};
};

}  // namespace ventrolo::reader
