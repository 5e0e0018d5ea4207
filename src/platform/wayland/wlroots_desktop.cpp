#include "platform/wayland/wlroots_desktop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/browser_family.h"
#include "platform/clock.h"

namespace ventrolo::platform::wayland {

namespace {

// A reading of the game asks a few dozen questions about windows within a millisecond or
// two; asking sway for its tree once for all of them keeps a reading cheap, and a tree a
// few milliseconds old is as good as X11's answers are between two requests.
constexpr uint32_t kTreeLifetimeMs = 5;

bool Contains(const Rect& r, Point p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

WlrootsDesktop::WlrootsDesktop(std::unique_ptr<WaylandConnection> connection,
                               std::unique_ptr<SwayIpc> ipc)
    : connection_(std::move(connection)),
      ipc_(std::move(ipc)),
      grab_(*connection_),
      input_(*connection_) {
    // Wayland tells no client where the pointer is. Until we first move it, the screen's
    // far corner: a click puts the pointer back there, off the game, not over it.
    const Rect screen = ScreenRect();
    cursor_ = {screen.right - 1, screen.bottom - 1};
}

WlrootsDesktop::~WlrootsDesktop() = default;

const SwayDesktop& WlrootsDesktop::Tree() {
    const uint32_t now = MonotonicTickCount();
    if (!treeValid_ || now - treeTick_ > kTreeLifetimeMs) {
        RefreshOutputs();
        const auto json = ipc_->Tree();
        tree_ = json ? ParseSwayTree(*json) : SwayDesktop{};
        tree_.screen = scale_.ToScreen(tree_.screen);
        for (auto& w : tree_.windows) {
            w.content = scale_.ToScreen(w.content);
            w.outer = scale_.ToScreen(w.outer);
        }
        treeValid_ = true;
        treeTick_ = now;
    }
    return tree_;
}

void WlrootsDesktop::RefreshOutputs() {
    const auto outputs = ipc_->Outputs();
    outputs_ = outputs ? ParseSwayOutputs(*outputs) : std::vector<SwayOutput>{};
    const ScreenScale scale(outputs_);
    if (scale.Factor() != scale_.Factor()) {
        // The tree was put in screen pixels of the old scale.
        Forget();
    }
    scale_ = scale;
}

const SwayWindow* WlrootsDesktop::Find(WindowId w) {
    if (w == kNoWindow) {
        return nullptr;
    }
    const auto& windows = Tree().windows;
    const auto it = std::ranges::find(windows, w, &SwayWindow::id);
    return it == windows.end() ? nullptr : &*it;
}

std::vector<WindowId> WlrootsDesktop::TopLevelWindows() {
    Forget();
    std::vector<WindowId> ids;
    for (const auto& w : Tree().windows) {
        ids.push_back(w.id);
    }
    return ids;
}

WindowId WlrootsDesktop::DesktopWindow() {
    return Tree().root;
}

bool WlrootsDesktop::Exists(WindowId w) {
    return Find(w) != nullptr || (w != kNoWindow && w == Tree().root);
}

std::string WlrootsDesktop::ClassName(WindowId w) {
    const SwayWindow* window = Find(w);
    return window ? window->className : std::string();
}

std::string WlrootsDesktop::Title(WindowId w) {
    const SwayWindow* window = Find(w);
    return window ? window->title : std::string();
}

std::optional<Rect> WlrootsDesktop::WindowRect(WindowId w) {
    if (w != kNoWindow && w == Tree().root) {
        return ScreenRect();
    }
    const SwayWindow* window = Find(w);
    return window ? std::optional<Rect>(window->content) : std::nullopt;
}

bool WlrootsDesktop::IsVisible(WindowId w) {
    const SwayWindow* window = Find(w);
    return window && window->visible;
}

bool WlrootsDesktop::IsMinimised(WindowId w) {
    const SwayWindow* window = Find(w);
    return window && window->minimised;
}

bool WlrootsDesktop::IsOrdinary(WindowId w) {
    // Panels, docks and notifications are layer surfaces, which sway's tree never lists.
    return Find(w) != nullptr;
}

WindowId WlrootsDesktop::Owner(WindowId) {
    // Dialogs are toplevels of their own in sway's tree, with no owner named.
    return kNoWindow;
}

WindowId WlrootsDesktop::ForegroundWindow() {
    for (const auto& w : Tree().windows) {
        if (w.focused) {
            return w.id;
        }
    }
    return kNoWindow;
}

void WlrootsDesktop::Activate(WindowId w) {
    if (Find(w)) {
        ipc_->Command("[con_id=" + std::to_string(w) + "] focus");
        Forget();
    }
}

void WlrootsDesktop::Resize(WindowId w, int32_t width, int32_t height) {
    const SwayWindow* window = Find(w);
    if (!window || width <= 0 || height <= 0) {
        return;
    }
    // sway sizes the container, borders and title bar included, in logical pixels, and
    // keeps a floating window's centre where it was: its corner is put back in the same
    // command (after a comma, on the same window), so no look sees it elsewhere.
    const int32_t extraWidth =
        (window->outer.right - window->outer.left) - (window->content.right - window->content.left);
    const int32_t extraHeight =
        (window->outer.bottom - window->outer.top) - (window->content.bottom - window->content.top);
    std::string command = "[con_id=" + std::to_string(w) + "] resize set width " +
                          std::to_string(scale_.ToLogical(width + extraWidth)) + " px height " +
                          std::to_string(scale_.ToLogical(height + extraHeight)) + " px";
    if (window->floating) {
        command += ", move absolute position " +
                   std::to_string(scale_.ToLogical(window->outer.left)) + " px " +
                   std::to_string(scale_.ToLogical(window->outer.top)) + " px";
    }
    ipc_->Command(command);
    Forget();
}

WindowId WlrootsDesktop::WindowAt(Point screen) {
    for (const auto& w : Tree().windows) {
        if (w.visible && Contains(w.outer, screen)) {
            return w.id;
        }
    }
    return kNoWindow;
}

std::optional<PageBounds> WlrootsDesktop::PageArea(WindowId w) {
    const SwayWindow* window = Find(w);
    if (!window || FamilyOf(window->className) == BrowserFamily::None ||
        window->content.right <= window->content.left ||
        window->content.bottom <= window->content.top) {
        return std::nullopt;
    }
    // sway draws the frame, so the client's surface holds nothing but the browser.
    const bool pageOnly =
        FamilyOf(window->className) == BrowserFamily::Chromium &&
        (window->xwayland ? IsChromiumAppWindow(window->instance, window->className)
                          : IsChromiumAppId(window->className));
    return PageBounds{window->content, pageOnly};
}

std::vector<Rect> WlrootsDesktop::RectsAbove(WindowId w) {
    std::vector<Rect> above;
    for (const auto& window : Tree().windows) {
        if (window.id == w) {
            return above;
        }
        if (window.visible) {
            above.push_back(window.outer);
        }
    }
    return {};
}

BrowserFamily WlrootsDesktop::FamilyOf(const std::string& className) {
    const BrowserFamily x11 = X11BrowserFamily(className);
    return x11 != BrowserFamily::None ? x11 : WaylandBrowserFamily(className);
}

Rect WlrootsDesktop::ScreenRect() {
    // Sway's layout box, as the virtual pointer's absolute moves span it.
    return Tree().screen;
}

bool WlrootsDesktop::GrabScreen(const Rect& inclusive, Bitmap& out) {
    // Outputs moved, added or removed since the last copy are known before they are placed.
    connection_->DispatchPending();
    // The window tree is not needed for a copy: one question to sway, not two.
    RefreshOutputs();
    const Rect wanted{inclusive.left, inclusive.top, inclusive.right + 1, inclusive.bottom + 1};
    std::vector<OutputOnScreen> onScreen;
    for (const SwayOutput& o : outputs_) {
        const Rect place = scale_.ToScreen(o.logical);
        // sway announces an output's place in the layout as its position.
        const auto& outputs = connection_->Outputs();
        const auto wl =
            std::ranges::find(outputs, Point{o.logical.left, o.logical.top}, &Output::position);
        if (wl == outputs.end() || o.turned) {
            // Pixels we cannot place: a copy that needs them is no copy.
            if (Overlap(place, wanted)) {
                return false;
            }
            continue;
        }
        onScreen.push_back({wl->name, place});
    }
    return grab_.Grab(inclusive, onScreen, out);
}

void WlrootsDesktop::MoveCursor(Point screen) {
    const Rect layout = ScreenRect();
    if (layout.right <= layout.left || layout.bottom <= layout.top) {
        pointerPlaced_ = false;
        return;
    }
    cursor_ = {std::clamp(screen.x, layout.left, layout.right - 1),
               std::clamp(screen.y, layout.top, layout.bottom - 1)};
    pointerPlaced_ = input_.MoveTo(cursor_, layout);
}

void WlrootsDesktop::SendButton(MouseButton button, bool down) {
    // A press where the move before it never reached the compositor would land wherever
    // the pointer was. A release goes only after a press of ours.
    if (down ? !pointerPlaced_ : !pressed_) {
        return;
    }
    pressed_ = down;
    input_.SendButton(button, down);
}

void WlrootsDesktop::SendKey(Key key, bool down) {
    input_.SendKey(key, down);
}

uint32_t WlrootsDesktop::TickCount() {
    return MonotonicTickCount();
}

void WlrootsDesktop::Sleep(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace ventrolo::platform::wayland
