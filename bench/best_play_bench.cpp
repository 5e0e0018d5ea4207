// The exact expected-value engine: valuing one hand, building the tables, and the return
// over every deal; the fifteen rules beside it. Before the benchmarks it prints how much memory one
// build adds.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/exact_return.h"
#include "game/hold_values.h"
#include "game/strategy.h"

namespace {

using namespace ventrolo::game;

// VmRSS or VmHWM from /proc/self/status, in kB; -1 when it cannot be read.
long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

std::vector<DealtHand> RandomHands(size_t count) {
    std::mt19937 random(20240611);
    std::vector<DealtHand> hands;
    while (hands.size() < count) {
        DealtHand h;
        for (CardIndex& c : h) {
            c = static_cast<CardIndex>(random() % kDeckSize);
        }
        if (IsValidDealtHand(h)) {
            hands.push_back(h);
        }
    }
    return hands;
}

const HoldValues& FullPay() {
    static const std::unique_ptr<HoldValues> values = HoldValues::Build(kFullPay);
    return *values;
}

void BM_Build(benchmark::State& state) {
    for (auto _ : state) {
        auto values = HoldValues::Build(kFullPay);
        benchmark::DoNotOptimize(values.get());
    }
}
BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

void BM_ValuesPerHand(benchmark::State& state) {
    const HoldValues& values = FullPay();
    const auto hands = RandomHands(4096);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(values.Values(hands[i++ % hands.size()]));
    }
}
BENCHMARK(BM_ValuesPerHand)->Unit(benchmark::kMicrosecond);

void BM_BestPerHand(benchmark::State& state) {
    const HoldValues& values = FullPay();
    const auto hands = RandomHands(4096);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(values.Best(hands[i++ % hands.size()]));
    }
}
BENCHMARK(BM_BestPerHand)->Unit(benchmark::kMicrosecond);

void BM_ReturnOfBestPlay(benchmark::State& state) {
    const HoldValues& values = FullPay();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReturnOfBestPlay(values));
    }
}
BENCHMARK(BM_ReturnOfBestPlay)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

// Every deal through a strategy: here the best hold itself, the dearest one there is.
void BM_ReturnOfBestHoldEveryDeal(benchmark::State& state) {
    const HoldValues& values = FullPay();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ReturnOf(values, [&](const DealtHand& hand) { return values.Best(hand); }));
    }
}
BENCHMARK(BM_ReturnOfBestHoldEveryDeal)->Unit(benchmark::kMillisecond)->Iterations(2);

// The two strategies side by side on one hand: the rules (run again after each click, as
// the assistant plays them) and the best return.
void BM_RulesPerHand(benchmark::State& state) {
    const std::vector<DealtHand> hands = RandomHands(4096);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FifteenRulesHold(hands[i++ & 4095]));
    }
}
BENCHMARK(BM_RulesPerHand)->Unit(benchmark::kMicrosecond);

// The return the options dialog shows beside the fifteen rules.
void BM_ReturnOfTheRules(benchmark::State& state) {
    const HoldValues& values = FullPay();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReturnOf(values, FifteenRulesHold));
    }
}
BENCHMARK(BM_ReturnOfTheRules)->Unit(benchmark::kMillisecond)->Iterations(2);

// Every deal, discarding all: the single-hold value at its dearest (32 look-ups).
void BM_ReturnOfDiscardAll(benchmark::State& state) {
    const HoldValues& values = FullPay();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReturnOf(values, [](const DealtHand&) { return HoldMask{0}; }));
    }
}
BENCHMARK(BM_ReturnOfDiscardAll)->Unit(benchmark::kMillisecond)->Iterations(2);

void PrintBuildMemory() {
    const long rssBefore = StatusKb("VmRSS"), peakBefore = StatusKb("VmHWM");
    const auto values = HoldValues::Build(kFullPay);
    const long rssAfter = StatusKb("VmRSS"), peakAfter = StatusKb("VmHWM");
    std::printf("Build memory: resident %+ld kB (%ld -> %ld), peak %+ld kB (%ld -> %ld)\n",
                rssAfter - rssBefore, rssBefore, rssAfter, peakAfter - peakBefore, peakBefore,
                peakAfter);
}

}  // namespace

int main(int argc, char** argv) {
    PrintBuildMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
