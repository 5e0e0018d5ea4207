#include "reader/window_preparation.h"

#include "reader/game_page.h"

namespace ventrolo::reader {

namespace {

using platform::BrowserFamily;
using platform::kNoWindow;

constexpr platform::KeyStroke kZoomReset[] = {{platform::Key::Control, true},
                                              {platform::Key::Digit0, true},
                                              {platform::Key::Digit0, false},
                                              {platform::Key::Control, false}};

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

// The screen point of `page`, a point of the window's copy at scale 1.
Point OnScreen(const Rect& window, const capture::PageScale& scale, Point page) {
    const Point offset = capture::ToScreen(scale, page);
    return {window.left + offset.x, window.top + offset.y};
}

}  // namespace

bool WindowPreparation::PrepareForLook(platform::WindowId window) {
    const Rect rect = desktop_.WindowRect(window).value_or(Rect{});
    const Rect& previous = rectAtLook_;
    const bool resized = rect.right - rect.left != previous.right - previous.left ||
                         rect.bottom - rect.top != previous.bottom - previous.top;
    if (resized) {
        DoubtScale();  // it may have moved to a screen of another scale
    }
    rectAtLook_ = rect;
    const bool changed = Prepare(window);
    return resized || changed;
}

bool WindowPreparation::Prepare(platform::WindowId window) {
    auto& desktop = desktop_;
    const uint32_t now = desktop.TickCount();
    justChanged_ = false;
    if (!windowChangedAt_) {
        windowChangedAt_ = now;
    }

    const bool changed = window != lastWindow_;
    if (changed) {
        preparedWindow_ = kNoWindow;
        homeIconCentre_.reset();
        homeIconAt_.reset();
        scale_.reset();
        scaleInDoubt_ = false;
        sizeAsked_.reset();
        sizingTries_ = 0;
        gameSeen_ = false;
        if (window != kNoWindow) {
            zoomResetPending_ = true;
            windowChangedAt_ = now;
        }
    }

    if (ZoomResetPending() && window == desktop.ForegroundWindow() &&
        now - *windowChangedAt_ >= kZoomResetDelayMs && mayChangeWindows_) {
        zoomResetPending_ = false;
        if (Family(window) != BrowserFamily::None) {
            desktop.SendKeys(kZoomReset);
            justChanged_ = true;
        }
    } else if (homeIconCentre_ && window != kNoWindow && desktop.Exists(window)) {
        // The overlays are found from the home icon in every window whose page the desktop
        // can tell: a browser's, or a shared screen whose program the desktop cannot name.
        // Only a Chromium window is sized, and not one whose size the desktop holds.
        const auto rect = desktop.WindowRect(window);
        const capture::PageScale scale = scale_.value_or(capture::PageScale{});
        const auto bounds =
            rect ? desktop.PageAreaHolding(window, OnScreen(*rect, scale, *homeIconCentre_))
                 : std::nullopt;
        const auto page = bounds ? BrowserPage(*bounds, *rect, homeIconAt_, scale) : std::nullopt;
        if (page) {
            preparedWindow_ = window;
            if (Family(window) == BrowserFamily::Chromium && bounds->followsWindow &&
                MayChange(window) && !scaleInDoubt_ && !desktop.IsMaximised(window)) {
                SizePage(window, *rect, *page, scale);
            }
        }
    }

    lastWindow_ = window;
    return changed;
}

void WindowPreparation::SizePage(platform::WindowId window, const Rect& rect, const Rect& page,
                                 const capture::PageScale& scale) {
    const auto size = PageFittingSize(rect, page, scale);
    const Point current{rect.right - rect.left, rect.bottom - rect.top};
    // Asked once for each size the window has: a window manager that keeps the window as
    // it is must not have every look change it.
    if (!size) {
        sizeAsked_.reset();
        sizingTries_ = 0;
        return;
    }
    if (sizeAsked_ == current || sizingTries_ >= kSizingTries) {
        return;
    }
    desktop_.Resize(window, size->x, size->y);
    sizeAsked_ = current;
    ++sizingTries_;
    justChanged_ = true;
}

bool WindowPreparation::ResetZoomAgain(platform::WindowId window) {
    if (window == kNoWindow || window != desktop_.ForegroundWindow() || !MayChange(window)) {
        return false;
    }
    desktop_.SendKeys(kZoomReset);
    justChanged_ = true;
    return true;
}

void WindowPreparation::Lost() {
    preparedWindow_ = kNoWindow;
    homeIconCentre_.reset();
    scale_.reset();
    scaleInDoubt_ = false;
}

bool WindowPreparation::MayChange(platform::WindowId window) {
    return mayChangeWindows_ && gameSeen_ && Family(window) != BrowserFamily::None;
}

BrowserFamily WindowPreparation::Family(platform::WindowId window) {
    if (familyOf_ != window) {
        family_ = desktop_.FamilyOf(desktop_.ClassName(window));
        familyOf_ = window;
    }
    return family_;
}

}  // namespace ventrolo::reader
