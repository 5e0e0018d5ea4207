// The session chart for long sessions: the course from the records, which the main window
// works out after every hand, and the chart's drawing at its window's size. With
// --png=PATH it first saves the chart of 10,000 hands there as the window would, to look at.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <random>
#include <string_view>
#include <vector>

#include "game/hand_record.h"
#include "game/session_course.h"
#include "ui/session_chart_painting.h"
#include "ui/session_chart_window.h"

namespace {

using namespace ventrolo;

// A session of random hands at bet 5 returning about what they cost: most lose or win
// their bet back, a few win more, one in a thousand wins big; one in twenty not read.
std::vector<game::HandRecord> RandomSession(size_t hands) {
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> perMille(0, 999);
    std::uniform_real_distribution<double> bestPerCoin(0.9, 1.1);
    std::vector<game::HandRecord> records(hands);
    int32_t tokens = 5000;
    for (game::HandRecord& record : records) {
        record.bet = 5;
        const int draw = perMille(random);
        const int32_t win = draw < 450   ? 0
                            : draw < 950 ? 5
                            : draw < 995 ? 25
                            : draw < 999 ? 100
                                         : 1000;
        tokens += win - record.bet;
        record.win = win;
        record.tokens = tokens;
        if (perMille(random) >= 50) {
            record.dealt = game::DealtHand{};
            record.kept = game::HoldMask{0};
            record.bestPerCoin = bestPerCoin(random);
        }
    }
    return records;
}

void BM_SessionCourse(benchmark::State& state) {
    const auto records = RandomSession(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::SessionCourseOf(records));
    }
}
BENCHMARK(BM_SessionCourse)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_PaintChart(benchmark::State& state) {
    const auto course = game::SessionCourseOf(RandomSession(static_cast<size_t>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui::RenderSessionChart(course, QSize(700, 380)));
    }
}
BENCHMARK(BM_PaintChart)->Arg(1)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.starts_with("--png=")) {
            const QString path = QString::fromUtf8(arg.substr(6));
            const auto course = game::SessionCourseOf(RandomSession(10'000));
            if (!ui::RenderSessionChart(course, ui::kSavedChartSize).save(path, "PNG")) {
                std::fprintf(stderr, "Could not save %s\n", argv[i] + 6);
                return 1;
            }
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
