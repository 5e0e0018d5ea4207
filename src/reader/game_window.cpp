/*
 * Picks the top-level window that shows the game by filtering the desktop's windows and, when the
 * game area's position is known, checking which window is on top at that spot. A window confirmed
 * this way is kept in rememberedGameWindow_ for later searches, while window_ holds the latest
 * search's result, which BringToFront activates.
 */
#include "reader/game_window.h"

#include "capture/geometry.h"
#include "reader/window_classes.h"

namespace ventrolo::reader {

namespace {

using platform::kNoWindow;

constexpr int32_t kMinWidthExclusive = 450;
constexpr int32_t kMinHeightExclusive = 400;

// Matches by substring, so a class name that merely contains a listed entry is skipped too.
bool IsSkipped(const std::string& className, const std::string& title) {
    for (std::string_view skipped : kSkippedWindowClasses) {
        if (className.find(skipped) != std::string::npos) {
            return true;
        }
    }
    return title.find(kSkippedTitle) != std::string::npos;
}

}  // namespace

// Appends without clearing `list`; the result counts this call's additions, not the list's size.
int CollectCandidateWindows(platform::Desktop& desktop, std::vector<WindowId>& list) {
    int added = 0;
    for (WindowId w : desktop.TopLevelWindows()) {
        if (!desktop.IsVisible(w) || desktop.IsMinimised(w)) {
            continue;
        }
        const std::string title = desktop.Title(w);
        if (title.empty() || IsSkipped(desktop.ClassName(w), title) || !desktop.IsOrdinary(w)) {
            continue;
        }
        const auto r = desktop.WindowRect(w);
        // Both limits are exclusive: a window 450 wide is dropped, one 451 wide and 401 high
        // stays.
        if (!r || r->right - r->left <= kMinWidthExclusive ||
            r->bottom - r->top <= kMinHeightExclusive) {
            continue;
        }
        list.push_back(w);
        ++added;
    }
    return added;
}

bool GameWindow::FindGameWindow(Point origin) {
    auto& desktop = desktop_;
    const WindowId root = desktop.DesktopWindow();
    // Cleared first so that a failed search leaves no window from an earlier one.
    window_ = kNoWindow;

    const WindowId remembered = rememberedGameWindow_;
    if (remembered != kNoWindow && desktop.Exists(remembered) && desktop.IsVisible(remembered) &&
        !desktop.IsMinimised(remembered) && remembered != root) {
        window_ = remembered;
        return true;
    }

    std::vector<WindowId> candidates;
    CollectCandidateWindows(desktop, candidates);
    const bool originKnown = origin.x != 0 || origin.y != 0;
    for (WindowId candidate : candidates) {
        // Our own window, and the dialogs it owns, are never the game.
        const bool ours = ownMainWindow_ != kNoWindow &&
                          capture::TopLevelWindow(desktop, candidate) == ownMainWindow_;
        if (candidate == root || ours) {
            continue;
        }
        if (originKnown && rememberedGameWindow_ == kNoWindow) {
            // Confirm that the known game area really shows in this window.
            const Point screen = capture::WindowToScreen(desktop, candidate, origin.x, origin.y);
            if (capture::TopLevelWindow(desktop, desktop.WindowAt(screen)) == candidate) {
                rememberedGameWindow_ = candidate;
            }
        }
        // With a known origin, only the first candidate left is tried; the search does not go on
        // to windows below it. A remembered window that is no longer usable ends here too, and
        // forgetting it lets the next call confirm another.
        if (originKnown && rememberedGameWindow_ != candidate) {
            rememberedGameWindow_ = kNoWindow;  // something covers the game area
            return false;
        }
        window_ = candidate;
        break;
    }
    return window_ != kNoWindow;
}

bool GameWindow::BringToFront() const {
    return desktop_.Activate(window_);
}

}  // namespace ventrolo::reader
