#pragma once

// Turns one state string into the next thing to click. Overlays and the betting screen
// are answered at once; a dealt hand goes to the chosen strategy on a worker thread, and
// callers poll EngineBusy for its answer.

#include <atomic>
#include <cstdint>

#include "game/snapshot.h"
#include "game/strategy.h"

namespace ventrolo::game {

struct EngineValues {
    // Cleared by the worker with release order after it has stored EngineClickPoint.
    std::atomic<bool> EngineBusy{false};
    // The worker's private copies, written by the main thread only while not busy.
    snapshot::StateString EngineSnapshot;
    snapshot::CardList EngineCards;
    int32_t EngineBetValue = 0;
    Point EngineDrawPoint;  // the draw button of the same reading
    Strategy EngineStrategy;  // the strategy chosen when the worker was started
    // What the last worker run was started for (main thread only).
    snapshot::StateString AnalysedSnapshot;
    snapshot::CardList AnalysedCards;
};

// The process-wide engine values.
EngineValues& EngineState();

// Starts `body` on a new detached thread. False when no thread could be started.
using WorkerLauncher = bool (*)(void (*body)());

// The launcher NextClicks uses; tests put in their own. Returns the previous one.
WorkerLauncher SetWorkerLauncher(WorkerLauncher launcher);

// Back to the values at process start, for tests. Call only while no worker runs.
void ResetEngineState();

// True when the lists differ in length or in rank, suit or held mark at some position.
bool CardsDiffer(const snapshot::CardList& a, const snapshot::CardList& b);

class Engine {
public:
    virtual ~Engine() = default;

    // The strategy for the hands to come; the hand on the table is looked at afresh.
    void SetStrategy(Strategy strategy);

    // Main thread only; never blocks. At most one entry.
    snapshot::ClickList NextClicks(const snapshot::StateString& state);

    // The worker's body: the strategy's point for a dealt hand, else no point.
    static Point DecideClick();

    // The chosen strategy's next click on EngineCards; no point when it gives no advice.
    static Point ChooseHold();

private:
    Strategy strategy_;
};

}  // namespace ventrolo::game
