#include "platform/wayland/wlroots_desktop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/browser_family.h"
#include "platform/clock.h"

namespace ventrolo::platform::wayland {

namespace {

// A reading of the game asks a few dozen questions about windows within a millisecond or
// two; asking for the windows once for all of them keeps a reading cheap, and a tree a
// few milliseconds old is as good as X11's answers are between two requests.
constexpr uint32_t kTreeLifetimeMs = 5;

}  // namespace

WlrootsDesktop::WlrootsDesktop(std::unique_ptr<WaylandConnection> connection,
                               std::unique_ptr<WindowSource> source)
    : connection_(std::move(connection)),
      source_(std::move(source)),
      grab_(*connection_),
      input_(*connection_) {
    // Wayland tells no client where the pointer is. Until we first move it, the screen's
    // far corner: a click puts the pointer back there, off the game, not over it.
    const Rect screen = ScreenRect();
    cursor_ = {screen.right - 1, screen.bottom - 1};
}

WlrootsDesktop::~WlrootsDesktop() = default;

const WindowList& WlrootsDesktop::Tree() {
    const uint32_t now = MonotonicTickCount();
    if (!treeValid_ || now - treeTick_ > kTreeLifetimeMs) {
        RefreshOutputs();
        tree_ = source_->Windows();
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
    outputs_ = source_->Outputs();
    const ScreenScale scale(outputs_);
    if (scale.Factor() != scale_.Factor()) {
        // The tree was put in screen pixels of the old scale.
        Forget();
    }
    scale_ = scale;
}

const ListedWindow* WlrootsDesktop::Find(WindowId w) {
    return FindWindow(Tree(), w);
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
    const ListedWindow* window = Find(w);
    return window ? window->className : std::string();
}

std::string WlrootsDesktop::Title(WindowId w) {
    const ListedWindow* window = Find(w);
    return window ? window->title : std::string();
}

std::optional<Rect> WlrootsDesktop::WindowRect(WindowId w) {
    if (w != kNoWindow && w == Tree().root) {
        return ScreenRect();
    }
    const ListedWindow* window = Find(w);
    return window ? std::optional<Rect>(window->content) : std::nullopt;
}

bool WlrootsDesktop::IsVisible(WindowId w) {
    const ListedWindow* window = Find(w);
    return window && window->visible;
}

bool WlrootsDesktop::IsMinimised(WindowId w) {
    const ListedWindow* window = Find(w);
    return window && window->minimised;
}

bool WlrootsDesktop::IsMaximised(WindowId w) {
    // Of the states that hold a size, the window sources tell full screen only.
    const ListedWindow* window = Find(w);
    return window && window->fullscreen;
}

bool WlrootsDesktop::IsOrdinary(WindowId w) {
    // Panels, docks and notifications are layer surfaces, which no window source lists.
    return Find(w) != nullptr;
}

WindowId WlrootsDesktop::Owner(WindowId) {
    // Dialogs are toplevels of their own, with no owner named (the foreign-toplevel
    // protocol's parent is no stacking either).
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

bool WlrootsDesktop::Activate(WindowId w) {
    if (Find(w)) {
        source_->Activate(w);
        Forget();
    }
    return true;
}

void WlrootsDesktop::Resize(WindowId w, int32_t width, int32_t height) {
    const ListedWindow* window = Find(w);
    if (!window || width <= 0 || height <= 0) {
        return;
    }
    source_->Resize(*window, width, height, scale_);
    Forget();
}

WindowId WlrootsDesktop::WindowAt(Point screen) {
    return wayland::WindowAt(Tree(), screen);
}

std::optional<PageBounds> WlrootsDesktop::PageArea(WindowId w) {
    const ListedWindow* window = Find(w);
    if (!window || FamilyOf(window->className) == BrowserFamily::None ||
        window->content.right <= window->content.left ||
        window->content.bottom <= window->content.top) {
        return std::nullopt;
    }
    // sway draws the frame, so the client's surface holds nothing but the browser. Without
    // places the area is the whole screen, and the page is found in it.
    const bool pageOnly =
        Tree().placesKnown && FamilyOf(window->className) == BrowserFamily::Chromium &&
        (window->xwayland ? IsChromiumAppWindow(window->instance, window->className)
                          : IsChromiumAppId(window->className));
    return PageBounds{window->content, pageOnly};
}

std::vector<Rect> WlrootsDesktop::RectsAbove(WindowId w) {
    return wayland::RectsAbove(Tree(), w);
}

BrowserFamily WlrootsDesktop::FamilyOf(const std::string& className) {
    const BrowserFamily x11 = X11BrowserFamily(className);
    return x11 != BrowserFamily::None ? x11 : WaylandBrowserFamily(className);
}

Rect WlrootsDesktop::ScreenRect() {
    // The layout box, as the virtual pointer's absolute moves span it.
    return Tree().screen;
}

bool WlrootsDesktop::GrabScreen(const Rect& inclusive, Bitmap& out) {
    // Outputs moved, added or removed since the last copy are known before they are placed.
    connection_->DispatchPending();
    // The window list is not needed for a copy: one question to the source, not two.
    RefreshOutputs();
    const Rect wanted{inclusive.left, inclusive.top, inclusive.right + 1, inclusive.bottom + 1};
    std::vector<OutputOnScreen> onScreen;
    for (const LayoutOutput& o : outputs_) {
        const Rect place = scale_.ToScreen(o.logical);
        // An output announces its place in the layout as its position.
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
