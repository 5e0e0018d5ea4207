// One full reading of a located game in the card phase: Locate in the follow box, then
// GetState with five cards and the bet, in an app window and below a browser's bars. The screen
// copy is a plain copy of a cached screen, measured on its own so it can be taken out of the
// figure.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "capture/window_capture.h"
#include "platform/sim/sim_desktop.h"
#include "pngio/png_io.h"
#include "reader/card_reading.h"
#include "reader/game_screen.h"
#include "reader/game_window.h"
#include "snapshot/reading.h"

namespace {

using namespace ventrolo;

// A desktop whose screen is one fixed picture, or a few shown in turn: a grab is a crop
// of it, nothing composed, into the caller's picture when it has the size already, as
// the real desktops copy.
class FixedScreenDesktop : public platform::sim::SimDesktop {
  public:
    explicit FixedScreenDesktop(platform::Bitmap screen)
        : SimDesktop(screen.Width(), screen.Height()) {
        screens_.push_back(std::move(screen));
    }
    void AddScreen(platform::Bitmap screen) { screens_.push_back(std::move(screen)); }
    // The next screen added is shown from now on, after the last the first.
    void ShowNext() { shown_ = (shown_ + 1) % screens_.size(); }

    bool GrabScreen(const Rect& r, platform::Bitmap& out) override {
        const platform::Bitmap& screen = screens_[shown_];
        const int32_t width = r.right - r.left + 1;
        const int32_t height = r.bottom - r.top + 1;
        if (out.Width() != width || out.Height() != height) {
            out = platform::Bitmap(width, height);
        }
        // What lies off the screen is black, as the real desktops copy it.
        const int32_t x0 = std::clamp(-r.left, 0, width);
        const int32_t x1 = std::clamp(screen.Width() - r.left, x0, width);
        for (int32_t y = 0; y < height; ++y) {
            platform::Pixel* row = out.Row(y);
            const int32_t sy = r.top + y;
            if (sy < 0 || sy >= screen.Height()) {
                std::fill(row, row + width, platform::Pixel{0});
                continue;
            }
            const platform::Pixel* from = screen.Row(sy) + (r.left + x0);
            std::fill(row, row + x0, platform::Pixel{0});
            std::copy(from, from + (x1 - x0), row + x0);
            std::fill(row + x1, row + width, platform::Pixel{0});
        }
        return true;
    }

  private:
    std::vector<platform::Bitmap> screens_;
    size_t shown_ = 0;
};

// Where a browser window shows the page: the whole window of an app window, or below the
// bars of a wider ordinary one, which keeps the home icon away from the right edge.
struct BrowserShape {
    const char* className;
    int32_t width = 0;  // 0: the page's own size
    int32_t height = 0;
    Point pageCorner;
};
constexpr BrowserShape kAppWindow{"Chromium", 0, 0, {}};
constexpr BrowserShape kFirefoxWindow{"firefox-esr", 1000, 800, {0, 85}};

// A desktop showing one scene and a reader that has located the game on it.
struct Located {
    std::unique_ptr<FixedScreenDesktop> desktop;
    std::unique_ptr<reader::GameScreen> screen;  // after the desktop: it reads from it
    reader::GameScreen* operator->() const { return screen.get(); }
};

// The screen showing `scene` in a window of `shape`. `quarters` above 4 stretch the scene
// as a browser at that device scale stretches a page: each screen pixel takes the page
// pixel it starts in.
platform::Bitmap SceneOnScreen(const std::string& scene, const BrowserShape& shape,
                               int32_t quarters) {
    platform::Bitmap page;
    std::string error;
    if (!pngio::ReadPng(std::string(VENTROLO_FIXTURES) + "/table/" + scene + ".png", page, error)) {
        std::abort();
    }
    const int32_t shownWidth = page.Width() * quarters / 4;
    const int32_t shownHeight = page.Height() * quarters / 4;
    platform::Bitmap screen(shape.width ? shape.width : shownWidth,
                            shape.height ? shape.height : shownHeight);
    for (int32_t y = 0; y < shownHeight; ++y) {
        for (int32_t x = 0; x < shownWidth; ++x) {
            screen.Set(shape.pageCorner.x + x, shape.pageCorner.y + y,
                       page.At(x * 4 / quarters, y * 4 / quarters));
        }
    }
    return screen;
}

Located LocatedScreen(const std::string& scene, const BrowserShape& shape = kAppWindow,
                      int32_t quarters = 4) {
    platform::Bitmap screen = SceneOnScreen(scene, shape, quarters);
    platform::sim::SimWindow w;
    w.className = shape.className;
    w.title = "Deuces Wild";
    w.rect = {0, 0, screen.Width(), screen.Height()};
    w.pageArea = platform::PageBounds{w.rect, shape.width == 0};
    auto desktop = std::make_unique<FixedScreenDesktop>(std::move(screen));
    const auto id = desktop->AddWindow(std::move(w));
    desktop->SetForeground(id);
    Located located{std::move(desktop), nullptr};
    located.screen = std::make_unique<reader::GameScreen>(*located.desktop);
    for (int look = 0; look < 6 && located->ScreenPhase() != reader::kPhaseCards; ++look) {
        located->Locate();
    }
    if (located->ScreenPhase() != reader::kPhaseCards) {
        std::abort();  // a figure of a reader that found nothing would mean nothing
    }
    return located;
}

void BM_FullReading(benchmark::State& state) {
    const auto screen = LocatedScreen("held");
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen->GetState());
    }
}
BENCHMARK(BM_FullReading)->Unit(benchmark::kMicrosecond);

// Firefox is not resized, so its home icon lies away from the window's right edge: each
// look misses it there and finds it in the band across the window.
void BM_FullReadingBelowFirefoxBars(benchmark::State& state) {
    const auto screen = LocatedScreen("held", kFirefoxWindow);
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen->GetState());
    }
}
BENCHMARK(BM_FullReadingBelowFirefoxBars)->Unit(benchmark::kMicrosecond);

// The same hand at device scales 100 to 200 % (range: quarters of a screen pixel per page
// pixel), and as Chromium drew it crisply at 125 %: the page comes down to scale 1 before
// it is read.
void BM_FullReadingAtScale(benchmark::State& state) {
    const auto screen = LocatedScreen("held", kAppWindow, static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen->GetState());
    }
    state.SetLabel(std::to_string(state.range(0) * 25) + " %");
}
BENCHMARK(BM_FullReadingAtScale)->DenseRange(4, 8)->Unit(benchmark::kMicrosecond);

// As above, but the cards change between two hands at every reading: each reading brings
// down again the parts of the page that changed.
void BM_FullReadingAtScaleAsCardsChange(benchmark::State& state) {
    const auto quarters = static_cast<int32_t>(state.range(0));
    const auto screen = LocatedScreen("held", kAppWindow, quarters);
    screen.desktop->AddScreen(SceneOnScreen("four-deuces-held", kAppWindow, quarters));
    for (auto _ : state) {
        screen.desktop->ShowNext();
        benchmark::DoNotOptimize(screen->GetState());
    }
    state.SetLabel(std::to_string(quarters * 25) + " %");
}
BENCHMARK(BM_FullReadingAtScaleAsCardsChange)->DenseRange(4, 8)->Unit(benchmark::kMicrosecond);

void BM_FullReadingCrispAt125(benchmark::State& state) {
    const auto screen = LocatedScreen("held-125");
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen->GetState());
    }
}
BENCHMARK(BM_FullReadingCrispAt125)->Unit(benchmark::kMicrosecond);

// The screen copy alone at each scale (range as above), to take out of the figures: at
// 200 % it copies four times the pixels.
void BM_ScreenCopyAlone(benchmark::State& state) {
    const auto screen = LocatedScreen("held", kAppWindow, static_cast<int32_t>(state.range(0)));
    platform::Bitmap snapshot;
    for (auto _ : state) {
        capture::CaptureWindowSnapshot(*screen.desktop, screen->Window(), snapshot);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScreenCopyAlone)->DenseRange(4, 8)->Unit(benchmark::kMicrosecond);

void BM_CardsOnly(benchmark::State& state) {
    const auto screen = LocatedScreen("held");
    reader::TextRecog recog;
    capture::ScaleOneCopy page;
    page.Reset(screen->WindowSnapshot(), {});
    for (auto _ : state) {
        capture::SearchMemo unseen;  // every held mark searched
        reader::ReadCards(recog, page, unseen, screen->GetOrigin());
    }
}
BENCHMARK(BM_CardsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
