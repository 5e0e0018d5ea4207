#include "platform/win32/win32_desktop.h"

#include <dwmapi.h>

#include "platform/browser_family.h"
#include "platform/win32/win32_child_window.h"
#include "platform/win32/win32_text.h"

namespace ventrolo::platform::win32 {

namespace {

// More top-level windows than any desktop holds: a walk of the stacking order that reaches
// it has met a window closed under it and is going round in circles.
constexpr int kStackingWalkLimit = 1 << 16;

// The questions below ask the window itself, and fail or answer "none" for a window that has
// gone: under Wine an IsWindow first would be one more round trip to the server each.
std::optional<Rect> RectOf(HWND w) {
    RECT r{};
    if (!GetWindowRect(w, &r)) {
        return std::nullopt;
    }
    return ToRect(r);
}

constexpr std::string_view kPageChildClass = "Chrome_RenderWidgetHostHWND";

// Hidden by the desktop window manager while "visible": on another virtual desktop, a
// suspended store app, the text-input host at rest. A failed question (no DWM, Wine) means
// not cloaked.
bool IsCloaked(HWND w) {
    DWORD cloaked = 0;
    return SUCCEEDED(DwmGetWindowAttribute(w, DWMWA_CLOAKED, &cloaked, sizeof cloaked)) &&
           cloaked != 0;
}

// A layered window that lets the mouse through (an overlay drawn over everything): clicks
// and WindowFromPoint pass it to the window below.
bool IsClickThrough(HWND w) {
    constexpr LONG_PTR kBoth = WS_EX_LAYERED | WS_EX_TRANSPARENT;
    return (GetWindowLongPtrW(w, GWL_EXSTYLE) & kBoth) == kBoth;
}

// Shown on the screen and in the way of the mouse: visible, not minimised, not cloaked,
// not click-through.
bool IsReallyShown(HWND w) {
    return IsWindowVisible(w) && !IsIconic(w) && !IsCloaked(w) && !IsClickThrough(w);
}

// What the window covers: its frame as drawn, without the invisible resize borders that
// GetWindowRect includes since Windows Vista. DWM gives those bounds in physical pixels, not
// scaled for a program unaware of the display scale as GetWindowRect is: they count only
// when they lie inside the window's rectangle, which scaled ones never do.
std::optional<Rect> DrawnRectOf(HWND w) {
    const auto window = RectOf(w);
    RECT drawn{};
    if (window &&
        SUCCEEDED(DwmGetWindowAttribute(w, DWMWA_EXTENDED_FRAME_BOUNDS, &drawn, sizeof drawn)) &&
        drawn.left >= window->left && drawn.top >= window->top && drawn.right <= window->right &&
        drawn.bottom <= window->bottom) {
        return ToRect(drawn);
    }
    return window;
}

// Chromium's page widgets in the window that show, in child order: there is one for each
// page on view (split view), docked developer tools and side panels, and a hidden one for
// each tab in the background.
std::vector<Rect> ShownPageWidgets(HWND window) {
    std::vector<Rect> shown;
    for (const HWND child : ChildWindowsByClass(window, kPageChildClass)) {
        const auto r = IsWindowVisible(child) ? RectOf(child) : std::nullopt;
        if (r && r->right > r->left && r->bottom > r->top) {
            shown.push_back(*r);
        }
    }
    return shown;
}

// The client area on the screen; the page fills it below the browser's tabs and bars.
std::optional<Rect> ClientAreaOf(HWND window) {
    RECT client{};
    POINT corner{0, 0};
    if (!GetClientRect(window, &client) || !ClientToScreen(window, &corner) || client.right <= 0 ||
        client.bottom <= 0) {
        return std::nullopt;
    }
    return Rect{corner.x, corner.y, corner.x + client.right, corner.y + client.bottom};
}

// Each edge on an edge or the middle line of the work area of the window's monitor (a pixel
// off where the area's size is odd): a window snapped to a half or a quarter of the screen,
// where the system cannot say it is arranged. One the user placed there by hand counts too.
bool FillsHalfOrQuarter(HWND w) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    const auto drawn = DrawnRectOf(w);
    if (!drawn || !GetMonitorInfoW(MonitorFromWindow(w, MONITOR_DEFAULTTONULL), &monitor)) {
        return false;
    }
    const Rect area = ToRect(monitor.rcWork);
    const auto onLine = [](int32_t edge, int32_t low, int32_t high) {
        const int32_t middle = low + (high - low) / 2;
        return edge == low || edge == high || (edge >= middle && edge <= middle + 1);
    };
    return onLine(drawn->left, area.left, area.right) &&
           onLine(drawn->right, area.left, area.right) &&
           onLine(drawn->top, area.top, area.bottom) &&
           onLine(drawn->bottom, area.top, area.bottom) && drawn->left < drawn->right &&
           drawn->top < drawn->bottom;
}

// Snapped by the window manager to any of its layouts (thirds too). Windows 10 from version
// 1903 tells it, by name only (no header declares it); before that, and under Wine, the
// work-area rule above stands in.
bool IsArranged(HWND w) {
    using IsWindowArrangedCall = BOOL(WINAPI*)(HWND);
    static const auto call = reinterpret_cast<IsWindowArrangedCall>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "IsWindowArranged")));
    return call && call(w);
}

}  // namespace

std::vector<WindowId> Win32Desktop::TopLevelWindows() {
    // The stacking order itself, topmost first; EnumWindows does not promise an order.
    std::vector<WindowId> windows;
    HWND w = GetTopWindow(nullptr);
    for (int n = 0; w && n < kStackingWalkLimit; ++n, w = GetWindow(w, GW_HWNDNEXT)) {
        windows.push_back(ToId(w));
    }
    return windows;
}

WindowId Win32Desktop::DesktopWindow() {
    return ToId(GetDesktopWindow());
}

bool Win32Desktop::Exists(WindowId w) {
    return w != kNoWindow && IsWindow(ToHwnd(w));
}

std::string Win32Desktop::ClassName(WindowId w) {
    return ClassNameOf(ToHwnd(w));
}

std::string Win32Desktop::Title(WindowId w) {
    return TitleOf(ToHwnd(w));
}

std::optional<Rect> Win32Desktop::WindowRect(WindowId w) {
    return w == kNoWindow ? std::nullopt : RectOf(ToHwnd(w));
}

bool Win32Desktop::IsVisible(WindowId w) {
    // A cloaked window is visible to IsWindowVisible but not on the screen.
    return IsWindowVisible(ToHwnd(w)) && !IsCloaked(ToHwnd(w));
}

bool Win32Desktop::IsMinimised(WindowId w) {
    return IsIconic(ToHwnd(w));
}

bool Win32Desktop::IsMaximised(WindowId w) {
    const HWND window = ToHwnd(w);
    return IsWindow(window) &&
           (IsZoomed(window) || IsArranged(window) || FillsHalfOrQuarter(window));
}

bool Win32Desktop::IsOrdinary(WindowId w) {
    // Tool windows (floating palettes, tooltips) and click-through overlays never hold a
    // page. A window that has gone reads as style 0, so whether it exists is asked first.
    return Exists(w) && (GetWindowLongPtrW(ToHwnd(w), GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0 &&
           !IsClickThrough(ToHwnd(w));
}

WindowId Win32Desktop::Owner(WindowId w) {
    // The parent of a child window, the owner of an owned top-level one.
    return ToId(GetParent(ToHwnd(w)));
}

WindowId Win32Desktop::ForegroundWindow() {
    return ToId(GetForegroundWindow());
}

bool Win32Desktop::Activate(WindowId w) {
    const HWND window = ToHwnd(w);
    if (!SetForegroundWindow(window)) {
        // Windows keeps a background program from the foreground once the user works in
        // another one; raising the browser anyway would put it over the user's work.
        return !IsWindow(window);
    }
    // Not every window manager stacks the foreground window on top (Wine's does not). Not
    // waiting for the browser's thread to answer.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
    return true;
}

void Win32Desktop::Resize(WindowId w, int32_t width, int32_t height) {
    if (Exists(w)) {
        SetWindowPos(ToHwnd(w), nullptr, 0, 0, width, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER);
    }
}

WindowId Win32Desktop::WindowAt(Point screen) {
    const HWND hit = WindowFromPoint({screen.x, screen.y});
    return hit ? ToId(GetAncestor(hit, GA_ROOT)) : kNoWindow;
}

std::optional<PageBounds> Win32Desktop::PageArea(WindowId w) {
    const HWND window = ToHwnd(w);
    switch (WindowsBrowserFamily(ClassNameOf(window))) {
        case BrowserFamily::Chromium: {
            // Chromium draws a page in a child window of its own, and nothing else there.
            const auto shown = ShownPageWidgets(window);
            if (shown.empty()) {
                return std::nullopt;
            }
            return PageBounds{shown.front(), true};
        }
        case BrowserFamily::Mozilla: {
            const auto client = ClientAreaOf(window);
            return client ? std::optional(PageBounds{*client, false}) : std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

std::optional<PageBounds> Win32Desktop::PageAreaHolding(WindowId w, Point seen) {
    const HWND window = ToHwnd(w);
    if (WindowsBrowserFamily(ClassNameOf(window)) != BrowserFamily::Chromium) {
        return Desktop::PageAreaHolding(w, seen);
    }
    for (const Rect& widget : ShownPageWidgets(window)) {
        if (Holds(widget, seen)) {
            return PageBounds{widget, true};
        }
    }
    // A page in no widget of Chromium's (a program that embeds it otherwise) is found in the
    // client area, as in Firefox; what lies beside it there is not known, so no window size
    // gives it the game's size.
    const auto client = ClientAreaOf(window);
    if (!client || !Holds(*client, seen)) {
        return std::nullopt;
    }
    return PageBounds{*client, false, false};
}

std::vector<Rect> Win32Desktop::RectsAbove(WindowId w) {
    std::vector<Rect> above;
    // Menus and pop-ups are top-level windows here, so the windows before this one in the
    // stacking order are everything that may cover it. A click-through overlay is not in the
    // way: the mouse reaches the game through it.
    HWND up = GetWindow(ToHwnd(w), GW_HWNDPREV);
    for (int n = 0; up && n < kStackingWalkLimit; ++n, up = GetWindow(up, GW_HWNDPREV)) {
        if (!IsReallyShown(up)) {
            continue;
        }
        if (const auto r = DrawnRectOf(up); r && r->right > r->left && r->bottom > r->top) {
            above.push_back(*r);
        }
    }
    return above;
}

BrowserFamily Win32Desktop::FamilyOf(const std::string& className) {
    return WindowsBrowserFamily(className);
}

Rect Win32Desktop::ScreenRect() {
    return VirtualScreen();
}

bool Win32Desktop::GrabScreen(const Rect& inclusive, Bitmap& out) {
    return grabber_.Grab(inclusive, out);
}

uint32_t Win32Desktop::TickCount() {
    return GetTickCount();
}

void Win32Desktop::Sleep(uint32_t ms) {
    ::Sleep(ms);
}

}  // namespace ventrolo::platform::win32
