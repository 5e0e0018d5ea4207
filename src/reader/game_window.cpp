#include "reader/game_window.h"

#include "capture/geometry.h"
#include "reader/window_classes.h"

namespace ventrolo::reader {

namespace {

using platform::BrowserFamily;
using platform::kNoWindow;

constexpr int32_t kMinWidthExclusive = 450;
constexpr int32_t kMinHeightExclusive = 400;

bool IsSkipped(const std::string& className, const std::string& title) {
    for (std::string_view skipped : kSkippedWindowClasses) {
        if (className.find(skipped) != std::string::npos) {
            return true;
        }
    }
    return title.find(kSkippedTitle) != std::string::npos;
}

void SendZoomReset(platform::Desktop& desktop) {
    desktop.SendKey(platform::Key::Control, true);
    desktop.SendKey(platform::Key::Digit0, true);
    desktop.SendKey(platform::Key::Digit0, false);
    desktop.SendKey(platform::Key::Control, false);
}

// The window size at which its page becomes 848 x 600 page pixels (`page` and the sizes
// in screen pixels), or none when it has that size already. Straight to the size: a page
// narrower than the game would show it scaled down, unreadable.
std::optional<Point> PageFittingSize(const Rect& window, const Rect& page,
                                     const capture::PageScale& scale) {
    const int32_t wantedWidth = kPageWidth * scale.quarters / 4;
    const int32_t wantedHeight = kPageHeight * scale.quarters / 4;
    const int32_t pageWidth = page.right - page.left;
    const int32_t pageHeight = page.bottom - page.top;
    if (pageWidth == wantedWidth && pageHeight == wantedHeight) {
        return std::nullopt;
    }
    return Point{window.right - window.left - pageWidth + wantedWidth,
                 window.bottom - window.top - pageHeight + wantedHeight};
}

}  // namespace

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
        if (originKnown && rememberedGameWindow_ != candidate) {
            rememberedGameWindow_ = kNoWindow;  // something covers the game area
            return false;
        }
        window_ = candidate;
        break;
    }
    return window_ != kNoWindow;
}

bool GameWindow::PrepareBrowserWindow() {
    auto& desktop = desktop_;
    const uint32_t now = desktop.TickCount();
    justChanged_ = false;
    if (!windowChangedAt_) {
        windowChangedAt_ = now;
    }

    const bool changed = window_ != lastWindow_;
    if (changed) {
        preparedWindow_ = kNoWindow;
        homeIconSeen_ = false;
        homeIconAt_.reset();
        scale_.reset();
        scaleInDoubt_ = false;
        sizeAsked_.reset();
        if (window_ != kNoWindow) {
            zoomResetPending_ = true;
            windowChangedAt_ = now;
        }
    }

    if (zoomResetPending_ && window_ == desktop.ForegroundWindow() &&
        now - *windowChangedAt_ >= kZoomResetDelayMs && mayChangeWindows_) {
        zoomResetPending_ = false;
        if (Family() != BrowserFamily::None) {
            SendZoomReset(desktop);
            justChanged_ = true;
        }
    } else if (homeIconSeen_ && window_ != kNoWindow && desktop.Exists(window_)) {
        // The overlays are found from the home icon in every window whose page the desktop
        // can tell: a browser's, or a shared screen whose program the desktop cannot name.
        // Only a Chromium window is sized.
        const auto bounds = desktop.PageArea(window_);
        const auto window = desktop.WindowRect(window_);
        const capture::PageScale scale = scale_.value_or(capture::PageScale{});
        const auto page =
            bounds && window ? BrowserPage(*bounds, *window, homeIconAt_, scale) : std::nullopt;
        if (page) {
            preparedWindow_ = window_;
            if (Family() == BrowserFamily::Chromium && mayChangeWindows_ && !scaleInDoubt_) {
                SizePage(*window, *page, scale);
            }
        }
    }

    lastWindow_ = window_;
    return changed;
}

void GameWindow::SizePage(const Rect& window, const Rect& page, const capture::PageScale& scale) {
    const auto size = PageFittingSize(window, page, scale);
    const Point current{window.right - window.left, window.bottom - window.top};
    // Asked once for each size the window has: a window manager that keeps the window as
    // it is must not have every look change it.
    if (!size) {
        sizeAsked_.reset();
        return;
    }
    if (sizeAsked_ == current) {
        return;
    }
    desktop_.Resize(window_, size->x, size->y);
    sizeAsked_ = current;
    justChanged_ = true;
}

bool GameWindow::ResetZoomAgain() {
    if (window_ == platform::kNoWindow || window_ != desktop_.ForegroundWindow() ||
        !mayChangeWindows_ || Family() == BrowserFamily::None) {
        return false;
    }
    SendZoomReset(desktop_);
    justChanged_ = true;
    return true;
}

void GameWindow::Lost() {
    preparedWindow_ = kNoWindow;
    homeIconSeen_ = false;
    scale_.reset();
    scaleInDoubt_ = false;
}

void GameWindow::SawHomeIcon(bool seen, std::optional<Point> at) {
    homeIconSeen_ = seen;
    homeIconAt_ = at;
}

BrowserFamily GameWindow::Family() {
    if (familyOf_ != window_) {
        family_ = desktop_.FamilyOf(desktop_.ClassName(window_));
        familyOf_ = window_;
    }
    return family_;
}

void GameWindow::BringToFront() const {
    desktop_.Activate(window_);
}

}  // namespace ventrolo::reader
