// Copying a 1000 x 700 region of a screen shared through the desktop portal, as for a
// game window's snapshot: the copy comes from the latest PipeWire frame, which is taken
// over once for each new frame. Needs a portal on the session bus; bench/portal-capture
// runs it against the tests' portal stand-in on a private bus and PipeWire:
//
//   bench/portal-capture build
//
// Times are wall-clock and include the frames that arrive meanwhile (ten a second).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "platform/portal/portal_desktop.h"

namespace {

using ventrolo::Rect;
using ventrolo::platform::Bitmap;
using namespace ventrolo::platform::portal;

constexpr Rect kRegion{100, 100, 1099, 799};  // inclusive: 1000 x 700

// Asks every time: a benchmark keeps no permission.
class NoTokens final : public RestoreTokenStore {
  public:
    std::string Load() override { return {}; }
    void Save(const std::string&) override {}
};

NoTokens tokens;
std::unique_ptr<PortalDesktop> desktop;

void BM_PortalGrab(benchmark::State& state) {
    Bitmap out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(desktop->GrabScreen(kRegion, out));
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_PortalGrab)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    desktop = std::make_unique<PortalDesktop>(SessionRequest{}, tokens);
    if (!desktop->StartSharing()) {
        std::fprintf(stderr, "portal_capture_bench: %s\n", desktop->Status().c_str());
        return 2;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (desktop->TopLevelWindows().empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const Rect screen = desktop->ScreenRect();
    if (screen.right <= kRegion.right || screen.bottom <= kRegion.bottom) {
        std::fprintf(stderr,
                     "portal_capture_bench: the shared screen is smaller than 1100 x 800\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    desktop.reset();
    return 0;
}
