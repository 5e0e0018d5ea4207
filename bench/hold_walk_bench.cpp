// The full click walk of the hold strategy over every five-card hand of the deck.

#include <benchmark/benchmark.h>

#include <vector>

#include "game/strategy.h"

namespace {

using ventrolo::Point;
using ventrolo::snapshot::card;

std::vector<std::array<card, 5>> AllHands() {
    std::vector<std::array<card, 5>> hands;
    hands.reserve(2598960);
    std::array<card, 52> deck;
    for (int i = 0; i < 52; ++i) {
        deck[i].rank = 2 + i / 4;
        deck[i].suit = 1 + i % 4;
    }
    int idx[5];
    for (idx[0] = 0; idx[0] < 48; ++idx[0])
        for (idx[1] = idx[0] + 1; idx[1] < 49; ++idx[1])
            for (idx[2] = idx[1] + 1; idx[2] < 50; ++idx[2])
                for (idx[3] = idx[2] + 1; idx[3] < 51; ++idx[3])
                    for (idx[4] = idx[3] + 1; idx[4] < 52; ++idx[4]) {
                        std::array<card, 5> hand;
                        for (int k = 0; k < 5; ++k) {
                            hand[k] = deck[idx[k]];
                            hand[k].x = 164 + 104 * k;
                            hand[k].y = 287;
                        }
                        hands.push_back(hand);
                    }
    return hands;
}

void BM_ClickWalkAllHands(benchmark::State& state) {
    const auto hands = AllHands();
    const Point draw{594, 552};
    for (auto _ : state) {
        long clicks = 0;
        for (const auto& hand : hands) {
            clicks += ventrolo::game::WalkHold(hand, draw).count;
        }
        benchmark::DoNotOptimize(clicks);
    }
    state.counters["hands"] = static_cast<double>(hands.size());
}
BENCHMARK(BM_ClickWalkAllHands)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
