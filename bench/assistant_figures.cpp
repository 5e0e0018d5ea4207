// Whole-program figures of the assistant beside the practice table in Chromium, on a
// virtual screen of its own (Xvfb + openbox, from scripts/install-packages live):
//
//   1. ventrolo, started as a user starts it, monitoring the table's betting screen:
//      CPU per cent of one core from /proc/<pid>/stat (utime + stime) over the interval,
//      and resident memory (VmRSS, and its peak VmHWM). Targets: at most 1 % and 80 MB.
//   2. automatic play at speed 1 in the real window, in this process: hands per hour
//      against the bound the tick allows. Target: at least 90 % of the bound.
//   3. automatic play with both cores busy (one endless shell loop per core): misses out
//      of the clicks for a number of hands, and the window's counts against the table's.
//      Target: no miss, counts equal. The table acts on a click's release, as a page does.
//
//   build/bin/assistant_figures [--monitor-seconds 60] [--play-seconds 180]
//                               [--loaded-hands 200]
//
// The bound: automatic play makes at most one click per tick, and a tick follows the end
// of the previous step by PlaySpeed x 301 ms. A hand takes one click for BET MAX (which
// also deals), one per card held, and one for DRAW; with the table's animation off the
// next hand's betting screen is there at once, and each interstitial takes one more
// click. So the clicks of a run, times 301 ms, are the least time the tick allows for its
// hands, and that time over the time taken is the share of the bound reached. Other
// programs running on the machine slow the reading and lower the figures.

#include <unistd.h>
#include <QAbstractButton>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "assistant_stage.h"
#include "busy_loops.h"
#include "child_process.h"
#include "proc_info.h"
#include "reader/game_screen.h"
#include "settings/settings.h"
#include "snapshot/reading.h"

namespace {

using namespace ventrolo;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUpMs = 10000;
constexpr int kFindGameMs = 60000;
constexpr double kTickSeconds = 0.301;  // speed 1
// The clicking's own waits: the button held 8 ms, the cursor put back 20 ms later; and the
// interval at which a step polls the worker for its answer.
constexpr int kClickWaitMs = 8 + 20;
constexpr int kWorkerPollMs = 20;
constexpr double kCpuTargetPercent = 1.0;
constexpr double kMemoryTargetMb = 80.0;
constexpr double kShareTargetPercent = 90.0;

struct Options {
    int monitorSeconds = 60;
    int playSeconds = 180;
    int loadedHands = 200;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (name == "--monitor-seconds") {
            o.monitorSeconds = value;
        } else if (name == "--play-seconds") {
            o.playSeconds = value;
        } else if (name == "--loaded-hands") {
            o.loadedHands = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && o.monitorSeconds > 0 && o.playSeconds > 0 && o.loadedHands > 0;
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

const char* Verdict(bool met) {
    return met ? "met" : "NOT met";
}

bool MonitorFigures(live::AssistantStage& stage, const Options& options) {
    std::string error;
    live::ChildOptions child;
    child.argv = {VENTROLO_PROGRAM, "-geometry", "+1000+40"};
    child.environment = {"DISPLAY=" + stage.DisplayName(), "QT_QPA_PLATFORM=xcb"};
    auto program = live::ChildProcess::Start(child, error);
    if (!program) {
        std::fprintf(stderr, "assistant_figures: %s\n", error.c_str());
        return false;
    }
    std::printf("ventrolo (pid %d) finds the game; measuring from %d s after its start\n",
                program->Pid(), kWarmUpMs / 1000);
    stage.Pump(kWarmUpMs);
    const long ticksBefore = live::CpuTicks(program->Pid());
    const auto start = Clock::now();
    stage.Pump(options.monitorSeconds * 1000);
    const double elapsed = Seconds(Clock::now() - start);
    const long ticks = live::CpuTicks(program->Pid()) - ticksBefore;
    const double rss = live::StatusMb(program->Pid(), "VmRSS");
    const double peak = live::StatusMb(program->Pid(), "VmHWM");
    if (!program->Running()) {
        std::fprintf(stderr, "assistant_figures: ventrolo ended while being measured\n");
        return false;
    }
    const double cpu =
        100.0 * static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK)) / elapsed;
    std::printf("\nventrolo monitoring the table for %.0f s\n", elapsed);
    std::printf("  CPU     %.2f %% of one core (%ld ticks of 1/%ld s)   target <= %.0f %%: %s\n",
                cpu, ticks, sysconf(_SC_CLK_TCK), kCpuTargetPercent,
                Verdict(cpu <= kCpuTargetPercent));
    std::printf("  memory  VmRSS %.1f MB, VmHWM %.1f MB   target <= %.0f MB: %s\n", rss, peak,
                kMemoryTargetMb, Verdict(peak <= kMemoryTargetMb));
    return true;
}

bool PlayFigures(live::AssistantStage& stage, const Options& options) {
    ui::CBaseTemplateDlg& window = stage.OpenWindow();
    window.Session().Settings().PlaySpeed = 1;
    auto truth = [&] { return stage.Truth().value_or(live::TableTruth{}); };
    if (!stage.PumpUntil(
            [&] {
                return truth().phase == "bet" &&
                       window.Screen().ScreenPhase() == reader::kPhaseCards;
            },
            kFindGameMs)) {
        std::fprintf(stderr, "assistant_figures: the window did not find the game\n");
        return false;
    }
    const live::TableTruth before = truth();
    window.AutoPlayButton()->click();
    // Timed from the first click, so that the first step's wait does not count.
    stage.PumpUntil([&] { return truth().clicks > before.clicks; }, kFindGameMs);
    const live::TableTruth first = truth();
    const auto start = Clock::now();
    int overlays = 0;
    std::string phase = first.phase;
    stage.PumpUntil(
        [&] {
            const std::string now = truth().phase;
            overlays += now == "overlay" && phase != "overlay";
            phase = now;
            return !window.Play().AutoPlayRunning();
        },
        options.playSeconds * 1000);
    const live::TableTruth last = truth();
    const double elapsed = Seconds(Clock::now() - start);
    const bool stillPlaying = window.Play().AutoPlayRunning();
    stage.CloseWindow();
    if (!stillPlaying) {
        std::fprintf(stderr, "assistant_figures: automatic play stopped by itself\n");
        return false;
    }

    const int hands = last.played - first.played;
    const int clicks = last.clicks - first.clicks;
    const double perHour = 3600.0 * hands / elapsed;
    const double leastSeconds = clicks * kTickSeconds;
    const double bound = 3600.0 * hands / leastSeconds;
    const double share = 100.0 * leastSeconds / elapsed;
    std::printf("\nautomatic play at speed 1 for %.0f s\n", elapsed);
    std::printf("  hands   %d, clicks %d (%.2f a hand, interstitials %d), misses %d\n", hands,
                clicks, static_cast<double>(clicks) / hands, overlays, last.misses - first.misses);
    std::printf("  tick    %.3f s a click on average, against %.3f s the tick allows\n",
                elapsed / clicks, kTickSeconds);
    std::printf(
        "          (a step ends before the next tick is armed: each click waits %d ms,\n"
        "          and a dealt hand's answer is polled every %d ms)\n",
        kClickWaitMs, kWorkerPollMs);
    std::printf("  rate    %.0f hands an hour, bound %.0f (%.2f clicks x %.3f s a hand)\n", perHour,
                bound, static_cast<double>(clicks) / hands, kTickSeconds);
    std::printf("  share   %.1f %% of the bound   target >= %.0f %%: %s\n", share,
                kShareTargetPercent, Verdict(share >= kShareTargetPercent));
    std::printf("  (no strategy plays faster than %.0f hands an hour: BET MAX and DRAW alone)\n",
                3600.0 / (2 * kTickSeconds));
    return true;
}

bool LoadedPlayFigures(live::AssistantStage& stage, const Options& options) {
    // A fresh table: the one before was left mid-hand.
    stage.CloseTable();
    std::string error;
    if (!stage.OpenTable("seed=22&overlay=25", error)) {
        std::fprintf(stderr, "assistant_figures: %s\n", error.c_str());
        return false;
    }
    ui::CBaseTemplateDlg& window = stage.OpenWindow();
    window.Session().Settings().PlaySpeed = 1;
    if (!stage.PumpUntil(
            [&] {
                return stage.Truth().value_or(live::TableTruth{}).phase == "bet" &&
                       window.Screen().ScreenPhase() == reader::kPhaseCards;
            },
            kFindGameMs)) {
        std::fprintf(stderr, "assistant_figures: the window did not find the game\n");
        return false;
    }
    const auto start = Clock::now();
    live::PlayRun run;
    {
        const live::BusyLoops load(static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
        std::printf("\nautomatic play of %d hands with every core busy (load average %s)\n",
                    options.loadedHands, LoadAverage().c_str());
        run = stage.PlayHands(window, options.loadedHands, kFindGameMs);
    }
    const double elapsed = Seconds(Clock::now() - start);
    const std::string games = window.StatusText(game::kPaneGames).toStdString();
    const std::string tokens = window.StatusText(game::kPaneTokens).toStdString();
    stage.CloseWindow();
    if (!run.stalled.empty()) {
        std::fprintf(stderr, "assistant_figures: %s\n", run.stalled.c_str());
        return false;
    }
    const int hands = run.end.played - run.start.played;
    const int misses = run.end.misses - run.start.misses;
    const int tokenChange = run.end.tokens - run.start.tokens;
    const bool counted = games == "Games: " + std::to_string(hands) &&
                         tokens == "Tokens: " + std::to_string(tokenChange);
    std::printf("  hands   %d in %.0f s, clicks %d, interstitials %d\n", hands, elapsed,
                run.end.clicks - run.start.clicks, run.overlays);
    std::printf("  misses  %d%s   target 0: %s\n", misses, run.missed.c_str(),
                Verdict(misses == 0));
    std::printf("  counts  window \"%s\", \"%s\"; table %d hands, %+d tokens: %s\n", games.c_str(),
                tokens.c_str(), hands, tokenChange, Verdict(counted));
    return misses == 0 && counted;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: assistant_figures [--monitor-seconds N] [--play-seconds N] "
                     "[--loaded-hands N]\n");
        return 2;
    }
    std::string error;
    auto stage = live::AssistantStage::Start(error);
    if (!stage || !stage->OpenTable("seed=21&overlay=25", error)) {
        std::fprintf(stderr, "assistant_figures: %s\n", error.c_str());
        return 1;
    }
    std::printf("load average at start: %s\n", LoadAverage().c_str());
    const bool monitored = MonitorFigures(*stage, options);
    const bool played = PlayFigures(*stage, options);
    const bool loaded = LoadedPlayFigures(*stage, options);
    std::printf("\nload average at end: %s\n", LoadAverage().c_str());
    return monitored && played && loaded ? 0 : 1;
}
