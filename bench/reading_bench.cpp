// One full reading of a located game in the card phase: Locate in the follow box, then
// GetState with five cards and the bet. The screen copy is a plain copy of a cached screen,
// measured on its own so it can be taken out of the figure.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "capture/window_capture.h"
#include "game/snapshot.h"
#include "platform/sim/sim_desktop.h"
#include "pngio/png_io.h"
#include "reader/card_reading.h"
#include "reader/game_screen.h"
#include "reader/game_window.h"

namespace {

using namespace ventrolo;

// A desktop whose screen is one fixed picture: a grab is a crop of it, nothing composed.
class FixedScreenDesktop : public platform::sim::SimDesktop {
public:
    explicit FixedScreenDesktop(platform::Bitmap screen)
        : SimDesktop(screen.Width(), screen.Height()), screen_(std::move(screen)) {}
    bool GrabScreen(const Rect& r, platform::Bitmap& out) override {
        out = screen_.Crop(r);
        return true;
    }

private:
    platform::Bitmap screen_;
};

std::unique_ptr<reader::GameScreen> LocatedScreen(const std::string& scene) {
    platform::Bitmap page;
    std::string error;
    if (!pngio::ReadPng(std::string(VENTROLO_FIXTURES) + "/table/" + scene + ".png", page,
                        error)) {
        std::abort();
    }
    auto desktop = std::make_unique<FixedScreenDesktop>(page);
    platform::sim::SimWindow w;
    w.className = "Chromium";
    w.title = "Deuces Wild";
    w.rect = {0, 0, page.Width(), page.Height()};
    w.pageArea = platform::PageBounds{w.rect, true};
    const auto id = desktop->AddWindow(std::move(w));
    desktop->SetForeground(id);
    platform::SetCurrentDesktop(std::move(desktop));
    game::ResetStateTemplate();
    reader::ResetScreen();
    reader::ResetDiscovery();
    auto screen = std::make_unique<reader::GameScreen>();
    for (int look = 0; look < 6 && reader::Screen().ScreenPhase != reader::kPhaseCards; ++look) {
        screen->Locate();
    }
    return screen;
}

void BM_FullReading(benchmark::State& state) {
    const auto screen = LocatedScreen("held");
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen->GetState());
    }
}
BENCHMARK(BM_FullReading)->Unit(benchmark::kMicrosecond);

void BM_ScreenCopyAlone(benchmark::State& state) {
    const auto screen = LocatedScreen("held");
    for (auto _ : state) {
        capture::CaptureWindowSnapshot(screen->Window(), capture::Capture().WindowSnapshot);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScreenCopyAlone)->Unit(benchmark::kMicrosecond);

void BM_CardsOnly(benchmark::State& state) {
    const auto screen = LocatedScreen("held");
    reader::TextRecog recog;
    for (auto _ : state) {
        reader::ReadCards(recog, screen->Window(), screen->GetOrigin());
    }
}
BENCHMARK(BM_CardsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
