// One anchor search of an unlocated quarter of the game window, as the reader makes it:
// the 19 x 19 card-area marker at tolerance 25 in a quarter of a 1000 x 700 window, on
// a practice-table screenshot (a quarter holding the marker and one without it) and on a
// flat screen of the marker colour that most of its pixels accept. Beside it, when
// OpenCV is found, its matchTemplate (squared differences, best point) on the same
// regions. Also the fuzzy home-icon search that every locating step makes.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "capture/image_search.h"
#include "capture/window_capture.h"
#include "platform/sim/sim_desktop.h"
#include "pngio/png_io.h"

#ifdef VENTROLO_WITH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

using namespace ventrolo;

constexpr Rect kMarkerInScreenshot{261, 506, 279, 524};
constexpr Rect kHomeIconInScreenshot{806, 89, 828, 111};
constexpr Rect kQuarterWithMarker{0, 350, 500, 700};
constexpr Rect kQuarterWithoutMarker{0, 0, 500, 350};
constexpr int32_t kTolerance = 25;

platform::Bitmap LoadScreenshot() {
    platform::Bitmap screenshot;
    std::string error;
    if (!pngio::ReadPng(VENTROLO_FIXTURES "/practice_table_betting.png", screenshot, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(2);
    }
    return screenshot;
}

bool WithinTolerance(platform::Pixel a, platform::Pixel b) {
    return std::abs(platform::RedOf(a) - platform::RedOf(b)) <= kTolerance &&
           std::abs(platform::GreenOf(a) - platform::GreenOf(b)) <= kTolerance &&
           std::abs(platform::BlueOf(a) - platform::BlueOf(b)) <= kTolerance;
}

// Of the needle's own colours, the one within tolerance of the most needle pixels.
platform::Pixel MostMatchedColour(const platform::Bitmap& needle) {
    platform::Pixel best = 0;
    int bestCount = -1;
    for (int32_t i = 0; i < needle.Width() * needle.Height(); ++i) {
        const platform::Pixel colour = needle.At(i % needle.Width(), i / needle.Width());
        int count = 0;
        for (int32_t y = 0; y < needle.Height(); ++y) {
            for (int32_t x = 0; x < needle.Width(); ++x) {
                count += WithinTolerance(needle.At(x, y), colour);
            }
        }
        if (count > bestCount) {
            best = colour;
            bestCount = count;
        }
    }
    return best;
}

struct Scene {
    platform::Bitmap screenshot = LoadScreenshot();
    platform::Bitmap marker = screenshot.Crop(kMarkerInScreenshot);
    platform::Bitmap flat = Flat();
    platform::WindowId window = platform::kNoWindow;
    std::unique_ptr<platform::sim::SimDesktop> desktop =
        std::make_unique<platform::sim::SimDesktop>(1280, 800);
    // The window's copy the searches read, as the reader's snapshot.
    platform::Bitmap snapshot;

    Scene() {
        platform::sim::SimWindow w;
        w.className = "Chromium";
        w.rect = {0, 0, 1000, 700};
        window = desktop->AddWindow(std::move(w));
    }

    platform::Bitmap Flat() const {
        platform::Bitmap b(1000, 700);
        const platform::Pixel ground = MostMatchedColour(marker);
        for (int32_t y = 0; y < b.Height(); ++y) {
            for (int32_t x = 0; x < b.Width(); ++x) {
                b.Set(x, y, ground);
            }
        }
        return b;
    }

    // Shows `content` in the window and takes the snapshot the searches read.
    void Show(const platform::Bitmap& content) {
        desktop->Window(window).content = content;
        capture::CaptureWindowSnapshot(*desktop, window, snapshot);
    }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void Search(benchmark::State& state, const platform::Bitmap& screen, const Rect& quarter,
            bool expectFound) {
    Scene& scene = TheScene();
    scene.Show(screen);
    Point found;
    for (auto _ : state) {
        const bool hit =
            capture::FindImageIn(scene.snapshot, scene.marker, found, quarter, kTolerance);
        benchmark::DoNotOptimize(hit);
        if (hit != expectFound) {
            state.SkipWithError("unexpected search result");
            break;
        }
    }
}

void BM_Ventrolo_QuarterWithMarker(benchmark::State& state) {
    Search(state, TheScene().screenshot, kQuarterWithMarker, true);
}
void BM_Ventrolo_QuarterWithoutMarker(benchmark::State& state) {
    Search(state, TheScene().screenshot, kQuarterWithoutMarker, false);
}
void BM_Ventrolo_FlatScreen(benchmark::State& state) {
    Search(state, TheScene().flat, kQuarterWithMarker, false);
}
// The home-icon search of every locating step: 15 per cent of the icon's pixels may
// differ, tolerance 45, in the sidebar strip of an 848 x 600 page window.
void BM_Ventrolo_HomeIconFuzzy(benchmark::State& state) {
    Scene& scene = TheScene();
    const platform::Bitmap page = scene.screenshot.Crop({0, 0, 847, 599});
    const platform::Bitmap icon = scene.screenshot.Crop(kHomeIconInScreenshot);
    scene.desktop->Window(scene.window).rect = {0, 0, 848, 600};
    scene.Show(page);
    Point found;
    for (auto _ : state) {
        const bool hit =
            capture::FindImageIn(scene.snapshot, icon, found, {788, 70, 848, 375}, 45, 15);
        benchmark::DoNotOptimize(hit);
        if (!hit) {
            state.SkipWithError("home icon not found");
            break;
        }
    }
    scene.desktop->Window(scene.window).rect = {0, 0, 1000, 700};
}
BENCHMARK(BM_Ventrolo_HomeIconFuzzy);

BENCHMARK(BM_Ventrolo_QuarterWithMarker);
BENCHMARK(BM_Ventrolo_QuarterWithoutMarker);
BENCHMARK(BM_Ventrolo_FlatScreen);

#ifdef VENTROLO_WITH_OPENCV

cv::Mat ToMat(const platform::Bitmap& b) {
    cv::Mat bgrx(b.Height(), b.Width(), CV_8UC4, const_cast<platform::Pixel*>(b.Row(0)));
    cv::Mat bgr;
    cv::cvtColor(bgrx, bgr, cv::COLOR_BGRA2BGR);
    return bgr;
}

// The same region of the same snapshot, in OpenCV's own three-channel layout (made once,
// outside the timing). Argument: OpenCV's thread count (0 leaves its default).
void MatchTemplate(benchmark::State& state, const platform::Bitmap& screen, const Rect& quarter) {
    Scene& scene = TheScene();
    scene.Show(screen);
    const cv::Mat snapshot = ToMat(scene.snapshot);
    const cv::Mat region =
        snapshot(cv::Rect(quarter.left, quarter.top, quarter.right - quarter.left + 1,
                          quarter.bottom - quarter.top + 1));
    const cv::Mat needle = ToMat(scene.marker);
    const int threads = cv::getNumThreads();
    if (state.range(0) > 0) {
        cv::setNumThreads(static_cast<int>(state.range(0)));
    }
    cv::Mat result;
    for (auto _ : state) {
        cv::matchTemplate(region, needle, result, cv::TM_SQDIFF);
        double best = 0;
        cv::Point where;
        cv::minMaxLoc(result, &best, nullptr, &where, nullptr);
        benchmark::DoNotOptimize(where);
    }
    cv::setNumThreads(threads);
}

void BM_OpenCV_QuarterWithMarker(benchmark::State& state) {
    MatchTemplate(state, TheScene().screenshot, kQuarterWithMarker);
}
void BM_OpenCV_QuarterWithoutMarker(benchmark::State& state) {
    MatchTemplate(state, TheScene().screenshot, kQuarterWithoutMarker);
}
void BM_OpenCV_FlatScreen(benchmark::State& state) {
    MatchTemplate(state, TheScene().flat, kQuarterWithMarker);
}
BENCHMARK(BM_OpenCV_QuarterWithMarker)->Arg(0)->Arg(1);
BENCHMARK(BM_OpenCV_QuarterWithoutMarker)->Arg(0)->Arg(1);
BENCHMARK(BM_OpenCV_FlatScreen)->Arg(0)->Arg(1);

#endif

}  // namespace

BENCHMARK_MAIN();
