#include "platform/win32/win32_desktop.h"

#include "platform/browser_family.h"
#include "platform/win32/win32_child_window.h"
#include "platform/win32/win32_text.h"

namespace ventrolo::platform::win32 {

namespace {

BOOL CALLBACK Collect(HWND w, LPARAM list) {
    reinterpret_cast<std::vector<WindowId>*>(list)->push_back(ToId(w));
    return TRUE;
}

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

}  // namespace

std::vector<WindowId> Win32Desktop::TopLevelWindows() {
    std::vector<WindowId> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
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
    return IsWindowVisible(ToHwnd(w));
}

bool Win32Desktop::IsMinimised(WindowId w) {
    return IsIconic(ToHwnd(w));
}

bool Win32Desktop::IsOrdinary(WindowId w) {
    // Tool windows (floating palettes, tooltips) never hold a page. A window that has gone
    // reads as style 0, so whether it exists is asked first.
    return Exists(w) && (GetWindowLongPtrW(ToHwnd(w), GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0;
}

WindowId Win32Desktop::Owner(WindowId w) {
    // The parent of a child window, the owner of an owned top-level one.
    return ToId(GetParent(ToHwnd(w)));
}

WindowId Win32Desktop::ForegroundWindow() {
    return ToId(GetForegroundWindow());
}

void Win32Desktop::Activate(WindowId w) {
    if (!Exists(w)) {
        return;
    }
    SetForegroundWindow(ToHwnd(w));
    // Not every window manager stacks the foreground window on top (Wine's does not).
    SetWindowPos(ToHwnd(w), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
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
            // Chromium draws its page in a child window of its own, and nothing else there.
            const HWND page = FindChildWindowByClass(window, kPageChildClass);
            const auto r = page ? RectOf(page) : std::nullopt;
            if (!r || r->right <= r->left || r->bottom <= r->top) {
                return std::nullopt;
            }
            return PageBounds{*r, true};
        }
        case BrowserFamily::Mozilla: {
            // The page fills the client area below the tabs and bars.
            RECT client{};
            POINT corner{0, 0};
            if (!GetClientRect(window, &client) || !ClientToScreen(window, &corner) ||
                client.right <= 0 || client.bottom <= 0) {
                return std::nullopt;
            }
            return PageBounds{
                {corner.x, corner.y, corner.x + client.right, corner.y + client.bottom}, false};
        }
        default:
            return std::nullopt;
    }
}

std::vector<Rect> Win32Desktop::RectsAbove(WindowId w) {
    std::vector<Rect> above;
    // Menus and pop-ups are top-level windows here, so the windows before this one in the
    // stacking order are everything that may cover it.
    for (HWND up = GetWindow(ToHwnd(w), GW_HWNDPREV); up; up = GetWindow(up, GW_HWNDPREV)) {
        if (!IsWindowVisible(up) || IsIconic(up)) {
            continue;
        }
        if (const auto r = RectOf(up); r && r->right > r->left && r->bottom > r->top) {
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
