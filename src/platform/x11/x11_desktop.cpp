#include "platform/x11/x11_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>

#include "platform/browser_family.h"
#include "platform/x11/browser_page_area.h"
#include "platform/x11/x11_errors.h"
#include "platform/x11/x11_properties.h"
#include "platform/x11/x11_window_tree.h"

namespace ventrolo::platform::x11 {

namespace {

// Source indication 2: a request from a pager or similar tool acting for the user, which
// window managers obey instead of treating it as an application stealing focus.
constexpr long kSourcePager = 2;

template <typename Range, typename Value>
bool Contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

}  // namespace

X11Opening OpenX11Desktop(const std::string& displayName, CaptureMethod preferred) {
    X11Opening opening;
    opening.desktop = X11Desktop::Open(displayName, preferred, opening.outcome);
    return opening;
}

std::unique_ptr<X11Desktop> X11Desktop::Open(const std::string& displayName,
                                             CaptureMethod preferred, X11Outcome& outcome) {
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (display == nullptr) {
        outcome = X11Outcome::CannotConnect;
        return nullptr;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(display);
        outcome = X11Outcome::NoXTest;
        return nullptr;
    }
    outcome = X11Outcome::Opened;
    return std::unique_ptr<X11Desktop>(new X11Desktop(display, preferred));
}

X11Desktop::X11Desktop(Display* display, CaptureMethod preferred)
    : display_(display), root_(DefaultRootWindow(display)), atoms_(display), rawInput_(display) {
    WatchErrors(display_);
    grabber_ = std::make_unique<ScreenGrabber>(display_, preferred);
}

X11Desktop::~X11Desktop() {
    grabber_.reset();
    XCloseDisplay(display_);
    UnwatchErrors(display_);
}

bool X11Desktop::HasHintsManager() {
    const auto check = ReadLong(display_, root_, atoms_.netSupportingWmCheck, XA_WINDOW);
    if (!check || *check == None) {
        return false;
    }
    // A manager that exited leaves its root properties behind; its check window is gone.
    return ReadLong(display_, *check, atoms_.netSupportingWmCheck, XA_WINDOW) == check;
}

bool X11Desktop::ManagerSupports(Atom hint) {
    return Contains(ReadLongs(display_, root_, atoms_.netSupported, XA_ATOM), hint);
}

std::vector<WindowId> X11Desktop::TopLevelWindows() {
    if (!HasHintsManager() || !ManagerSupports(atoms_.netClientListStacking)) {
        return WindowsFromTree();
    }
    const auto bottomFirst = ReadLongs(display_, root_, atoms_.netClientListStacking, XA_WINDOW);
    return {bottomFirst.rbegin(), bottomFirst.rend()};
}

std::vector<WindowId> X11Desktop::WindowsFromTree() {
    const auto node = QueryTree(display_, root_);
    if (!node) {
        return {};
    }
    std::vector<WindowId> topFirst;
    for (auto it = node->children.rbegin(); it != node->children.rend(); ++it) {
        const Window client = ClientBelow(display_, *it, atoms_.wmState);
        // No manager at all: no window carries WM_STATE, and each child is a client.
        topFirst.push_back(client != None ? client : *it);
    }
    return topFirst;
}

std::optional<XWindowAttributes> X11Desktop::Attributes(WindowId w) {
    XWindowAttributes a{};
    if (w == kNoWindow || !XGetWindowAttributes(display_, w, &a)) {
        return std::nullopt;
    }
    return a;
}

bool X11Desktop::Exists(WindowId w) {
    return Attributes(w).has_value();
}

std::string X11Desktop::ClassName(WindowId w) {
    if (w == kNoWindow) {
        return {};
    }
    const auto hint = ReadClassHint(display_, w);
    return hint ? hint->className : std::string{};
}

std::string X11Desktop::Title(WindowId w) {
    if (w == kNoWindow) {
        return {};
    }
    if (auto name = ReadBytes(display_, w, atoms_.netWmName, atoms_.utf8String)) {
        return *name;
    }
    return ReadWmName(display_, w);
}

std::optional<Rect> X11Desktop::WindowRect(WindowId w) {
    const auto a = Attributes(w);
    int x = 0;
    int y = 0;
    Window child = None;
    if (!a || !XTranslateCoordinates(display_, w, root_, 0, 0, &x, &y, &child)) {
        return std::nullopt;
    }
    return Rect{x, y, x + a->width, y + a->height};
}

bool X11Desktop::IsVisible(WindowId w) {
    const auto a = Attributes(w);
    return a && a->map_state == IsViewable;
}

bool X11Desktop::IsMinimised(WindowId w) {
    if (w == kNoWindow) {
        return false;
    }
    if (Contains(ReadLongs(display_, w, atoms_.netWmState, XA_ATOM), atoms_.netWmStateHidden)) {
        return true;
    }
    const auto state = ReadLong(display_, w, atoms_.wmState, atoms_.wmState);
    return state == static_cast<unsigned long>(IconicState);
}

bool X11Desktop::IsMaximised(WindowId w) {
    if (w == kNoWindow) {
        return false;
    }
    // Maximised in either direction holds that one; window managers tile by these states too.
    for (const unsigned long state : ReadLongs(display_, w, atoms_.netWmState, XA_ATOM)) {
        if (state == atoms_.netWmStateMaximizedVert || state == atoms_.netWmStateMaximizedHorz ||
            state == atoms_.netWmStateFullscreen) {
            return true;
        }
    }
    return false;
}

bool X11Desktop::IsOrdinary(WindowId w) {
    if (w == root_) {
        return false;
    }
    const auto a = Attributes(w);
    // Override-redirect windows are menus, tooltips and the like by definition.
    if (!a || a->override_redirect) {
        return false;
    }
    // The types are listed in order of preference; the first known one counts.
    for (const unsigned long type : ReadLongs(display_, w, atoms_.netWmWindowType, XA_ATOM)) {
        if (Contains(atoms_.knownWindowTypes, type)) {
            return type == atoms_.netWmWindowTypeNormal || type == atoms_.netWmWindowTypeDialog;
        }
    }
    return true;
}

WindowId X11Desktop::Owner(WindowId w) {
    Window owner = None;
    if (w == kNoWindow || !XGetTransientForHint(display_, w, &owner) || owner == root_) {
        return kNoWindow;
    }
    return owner;
}

WindowId X11Desktop::ForegroundWindow() {
    if (HasHintsManager()) {
        if (const auto active = ReadLong(display_, root_, atoms_.netActiveWindow, XA_WINDOW)) {
            return *active;
        }
    }
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return focus == PointerRoot ? kNoWindow : TopLevelAncestor(display_, focus);
}

void X11Desktop::SendToManager(WindowId w, Atom message, const long (&data)[5]) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = message;
    event.xclient.format = 32;
    std::ranges::copy(data, event.xclient.data.l);
    XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

bool X11Desktop::Activate(WindowId w) {
    if (w == kNoWindow || w == root_) {
        return true;
    }
    if (HasHintsManager() && ManagerSupports(atoms_.netActiveWindow)) {
        SendToManager(w, atoms_.netActiveWindow, {kSourcePager, CurrentTime, 0, 0, 0});
        XRaiseWindow(display_, w);
    } else {
        XRaiseWindow(display_, w);
        XSetInputFocus(display_, w, RevertToParent, CurrentTime);
    }
    XFlush(display_);
    return true;
}

void X11Desktop::Resize(WindowId w, int32_t width, int32_t height) {
    if (w == kNoWindow || w == root_ || width <= 0 || height <= 0) {
        return;
    }
    if (HasHintsManager() && ManagerSupports(atoms_.netMoveResizeWindow)) {
        // Gravity 0 keeps the window's own; bits 10 and 11 say that only width and height
        // are given.
        const long flags = (1L << 10) | (1L << 11) | (kSourcePager << 12);
        SendToManager(w, atoms_.netMoveResizeWindow, {flags, 0, 0, width, height});
    } else {
        XResizeWindow(display_, w, static_cast<unsigned>(width), static_cast<unsigned>(height));
    }
    XFlush(display_);
}

WindowId X11Desktop::WindowAt(Point screen) {
    for (const WindowId w : TopLevelWindows()) {
        if (!IsVisible(w) || IsMinimised(w)) {
            continue;
        }
        const auto rect = WindowRect(w);
        if (rect && Holds(*rect, screen)) {
            return w;
        }
    }
    return root_;
}

std::optional<PageBounds> X11Desktop::PageArea(WindowId w) {
    if (w == kNoWindow) {
        return std::nullopt;
    }
    const auto hint = ReadClassHint(display_, w);
    const auto client = WindowRect(w);
    if (!hint || !client) {
        return std::nullopt;
    }
    BrowserWindow window{hint->instance, hint->className, X11BrowserFamily(hint->className),
                         *client};
    const auto frame = ReadLongs(display_, w, atoms_.gtkFrameExtents, XA_CARDINAL);
    if (frame.size() == 4) {
        window.frameLeft = static_cast<int32_t>(frame[0]);
        window.frameRight = static_cast<int32_t>(frame[1]);
        window.frameTop = static_cast<int32_t>(frame[2]);
        window.frameBottom = static_cast<int32_t>(frame[3]);
    }
    return BrowserPageArea(window);
}

std::vector<Rect> X11Desktop::RectsAbove(WindowId w) {
    // The root's children in stacking order hold the managers' frames and every
    // override-redirect pop-up, which the managers' lists leave out.
    const Window frame = TopLevelAncestor(display_, w);
    const auto root = QueryTree(display_, root_);
    if (frame == None || !root) {
        return {};
    }
    auto above = std::ranges::find(root->children, frame);
    if (above == root->children.end()) {
        return {};
    }
    std::vector<Rect> rects;
    for (++above; above != root->children.end(); ++above) {
        const auto a = Attributes(*above);
        if (!a || a->map_state != IsViewable || a->c_class != InputOutput) {
            continue;
        }
        const int32_t border = 2 * a->border_width;
        rects.push_back({a->x, a->y, a->x + a->width + border, a->y + a->height + border});
    }
    return rects;
}

BrowserFamily X11Desktop::FamilyOf(const std::string& className) {
    return X11BrowserFamily(className);
}

Rect X11Desktop::ScreenRect() {
    return grabber_->ScreenRect();
}

bool X11Desktop::GrabScreen(const Rect& inclusive, Bitmap& out) {
    return grabber_->Grab(inclusive, out);
}

}  // namespace ventrolo::platform::x11
