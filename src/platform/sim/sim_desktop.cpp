/*
 * Composes windows held in memory into one screen and answers window queries from that state.
 * AddWindow and RemoveWindow change windows_ and stacking_ together; WindowAt, RectsAbove and
 * GrabScreen walk stacking_ and look ids up with at(), so an id in one must be in the other. Sent
 * input moves the cursor, marks buttons and is logged; windows react to it only through onInput.
 * Time is tick_ alone, which no method here advances.
 */
#include "platform/sim/sim_desktop.h"

#include <algorithm>

#include "platform/browser_family.h"

namespace ventrolo::platform::sim {

SimDesktop::SimDesktop(int32_t screenWidth, int32_t screenHeight)
    : background_(screenWidth, screenHeight) {}

WindowId SimDesktop::AddWindow(SimWindow window) {
    // Ids count up from 0x100, clear of kDesktop at 1, and a removed window's id is not given out
    // again.
    const WindowId id = nextId_++;
    windows_.emplace(id, std::move(window));
    stacking_.insert(stacking_.begin(), id);
    return id;
}

void SimDesktop::RemoveWindow(WindowId w) {
    windows_.erase(w);
    std::erase(stacking_, w);
    if (foreground_ == w) {
        foreground_ = kNoWindow;
    }
}

void SimDesktop::RaiseToTop(WindowId w) {
    // The id must belong to a window: it goes into stacking_ unchecked, and a later at() would
    // throw for an unknown one.
    std::erase(stacking_, w);
    stacking_.insert(stacking_.begin(), w);
}

const SimWindow* SimDesktop::Find(WindowId w) const {
    const auto it = windows_.find(w);
    return it == windows_.end() ? nullptr : &it->second;
}

std::vector<WindowId> SimDesktop::TopLevelWindows() {
    return stacking_;
}

bool SimDesktop::Exists(WindowId w) {
    return w == kDesktop || Find(w) != nullptr;
}

std::string SimDesktop::ClassName(WindowId w) {
    const SimWindow* s = Find(w);
    return s ? s->className : std::string{};
}

std::string SimDesktop::Title(WindowId w) {
    const SimWindow* s = Find(w);
    return s ? s->title : std::string{};
}

std::optional<Rect> SimDesktop::WindowRect(WindowId w) {
    if (w == kDesktop) {
        return ScreenRect();
    }
    const SimWindow* s = Find(w);
    return s ? std::optional<Rect>(s->rect) : std::nullopt;
}

bool SimDesktop::IsVisible(WindowId w) {
    const SimWindow* s = Find(w);
    return w == kDesktop || (s && s->visible);
}

bool SimDesktop::IsMinimised(WindowId w) {
    const SimWindow* s = Find(w);
    return s && s->minimised;
}

bool SimDesktop::IsMaximised(WindowId w) {
    const SimWindow* s = Find(w);
    return s && s->maximised;
}

bool SimDesktop::IsOrdinary(WindowId w) {
    const SimWindow* s = Find(w);
    return s && s->ordinary;
}

WindowId SimDesktop::Owner(WindowId w) {
    const SimWindow* s = Find(w);
    return s ? s->owner : kNoWindow;
}

bool SimDesktop::Activate(WindowId w) {
    if (Find(w)) {
        foreground_ = w;
        RaiseToTop(w);
    }
    return true;
}

void SimDesktop::Resize(WindowId w, int32_t width, int32_t height) {
    auto it = windows_.find(w);
    if (it == windows_.end()) {
        return;
    }
    // Logged before keepsSize is looked at, so a test also sees the requests a window ignores.
    resizes_.push_back({w, width, height});
    if (it->second.keepsSize) {
        return;
    }
    Rect& r = it->second.rect;
    if (it->second.pageArea) {
        // The page grows and shrinks with the window; the browser's own bars do not.
        Rect& page = it->second.pageArea->area;
        // Needs the old r, so it runs before r changes: when a window 1000 wide is asked for 800,
        // a page edge at 990 moves to 790.
        page.right += width - (r.right - r.left);
        page.bottom += height - (r.bottom - r.top);
    }
    r.right = r.left + width;
    r.bottom = r.top + height;
}

WindowId SimDesktop::WindowAt(Point screen) {
    for (WindowId w : stacking_) {
        const SimWindow& s = windows_.at(w);
        if (s.visible && !s.minimised && Holds(s.rect, screen)) {
            return w;
        }
    }
    return kDesktop;
}

std::optional<PageBounds> SimDesktop::PageArea(WindowId w) {
    const SimWindow* s = Find(w);
    return s ? s->pageArea : std::nullopt;
}

std::vector<Rect> SimDesktop::RectsAbove(WindowId w) {
    std::vector<Rect> rects;
    for (WindowId above : stacking_) {
        if (above == w) {
            return rects;
        }
        const SimWindow& s = windows_.at(above);
        if (s.visible && !s.minimised) {
            rects.push_back(s.rect);
        }
    }
    return {};  // not a window of this desktop
}

BrowserFamily SimDesktop::FamilyOf(const std::string& className) {
    return X11BrowserFamily(className);
}

Rect SimDesktop::ScreenRect() {
    // Right and bottom are exclusive here, while GrabScreen takes inclusive edges: a 1920 by 1080
    // screen ends at 1920, 1080 here and at 1919, 1079 there.
    return {0, 0, background_.Width(), background_.Height()};
}

bool SimDesktop::GrabScreen(const Rect& inclusive, Bitmap& out) {
    Bitmap screen = background_;
    // From the bottom up, so that higher windows paint over lower ones.
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
        const SimWindow& s = windows_.at(*it);
        if (!s.visible || s.minimised) {
            continue;
        }
        // Clipped to the screen: a window at left -50 starts at x 0 with cx 50, so its first 50
        // content columns are skipped.
        for (int32_t y = std::max(s.rect.top, 0); y < std::min(s.rect.bottom, screen.Height());
             ++y) {
            for (int32_t x = std::max(s.rect.left, 0); x < std::min(s.rect.right, screen.Width());
                 ++x) {
                const int32_t cx = x - s.rect.left;
                const int32_t cy = y - s.rect.top;
                const bool inContent = cx < s.content.Width() && cy < s.content.Height();
                screen.Set(x, y, inContent ? s.content.At(cx, cy) : s.fill);
            }
        }
    }
    out = screen.Crop(inclusive);
    return true;
}

void SimDesktop::Log(InputEvent e) {
    e.tick = tick_;
    events_.push_back(e);
    // The event is already in events_, and e is this call's own copy, so a callback may send more
    // input without upsetting it.
    if (onInput) {
        onInput(e);
    }
}

void SimDesktop::MoveCursor(Point screen) {
    cursor_ = screen;
    placed_ = screen;
    Log({InputKind::Move, screen});
}

void SimDesktop::SendButton(MouseButton button, bool down) {
    const int i = static_cast<int>(button);
    // Only a release that ends a sent press starts the delay; a repeated one leaves the time as it
    // was.
    if (sent_[i] && !down) {
        releasedAt_[i] = tick_;
    }
    sent_[i] = down;
    if (seesPointer_ && placed_) {
        cursor_ = *placed_;  // as X11 and Windows put it back for the button
    }
    Log({down ? InputKind::ButtonDown : InputKind::ButtonUp, cursor_, button});
}

void SimDesktop::SendKey(Key key, bool down) {
    Log({down ? InputKind::KeyDown : InputKind::KeyUp, cursor_, MouseButton::Left, key});
}

bool SimDesktop::IsButtonDown(MouseButton button) {
    const int i = static_cast<int>(button);
    // With a release at tick 1000 and a delay of 50, the button reads as down up to 1049 and as up
    // from 1050. The unsigned difference stays right when the tick wraps past zero.
    const bool releaseShown = tick_ - releasedAt_[i] >= releaseDelay_;
    return held_[i] || sent_[i] || !releaseShown;
}

}  // namespace ventrolo::platform::sim
