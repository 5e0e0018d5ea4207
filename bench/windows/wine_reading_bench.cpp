// Copying the screen and reading the game under Wine, against the page stand-in: the same
// 1000 x 700 region as capture_bench copies on X11, the page alone, and one whole reading
// (locate and state) of the stand-in's page, and that reading split by the desktop calls it
// makes. Wine's figures, not Windows':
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
#include <map>
#include <string>
#include <vector>

#include "platform/win32/win32_desktop.h"
#include "reader/game_screen.h"
#include "timed_desktop.h"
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

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Whole readings through a desktop that times each call: what each kind of call costs a
// reading, and what is left for the reader's own work.
void SplitReading(ventrolo::platform::Desktop& desktop, int runs) {
    ventrolo::bench::TimedDesktop timed(desktop);
    ventrolo::reader::GameScreen screen(timed);
    screen.AllowWindowChanges(false);
    if (!ventrolo::wine::WaitUntil([&] { return screen.Locate(); })) {
        std::fprintf(stderr, "wine_reading_bench: the game was not found\n");
        return;
    }
    std::map<std::string, std::vector<double>> microsPerCall;
    std::map<std::string, int> callsPerReading;
    std::vector<double> readerOwn;
    for (int i = 0; i < runs; ++i) {
        timed.Clear();
        const auto start = std::chrono::steady_clock::now();
        screen.Locate();
        screen.GetState();
        double desktopMicros = 0;
        for (const auto& [name, tally] : timed.Tallies()) {
            microsPerCall[name].push_back(tally.micros);
            callsPerReading[name] = tally.calls;
            desktopMicros += tally.micros;
        }
        readerOwn.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count() -
            desktopMicros);
    }
    std::printf("one reading, split (medians of %d):\n", runs);
    for (const auto& [name, micros] : microsPerCall) {
        std::printf("  %-20s x%-3d %8.0f us\n", name.c_str(), callsPerReading[name],
                    Median(micros));
    }
    std::printf("  %-25s %8.0f us\n", "the reader's own work", Median(readerOwn));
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

    // The window as a reading copies it (a pixel past the right and bottom edges), into a
    // picture just made: the fresh memory's first touch, which a reading that copies over
    // its last copy no longer pays.
    Measure("copy as a reading, into a new one", 300, [&] {
        ventrolo::platform::Bitmap fresh;
        desktop.GrabScreen(window, fresh);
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
    // What the heartbeat asks of a located game: one copy of the window.
    Measure("reading (state alone)", 300, [&] { screen.GetState(); });
    SplitReading(desktop, 300);
    return 0;
}
