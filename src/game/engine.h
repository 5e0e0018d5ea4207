#pragma once

// Turns one reading into the next thing to click. Overlays and the betting screen are
// answered at once; a dealt hand goes to the chosen strategy on a worker thread, and
// callers poll Busy() for its answer.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "game/strategy.h"
#include "settings/settings.h"
#include "snapshot/clicks.h"
#include "snapshot/reading.h"

namespace ventrolo::game {

// Starts `body` on a new detached thread. False when no thread could be started.
using WorkerLauncher = std::function<bool(std::function<void()> body)>;
bool StartDetachedThread(std::function<void()> body);

// True when the lists differ in length or in rank, suit or held mark at some position.
bool CardsDiffer(const snapshot::CardList& a, const snapshot::CardList& b);

class Engine {
  public:
    explicit Engine(WorkerLauncher launcher = StartDetachedThread);
    virtual ~Engine() = default;

    // Main thread only; never blocks. At most one entry.
    snapshot::ClickList NextClicks(const snapshot::Reading& reading,
                                   const settings::Settings& settings);

    // The point an entry ClickPointSlot of the last answer means.
    Point ClickPoint() const { return shared_->EngineClickPoint.load(); }
    // A worker is deciding; its point is not there yet.
    bool Busy() const { return shared_->EngineBusy.load(std::memory_order_acquire); }

    // The strategy for the hands to come; the hand on the table is looked at afresh.
    void SetStrategy(Strategy strategy);

  private:
    // What a worker reads and writes. A worker keeps it alive: the engine may be gone
    // before a detached worker ends.
    struct Shared {
        // Cleared by the worker with release order after it has stored EngineClickPoint.
        std::atomic<bool> EngineBusy{false};
        // Written by the worker and by the betting decision on the main thread, so it is
        // one atomic 8-byte value: neither writer can tear the other's point.
        std::atomic<Point> EngineClickPoint{snapshot::kNoClickPoint};
        // The worker's copies, written by the main thread only while not busy.
        snapshot::StateString EngineSnapshot;
        snapshot::CardList EngineCards;
        Point EngineDrawPoint;  // the draw button of the same reading
        Strategy EngineStrategy;
    };

    // The strategy's next click on the worker's copies; no point when it gives no advice.
    static Point DecideClick(const Shared& shared);

    WorkerLauncher launcher_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    Strategy strategy_;
    int32_t EngineBetValue = 0;
    // What the last worker run was started for.
    snapshot::StateString AnalysedSnapshot;
    snapshot::CardList AnalysedCards;
};

}  // namespace ventrolo::game
