// Copying a 1000 x 700 screen region, as for a game window's snapshot: through the shared
// memory segment, and by plain XGetImage. Needs an X display; the numbers that matter come
// from Xvfb on the machine at hand:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/capture_bench
//
// Times are wall-clock (the copy happens in the server, not in this process).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "platform/x11/x11_desktop.h"

namespace {

using ventrolo::Rect;
using ventrolo::platform::Bitmap;
using ventrolo::platform::x11::CaptureMethod;
using ventrolo::platform::x11::X11Desktop;
using ventrolo::platform::x11::X11Outcome;

constexpr Rect kRegion{100, 100, 1099, 799};  // inclusive: 1000 x 700

std::unique_ptr<X11Desktop> shared;
std::unique_ptr<X11Desktop> plain;

// A bitmap kept from one copy to the next, as a steady stream of snapshots allows.
void Grab(benchmark::State& state, X11Desktop& desktop) {
    Bitmap out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(desktop.GrabScreen(kRegion, out));
        benchmark::ClobberMemory();
    }
}

void BM_SharedMemoryGrab(benchmark::State& state) {
    Grab(state, *shared);
}
void BM_XGetImageGrab(benchmark::State& state) {
    Grab(state, *plain);
}

// A fresh bitmap for every copy, as when the previous snapshot is dropped first.
void BM_SharedMemoryGrabFreshBitmap(benchmark::State& state) {
    for (auto _ : state) {
        Bitmap out;
        benchmark::DoNotOptimize(shared->GrabScreen(kRegion, out));
        benchmark::ClobberMemory();
    }
}

#define CAPTURE_BENCHMARK(name)         \
    BENCHMARK(name)                     \
        ->Unit(benchmark::kMicrosecond) \
        ->UseRealTime()                 \
        ->Repetitions(15)               \
        ->ReportAggregatesOnly(true)

CAPTURE_BENCHMARK(BM_SharedMemoryGrab);
CAPTURE_BENCHMARK(BM_SharedMemoryGrabFreshBitmap);
CAPTURE_BENCHMARK(BM_XGetImageGrab);

}  // namespace

int main(int argc, char** argv) {
    X11Outcome outcome = X11Outcome::Opened;
    shared = X11Desktop::Open("", CaptureMethod::SharedMemory, outcome);
    plain = X11Desktop::Open("", CaptureMethod::GetImage, outcome);
    if (!shared || !plain) {
        std::fprintf(stderr,
                     "capture_bench needs an X display with XTEST; run it as\n"
                     "  xvfb-run -a -s \"-screen 0 1280x1024x24\" %s\n",
                     argv[0]);
        return 2;
    }
    // The segment is attached on the first copy; a server that refuses it is no test of it.
    Bitmap warmUp;
    shared->GrabScreen(kRegion, warmUp);
    if (shared->CaptureInUse() != CaptureMethod::SharedMemory) {
        std::fprintf(stderr, "capture_bench: this display does not share memory with us\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared.reset();
    plain.reset();
    return 0;
}
