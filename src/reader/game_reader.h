#pragma once

// What the game logic asks of the game reader. The reader implements it; the logic's
// tests put a scripted reader in its place.

#include <cstdint>
#include <optional>

#include "capture/user_activity.h"
#include "platform/rect.h"
#include "snapshot/reading.h"

namespace ventrolo::reader {

class GameReader {
  public:
    virtual ~GameReader() = default;

    // Finds the game area; true when located.
    virtual bool Locate() = 0;
    // One reading of the screen (locates first).
    virtual snapshot::Reading GetState() = 0;
    virtual bool IsLocated() = 0;
    virtual bool IsLocatedAndForeground() = 0;
    // The last reading saw the game's own buttons (not a splash or a portal overlay).
    virtual bool ShowsGameButtons() = 0;
    // A window stacked above the game's window, ours included, hides part of the game's
    // page: what the screen shows there is not the game.
    virtual bool IsCovered() = 0;
    virtual bool HasWindow() = 0;
    // False when the system kept the game's window from the front.
    virtual bool BringToFront() = 0;
    // A zoom reset is owed to the game window.
    virtual bool ZoomResetPending() = 0;
    // The last look sized the game window or sent it a key: what it read may change under
    // a click.
    virtual bool WindowJustChanged() = 0;
    // The game window is being made ready: a zoom reset owed, or the window just changed.
    virtual bool PreparingWindow() = 0;
    // The game was lost in its window and zoom resets did not bring it back: the page's
    // zoom is likely not 100 %, and only the user can tell.
    virtual bool ZoomAdvised() = 0;
    // The device scale, in per cent, at which the game window was seen showing the game
    // too large to read; none while it is read or nothing of it seen.
    virtual std::optional<int32_t> UnreadableScalePercent() = 0;
    // Presses the primary button at a random point of the half-open rectangle `target`
    // of the game window and puts the cursor back, sharing the mouse with the user's hand
    // (`user`). Nothing when the rectangle reaches outside the window. Whether a press was
    // sent; one that the user's hand may have moved counts as sent.
    virtual bool ClickInWindow(const Rect& target, capture::UserActivity& user) = 0;
};

}  // namespace ventrolo::reader
