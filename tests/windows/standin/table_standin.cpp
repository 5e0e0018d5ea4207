// A Win32 stand-in for the practice table's page in a browser, for the tests that run under
// Wine, where there is no browser: a top-level window with the class Chromium's windows have,
// its page area a child window with the class of Chromium's page widget, showing the table's
// frames pixel for pixel and playing its game with the table's truth in the title.
//
//   table-standin.exe <frames-dir> [--page WxH] [--at X,Y] [--overlay N] [--bar H]
//                     [--devtools W]
//
// --devtools docks a developer tools pane W pixels wide right of the page, a page widget of
// its own, first in child order.

#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "standin/standin_frames.h"
#include "standin/standin_game.h"

namespace {

using ventrolo::standin::Frames;
using ventrolo::standin::kPageHeight;
using ventrolo::standin::kPageWidth;
using ventrolo::standin::StandinGame;

constexpr wchar_t kTopClass[] = L"Chrome_WidgetWin_1";
constexpr wchar_t kPageClass[] = L"Chrome_RenderWidgetHostHWND";
constexpr DWORD kTopStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// The table's page background around its canvas, and a browser toolbar's grey.
constexpr COLORREF kBeyondPage = RGB(0x1f, 0x22, 0x2b);
constexpr COLORREF kBarGrey = RGB(0xde, 0xe1, 0xe6);

struct Options {
    std::string frames;
    int page_width = kPageWidth;
    int page_height = kPageHeight;
    int x = 0;
    int y = 0;
    int overlay_every = 0;
    int bar = 0;
    int devtools = 0;
};

struct App {
    Options options;
    Frames frames;
    std::unique_ptr<StandinGame> game;
    HWND top = nullptr;
    HWND page = nullptr;
    HWND devtools = nullptr;
    HDC memory_dc = nullptr;
    HBITMAP dib = nullptr;
    HGDIOBJ old_bitmap = nullptr;
    uint32_t* bits = nullptr;
    HBRUSH beyond = nullptr;
};

App app;

bool ParseInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc{} && r.ptr == end;
}

bool ParsePair(std::string_view text, char separator, int& a, int& b) {
    const size_t at = text.find(separator);
    return at != std::string_view::npos && ParseInt(text.substr(0, at), a) &&
           ParseInt(text.substr(at + 1), b);
}

bool ParseArguments(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!arg.starts_with("--")) {
            if (!o.frames.empty()) {
                error = "more than one frames folder";
                return false;
            }
            o.frames = arg;
            continue;
        }
        if (i + 1 >= argc) {
            error = std::string(arg) + " needs a value";
            return false;
        }
        const std::string_view value = argv[++i];
        bool ok = false;
        if (arg == "--page") {
            ok = ParsePair(value, 'x', o.page_width, o.page_height) && o.page_width > 0 &&
                 o.page_height > 0;
        } else if (arg == "--at") {
            ok = ParsePair(value, ',', o.x, o.y);
        } else if (arg == "--overlay") {
            ok = ParseInt(value, o.overlay_every) && o.overlay_every >= 0;
        } else if (arg == "--bar") {
            ok = ParseInt(value, o.bar) && o.bar >= 0;
        } else if (arg == "--devtools") {
            ok = ParseInt(value, o.devtools) && o.devtools >= 0;
        } else {
            error = "unknown option " + std::string(arg);
            return false;
        }
        if (!ok) {
            error = "bad value for " + std::string(arg) + ": " + std::string(value);
            return false;
        }
    }
    if (o.frames.empty()) {
        error = "no frames folder";
        return false;
    }
    return true;
}

void UpdateTitle() {
    RECT client{};
    GetClientRect(app.page, &client);
    const std::string title = app.game->Title(client.right, client.bottom);
    SetWindowTextW(app.top, std::wstring(title.begin(), title.end()).c_str());
}

// Called after every change of the game: the page's picture and the title follow it.
void ShowState() {
    const ventrolo::platform::Bitmap picture = PagePicture(*app.game, app.frames);
    GdiFlush();  // GDI may still be reading the section
    for (int y = 0; y < kPageHeight; ++y) {
        std::memcpy(app.bits + static_cast<size_t>(y) * kPageWidth, picture.Row(y),
                    kPageWidth * sizeof(uint32_t));
    }
    InvalidateRect(app.page, nullptr, FALSE);
    UpdateTitle();
}

// Counts Ctrl+0, the browsers' zoom reset, and notes the scan code the "0" came with; the
// tests see both in the title. True when the key was one.
bool TookZoomReset(WPARAM key, LPARAM details) {
    if ((key != '0' && key != VK_NUMPAD0) || GetKeyState(VK_CONTROL) >= 0) {
        return false;
    }
    app.game->ResetZoom(static_cast<int>((details >> 16) & 0xff));
    UpdateTitle();
    return true;
}

void PaintPage(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client{};
    GetClientRect(hwnd, &client);
    if (hwnd != app.page) {  // the developer tools
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
        EndPaint(hwnd, &ps);
        return;
    }
    BitBlt(dc, 0, 0, kPageWidth, kPageHeight, app.memory_dc, 0, 0, SRCCOPY);
    if (client.right > kPageWidth) {
        const RECT right{kPageWidth, 0, client.right, client.bottom};
        FillRect(dc, &right, app.beyond);
    }
    if (client.bottom > kPageHeight) {
        const RECT below{0, kPageHeight, std::min<LONG>(client.right, kPageWidth), client.bottom};
        FillRect(dc, &below, app.beyond);
    }
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK PageProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_PAINT:
            PaintPage(hwnd);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_SIZE:
            if (app.game) {
                UpdateTitle();
            }
            return 0;
        // Held between press and release, so a release anywhere reaches the page and counts
        // as a miss when it is off the element pressed, as in a browser.
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            SetCapture(hwnd);
            app.game->Press(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
            return 0;
        case WM_LBUTTONUP:
            ReleaseCapture();
            app.game->Release(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
            ShowState();
            return 0;
        case WM_KEYDOWN:
            if (TookZoomReset(wparam, lparam)) {
                return 0;
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

LRESULT CALLBACK TopProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_SIZE:
            if (app.page != nullptr && wparam != SIZE_MINIMIZED) {
                const int width = LOWORD(lparam);
                const int height = HIWORD(lparam);
                const int bar = std::min(app.options.bar, height);
                const int devtools = std::min(app.devtools ? app.options.devtools : 0, width);
                MoveWindow(app.page, 0, bar, width - devtools, height - bar, TRUE);
                if (app.devtools != nullptr) {
                    MoveWindow(app.devtools, width - devtools, bar, devtools, height - bar, TRUE);
                }
            }
            return 0;
        // Keys go to the page, as a browser gives them to its page widget.
        case WM_SETFOCUS:
            if (app.page != nullptr) {
                SetFocus(app.page);
            }
            return 0;
        case WM_KEYDOWN:
            if (TookZoomReset(wparam, lparam)) {
                return 0;
            }
            break;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

bool MakeSurface() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = kPageWidth;
    info.bmiHeader.biHeight = -kPageHeight;  // rows top-down, as in our bitmaps
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    app.dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    app.memory_dc = CreateCompatibleDC(nullptr);
    if (app.dib == nullptr || app.memory_dc == nullptr) {
        return false;
    }
    app.bits = static_cast<uint32_t*>(bits);
    app.old_bitmap = SelectObject(app.memory_dc, app.dib);
    app.beyond = CreateSolidBrush(kBeyondPage);
    return app.beyond != nullptr;
}

bool MakeWindows(HINSTANCE instance) {
    WNDCLASSEXW top{};
    top.cbSize = sizeof(top);
    top.lpfnWndProc = TopProc;
    top.hInstance = instance;
    top.hCursor = LoadCursor(nullptr, IDC_ARROW);
    top.hbrBackground = CreateSolidBrush(kBarGrey);  // all that shows of it is the bar
    top.lpszClassName = kTopClass;
    // No CS_DBLCLKS: a quick second click is another press and release, as a page sees it.
    WNDCLASSEXW page{};
    page.cbSize = sizeof(page);
    page.lpfnWndProc = PageProc;
    page.hInstance = instance;
    page.hCursor = LoadCursor(nullptr, IDC_ARROW);
    page.lpszClassName = kPageClass;
    if (RegisterClassExW(&top) == 0 || RegisterClassExW(&page) == 0) {
        return false;
    }
    const Options& o = app.options;
    RECT outer{0, 0, o.page_width + o.devtools, o.bar + o.page_height};
    AdjustWindowRectEx(&outer, kTopStyle, FALSE, 0);
    app.top = CreateWindowExW(0, kTopClass, L"Deuces Wild - Tilko Games", kTopStyle, o.x, o.y,
                              outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                              instance, nullptr);
    if (app.top == nullptr) {
        return false;
    }
    RECT client{};
    GetClientRect(app.top, &client);
    const int bar = std::min<int>(o.bar, client.bottom);
    const int devtools = std::min<int>(o.devtools, client.right);
    app.page =
        CreateWindowExW(0, kPageClass, L"", WS_CHILD | WS_VISIBLE, 0, bar, client.right - devtools,
                        client.bottom - bar, app.top, nullptr, instance, nullptr);
    if (app.page == nullptr) {
        return false;
    }
    if (o.devtools > 0) {
        app.devtools =
            CreateWindowExW(0, kPageClass, L"", WS_CHILD | WS_VISIBLE, client.right - devtools, bar,
                            devtools, client.bottom - bar, app.top, nullptr, instance, nullptr);
        // First in child order: a window's first page widget need not hold the page.
        SetWindowPos(app.devtools, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    return o.devtools == 0 || app.devtools != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    if (!ParseArguments(argc, argv, app.options, error)) {
        std::fprintf(stderr,
                     "table-standin: %s\nusage: table-standin <frames-dir> [--page WxH] "
                     "[--at X,Y] [--overlay N] [--bar H] [--devtools W]\n",
                     error.c_str());
        return 2;
    }
    if (!ventrolo::standin::LoadFrames(app.options.frames, app.frames, error)) {
        std::fprintf(stderr, "table-standin: %s\n", error.c_str());
        return 2;
    }
    app.game = std::make_unique<StandinGame>(app.frames.truths, app.options.overlay_every);
    // Page pixels are screen pixels at any display scale.
    SetProcessDPIAware();
    if (!MakeSurface() || !MakeWindows(GetModuleHandleW(nullptr))) {
        std::fprintf(stderr, "table-standin: cannot make the window (error %lu)\n", GetLastError());
        return 2;
    }
    ShowState();
    ShowWindow(app.top, SW_SHOWNORMAL);
    UpdateWindow(app.top);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    SelectObject(app.memory_dc, app.old_bitmap);
    DeleteDC(app.memory_dc);
    DeleteObject(app.dib);
    DeleteObject(app.beyond);
    return 0;
}
