// smoke-driver: the package's smoke test from inside the Wine desktop.
//
//   smoke-driver.exe table <timeout-seconds>
//       waits for the table stand-in's betting screen, so ventrolo opens beside it;
//   smoke-driver.exe play <hands> <timeout-seconds>
//       waits for ventrolo's window, presses its AutoPlay button with the mouse as a user
//       does, and follows the table's truth title until that many hands are played.
//
// Exits 0 when the table showed or the hands were played without a missed click, 1 when
// not, 2 on bad usage.

#include <windows.h>
// After windows.h, whose types it uses.
#include <tlhelp32.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "demo/table_truth.h"

namespace {

using Clock = std::chrono::steady_clock;
using ventrolo::demo::ParseTableTruth;
using ventrolo::demo::TableTruth;

constexpr auto kPoll = std::chrono::milliseconds(200);
// Without a single click on the table this long after the press, the press found no game.
constexpr auto kFirstClickWait = std::chrono::seconds(20);
constexpr int kPresses = 3;
// A hand of automatic play at the fastest speed takes a few seconds.
constexpr auto kHandWait = std::chrono::seconds(60);
// Wine starts the program a moment after the driver; its window shows within seconds.
constexpr auto kStartGrace = std::chrono::seconds(10);
constexpr auto kWindowWait = std::chrono::seconds(60);

// The AutoPlay button, from src/ui/main_window.cpp: (120, 235, 90, 29) on the 227 x 328
// skin, which fills the client area under the menu bar at 96 dots per inch.
constexpr int kSkinWidth = 227;
constexpr int kSkinHeight = 328;
constexpr int kButtonCentreX = 120 + 90 / 2;
constexpr int kButtonCentreFromBottom = kSkinHeight - (235 + 29 / 2);

// ventrolo's status line: pane 0 of tools/artwork/window_layout.h, (9, h - 21) to
// (w - 75, h - 4) in a client area w x h; light text on a dark strip once it reads the screen.
constexpr int kStatusLeft = 9;
constexpr int kStatusFromRight = 75;
constexpr int kStatusTopFromBottom = 21;
constexpr int kStatusBottomFromBottom = 4;
constexpr int kLightText = 170;        // each channel above this; the strip's gold edge is not
constexpr int kTextPixelsEnough = 20;  // a few letters' worth

struct Found {
    HWND window = nullptr;
    std::string title;
};

std::string TitleOf(HWND window) {
    wchar_t text[512];
    const int n = GetWindowTextW(window, text, 512);
    std::string title;
    for (int i = 0; i < n; ++i) {
        title += text[i] < 128 ? static_cast<char>(text[i]) : '?';
    }
    return title;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[128];
    const int n = GetClassNameW(window, name, 128);
    return std::wstring(name, static_cast<size_t>(n > 0 ? n : 0));
}

bool IsVentroloProcess(HWND window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (process == nullptr) {
        return false;
    }
    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    const bool named = QueryFullProcessImageNameW(process, 0, path, &size) != 0;
    CloseHandle(process);
    if (!named) {
        return false;
    }
    const std::wstring image(path, size);
    const size_t slash = image.find_last_of(L"\\/");
    return _wcsicmp(image.c_str() + (slash == std::wstring::npos ? 0 : slash + 1),
                    L"ventrolo.exe") == 0;
}

// The table: a browser-class top-level window whose title carries the truth.
BOOL CALLBACK FindTable(HWND window, LPARAM out) {
    if (ClassOf(window) == L"Chrome_WidgetWin_1" && ParseTableTruth(TitleOf(window))) {
        *reinterpret_cast<Found*>(out) = {window, TitleOf(window)};
        return FALSE;
    }
    return TRUE;
}

// ventrolo's main window: Qt's visible, captioned top-level window in ventrolo.exe, as
// wide as the skin (a message box or the tray's hidden windows are not).
BOOL CALLBACK FindVentrolo(HWND window, LPARAM out) {
    if (!IsWindowVisible(window) || ClassOf(window).rfind(L"Qt", 0) != 0 ||
        !IsVentroloProcess(window)) {
        return TRUE;
    }
    RECT client{};
    GetClientRect(window, &client);
    if (client.right == kSkinWidth && client.bottom > kSkinHeight) {
        *reinterpret_cast<Found*>(out) = {window, TitleOf(window)};
        return FALSE;
    }
    return TRUE;
}

// What ventrolo shows instead of its window, such as Qt's box for a missing plugin.
BOOL CALLBACK PrintText(HWND window, LPARAM) {
    if (IsWindowVisible(window) && !TitleOf(window).empty()) {
        std::printf("smoke:   \"%s\"\n", TitleOf(window).c_str());
    }
    return TRUE;
}

BOOL CALLBACK PrintVentroloWindow(HWND window, LPARAM) {
    if (IsWindowVisible(window) && IsVentroloProcess(window)) {
        std::printf("smoke: ventrolo shows a window \"%s\" saying:\n", TitleOf(window).c_str());
        EnumChildWindows(window, PrintText, 0);
    }
    return TRUE;
}

std::optional<Found> Find(WNDENUMPROC test) {
    Found found;
    EnumWindows(test, reinterpret_cast<LPARAM>(&found));
    if (found.window == nullptr) {
        return std::nullopt;
    }
    return found;
}

std::optional<TableTruth> Truth(HWND table) {
    return ParseTableTruth(TitleOf(table));
}

bool VentroloRunning() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return true;  // cannot tell: the window wait decides
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    bool running = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !running;
         more = Process32NextW(snapshot, &entry)) {
        running = _wcsicmp(entry.szExeFile, L"ventrolo.exe") == 0;
    }
    CloseHandle(snapshot);
    return running;
}

// Polls `ready` until it holds or `limit` passes.
template <typename Ready>
bool WaitFor(Ready ready, Clock::duration limit) {
    const auto end = Clock::now() + limit;
    while (!ready()) {
        if (Clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

// Whether ventrolo's status line shows a text (its first look at the screen is done).
bool StatusShowsText(HWND ventrolo) {
    RECT client{};
    GetClientRect(ventrolo, &client);
    // Two pixels in from each side keep the strip's edge out.
    POINT at{kStatusLeft + 2, client.bottom - kStatusTopFromBottom + 2};
    const int width = client.right - kStatusFromRight - 2 - at.x;
    const int height = client.bottom - kStatusBottomFromBottom - 2 - at.y;
    if (width <= 0 || height <= 0) {
        return false;
    }
    ClientToScreen(ventrolo, &at);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, at.x, at.y, SRCCOPY);
    SelectObject(memory, old);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    const int rows = GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info,
                               DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    if (rows != height) {
        return false;
    }
    int light = 0;
    for (const uint32_t p : pixels) {
        const int b = p & 0xff, g = (p >> 8) & 0xff, r = (p >> 16) & 0xff;
        light += std::min({r, g, b}) > kLightText;
    }
    return light >= kTextPixelsEnough;
}

LONG Normalised(LONG offset, int extent) {
    return static_cast<LONG>((int64_t{offset} * 65536 + extent - 1) / extent);
}

void Send(DWORD flags, POINT at = {}) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_MOVE) {
        input.mi.dx = Normalised(at.x, GetSystemMetrics(SM_CXSCREEN));
        input.mi.dy = Normalised(at.y, GetSystemMetrics(SM_CYSCREEN));
        input.mi.dwFlags |= MOUSEEVENTF_ABSOLUTE;
    }
    SendInput(1, &input, sizeof(input));
}

// A user's click: the pointer comes to rest on the button, which then goes down and up.
void PressAutoPlay(HWND ventrolo) {
    RECT client{};
    GetClientRect(ventrolo, &client);
    POINT at{kButtonCentreX, client.bottom - kButtonCentreFromBottom};
    ClientToScreen(ventrolo, &at);
    std::printf("smoke: pressing AutoPlay at %ld,%ld\n", at.x, at.y);
    std::fflush(stdout);
    Send(MOUSEEVENTF_MOVE, at);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    Send(MOUSEEVENTF_LEFTDOWN);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    Send(MOUSEEVENTF_LEFTUP);
}

int Fail(const char* what, const std::optional<TableTruth>& seen) {
    std::printf("smoke: FAILED: %s", what);
    if (seen) {
        std::printf(" (table: phase=%s played=%d clicks=%d misses=%d last=%s)", seen->phase.c_str(),
                    seen->played, seen->clicks, seen->misses, seen->last.c_str());
    }
    std::printf("\n");
    return 1;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: smoke-driver table <timeout-seconds>\n"
                 "       smoke-driver play <hands> <timeout-seconds>\n");
    return 2;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::optional<TableTruth> WaitForTable(Clock::time_point deadline, HWND& table) {
    std::optional<TableTruth> truth;
    WaitFor(
        [&] {
            const auto found = Find(FindTable);
            truth = found ? Truth(found->window) : std::nullopt;
            table = found ? found->window : nullptr;
            return truth && truth->phase == "bet";
        },
        deadline - Clock::now());
    return truth;
}

int ShowTable(int timeout) {
    const auto started = Clock::now();
    HWND table = nullptr;
    const auto truth = WaitForTable(started + std::chrono::seconds(timeout), table);
    if (!truth || truth->phase != "bet") {
        return Fail("the table stand-in did not show its betting screen", truth);
    }
    std::printf("smoke: the table shows its betting screen after %.1f s (tokens %d)\n",
                SecondsSince(started), truth->tokens);
    return 0;
}

int Play(int hands, int timeout) {
    const auto started = Clock::now();
    const auto deadline = started + std::chrono::seconds(timeout);
    auto left = [&] { return deadline - Clock::now(); };
    auto seconds = [&] { return SecondsSince(started); };

    HWND table = nullptr;
    auto now = WaitForTable(deadline, table);
    if (!now || now->phase != "bet") {
        return Fail("the table is not at its betting screen", now);
    }
    const TableTruth start = *now;
    // A program that cannot load its libraries ends at once, or stops in an error box.
    std::optional<Found> ventrolo;
    bool ended = false;
    WaitFor(
        [&] {
            ventrolo = Find(FindVentrolo);
            ended = !ventrolo && Clock::now() - started > kStartGrace && !VentroloRunning();
            return ventrolo || ended;
        },
        std::min<Clock::duration>(kWindowWait, left()));
    if (!ventrolo) {
        EnumWindows(PrintVentroloWindow, 0);
        return Fail(ended ? "ventrolo.exe is not running" : "ventrolo's window did not show",
                    Truth(table));
    }
    std::printf("smoke: ventrolo's window \"%s\" is up after %.1f s\n", ventrolo->title.c_str(),
                seconds());
    if (!WaitFor([&] { return StatusShowsText(ventrolo->window); },
                 std::min<Clock::duration>(kWindowWait, left()))) {
        return Fail("ventrolo's status line stayed empty", Truth(table));
    }
    std::printf("smoke: ventrolo's status line shows a text after %.1f s\n", seconds());

    bool playing = false;
    for (int press = 0; press < kPresses && !playing; ++press) {
        PressAutoPlay(ventrolo->window);
        playing = WaitFor(
            [&] {
                now = Truth(table);
                return now && now->clicks > start.clicks;
            },
            std::min<Clock::duration>(kFirstClickWait, left()));
    }
    if (!playing) {
        return Fail("AutoPlay never clicked the table", now);
    }
    std::printf("smoke: automatic play started after %.1f s\n", seconds());

    TableTruth last = *now;
    while (last.played - start.played < hands) {
        const bool moved = WaitFor(
            [&] {
                now = Truth(table);
                return !now || !IsWindow(ventrolo->window) || now->played != last.played ||
                       now->misses != last.misses;
            },
            std::min<Clock::duration>(kHandWait, left()));
        if (!now) {
            return Fail("the table's window went away", std::nullopt);
        }
        if (!IsWindow(ventrolo->window)) {
            return Fail("ventrolo's window went away", now);
        }
        if (!moved) {
            return Fail("no hand finished in time", now);
        }
        if (now->misses != 0) {
            return Fail("a click missed", now);
        }
        last = *now;
        std::printf("smoke: hand %d played, tokens %d, clicks %d, misses %d (%.1f s)\n",
                    last.played - start.played, last.tokens, last.clicks, last.misses, seconds());
        std::fflush(stdout);
    }
    std::printf(
        "smoke: PASSED: %d hands, %d misses, %d clicks, tokens %d -> %d, %.1f s from start\n",
        last.played - start.played, last.misses, last.clicks - start.clicks, start.tokens,
        last.tokens, seconds());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "table" && argc == 3 && std::atoi(argv[2]) > 0) {
        return ShowTable(std::atoi(argv[2]));
    }
    if (command == "play" && argc == 4 && std::atoi(argv[2]) > 0 && std::atoi(argv[3]) > 0) {
        return Play(std::atoi(argv[2]), std::atoi(argv[3]));
    }
    return Usage();
}
