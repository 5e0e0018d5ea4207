#pragma once

// Which top-level window shows the game, kept while it stays usable, and the one-time
// preparation of a browser window: zoom back to 100 % and a page area of 848 x 600.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/desktop.h"
#include "reader/game_page.h"

namespace ventrolo::reader {

using platform::WindowId;

// How long a new game window must have been around before its zoom is reset.
inline constexpr uint32_t kZoomResetDelayMs = 3000;

struct DiscoveryValues {
    // Confirmed to show the game area; reused without a search while it stays usable.
    WindowId rememberedGameWindow = platform::kNoWindow;
    // Our own main window, never the game.
    WindowId ownMainWindow = platform::kNoWindow;
    WindowId lastWindow = platform::kNoWindow;
    std::optional<uint32_t> windowChangedAt;
    bool zoomResetPending = false;
    // A browser window whose page was found while the home icon showed.
    WindowId preparedWindow = platform::kNoWindow;
    // The portal's home icon was found at the last look (written by the reader), and
    // where exactly, in window coordinates, when it showed at 100 % zoom.
    bool homeIconSeen = false;
    std::optional<Point> homeIconAt;
};

// The process-wide discovery values.
DiscoveryValues& Discovery();
void ResetDiscovery();

// Top-level windows that could show the game, in the desktop's order (topmost first).
int CollectCandidateWindows(std::vector<WindowId>& list);

class GameWindow {
public:
    // Chooses the game window. `origin` is the game-area origin in window coordinates,
    // (0, 0) when not known; with one known, a window that covers it makes this fail.
    bool FindGameWindow(Point origin);

    // One preparation step for the chosen window. True when the game window differs from
    // the one of the previous call, so whatever was located in the old one is void.
    bool PrepareBrowserWindow();

    // Without window changes no zoom key is sent and no window resized; a browser with a
    // page area still counts as prepared.
    void AllowWindowChanges(bool allow) { mayChangeWindows_ = allow; }

    bool HasWindow() const { return window_ != platform::kNoWindow; }
    WindowId Handle() const { return window_; }
    void BringToFront() const;

private:
    platform::BrowserFamily Family();

    WindowId window_ = platform::kNoWindow;
    bool mayChangeWindows_ = true;
    // The browser family of window `familyOf_`, asked once: a class never changes.
    WindowId familyOf_ = platform::kNoWindow;
    platform::BrowserFamily family_{};
};

}  // namespace ventrolo::reader
