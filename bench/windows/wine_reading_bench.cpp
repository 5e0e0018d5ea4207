// Copying the screen and reading the game under Wine, against the page stand-in: the same
// 1000 x 700 region as capture_bench copies on X11, the page alone, and one whole reading
// (locate and state) of the stand-in's page. Wine's figures, not Windows':
//
//   scripts/test-windows -R none   # builds, then:
//   (source scripts/wine-session; start_wine_session $PWD/build-windows/wine;
//    wine build-windows/bin/wine_reading_bench.exe)
//
// Prints the median and the fastest of a few hundred runs each.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/win32/win32_desktop.h"
#include "reader/game_screen.h"
#include "wine_live_support.h"

namespace {

using ventrolo::Rect;

void Measure(const char* what, int runs, const std::function<void()>& once) {
    std::vector<double> micros;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        once();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::ranges::sort(micros);
    std::printf("%-34s median %8.0f us   fastest %8.0f us   (%d runs)\n", what,
                micros[micros.size() / 2], micros.front(), runs);
}

}  // namespace

int main() {
    ventrolo::wine::Standin standin("--at 20,20");
    if (!standin.Started()) {
        std::fprintf(stderr, "wine_reading_bench: the stand-in did not start\n");
        return 1;
    }
    ventrolo::platform::win32::Win32Desktop desktop;
    desktop.Activate(standin.Id());
    const Rect page = desktop.PageArea(standin.Id())->area;
    ventrolo::platform::Bitmap out;

    Measure("copy 1000 x 700 region", 300, [&] { desktop.GrabScreen({100, 100, 1099, 799}, out); });
    Measure("copy the 848 x 600 page", 300, [&] {
        desktop.GrabScreen({page.left, page.top, page.right - 1, page.bottom - 1}, out);
    });

    const Rect window = *desktop.WindowRect(standin.Id());
    Measure("copy the window, frame included", 300, [&] {
        desktop.GrabScreen({window.left, window.top, window.right - 1, window.bottom - 1}, out);
    });

    // What a reading asks of the windows: under Wine each question to another process's
    // window is a round trip through the server.
    Measure("window list, title and place", 300, [&] {
        desktop.TopLevelWindows();
        desktop.Title(standin.Id());
        desktop.RectsAbove(standin.Id());
    });

    ventrolo::reader::GameScreen screen(desktop);
    screen.AllowWindowChanges(false);
    if (!ventrolo::wine::WaitUntil([&] { return screen.Locate(); })) {
        std::fprintf(stderr, "wine_reading_bench: the game was not found\n");
        return 1;
    }
    Measure("full reading (locate + state)", 300, [&] {
        screen.Locate();
        screen.GetState();
    });
    return 0;
}
