#include "game/engine.h"

#include <cstdlib>
#include <optional>
#include <system_error>
#include <thread>

#include "game/hold_strategy.h"

namespace ventrolo::game {

namespace {

using snapshot::kSlotBetMax;
using snapshot::SlotSeen;

static_assert(std::atomic<Point>::is_always_lock_free,
              "the click point must publish without locks");

// The button the betting screen wants pressed next, or nothing. `state` and `bet` are the
// engine's copies, which a running worker keeps from the reading before.
std::optional<Point> BettingDecision(const snapshot::StateString& state, int32_t bet,
                                     const snapshot::ElementPlaces& places,
                                     const settings::Settings& s) {
    if (s.BetMax || s.EditValue == settings::kBetFive) {
        return places.ClickPointMiddle;
    }
    if (s.EditValue == settings::kBetCurrent && bet == 5) {
        return places.ClickPointMiddle;
    }
    if (s.EditValue != settings::kBetCurrent) {
        const int32_t wanted =
            s.EditValue == settings::kBetRandom ? std::rand() % 5 + 1 : s.EditValue;
        if (bet != wanted) {
            return places.ClickPointLeft;
        }
    }
    if (SlotSeen(state, snapshot::kSlotDeal)) {
        return places.ClickPointRight;
    }
    if (SlotSeen(state, snapshot::kSlotBetStep)) {
        return places.ClickPointLeft;
    }
    return std::nullopt;
}

}  // namespace

bool StartDetachedThread(std::function<void()> body) {
    try {
        std::thread(std::move(body)).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

bool CardsDiffer(const snapshot::CardList& a, const snapshot::CardList& b) {
    if (a.size() != b.size()) {
        return true;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].rank != b[i].rank || a[i].suit != b[i].suit || a[i].held != b[i].held) {
            return true;
        }
    }
    return false;
}

Engine::Engine(WorkerLauncher launcher) : launcher_(std::move(launcher)) {}

snapshot::ClickList Engine::NextClicks(const snapshot::Reading& reading,
                                       const settings::Settings& settings) {
    Shared& s = *shared_;
    const bool busy = Busy();
    if (!busy) {
        s.EngineSnapshot = reading.state;
        s.EngineCards = reading.cards;
        EngineBetValue = reading.BetDisplayValue;
        s.EngineDrawPoint = reading.places.ClickPointRight;
        s.EngineStrategy = strategy_;
    }
    const bool changed =
        AnalysedSnapshot != s.EngineSnapshot || CardsDiffer(s.EngineCards, AnalysedCards);

    for (int slot = snapshot::kSlotNoElementA; slot <= snapshot::kSlotNoElementB; ++slot) {
        if (SlotSeen(reading.state, slot)) {
            AnalysedSnapshot.clear();  // analyse the screen behind the overlay afresh
            return {slot};
        }
    }

    if (SlotSeen(reading.state, kSlotBetMax)) {
        if (const auto pick =
                BettingDecision(s.EngineSnapshot, EngineBetValue, reading.places, settings)) {
            s.EngineClickPoint.store(*pick);
            return {snapshot::ClickPointSlot};
        }
    }

    if (!busy && changed) {
        AnalysedSnapshot = s.EngineSnapshot;
        AnalysedCards = s.EngineCards;
        s.EngineClickPoint.store(snapshot::kNoClickPoint);
        s.EngineBusy.store(true, std::memory_order_relaxed);
        const std::shared_ptr<Shared> worker = shared_;
        if (!launcher_([worker] {
                worker->EngineClickPoint.store(DecideClick(*worker));
                worker->EngineBusy.store(false, std::memory_order_release);
            })) {
            s.EngineBusy.store(false, std::memory_order_relaxed);
        }
    }

    if (snapshot::IsValidClickPoint(s.EngineClickPoint.load())) {
        return {snapshot::ClickPointSlot};
    }
    return {};
}

Point Engine::DecideClick(const Shared& s) {
    if (!SlotSeen(s.EngineSnapshot, snapshot::kSlotDraw)) {
        return snapshot::kNoClickPoint;
    }
    const auto choice = s.EngineStrategy.Choose(s.EngineCards);
    return choice ? NextClick(s.EngineCards, *choice, s.EngineDrawPoint) : snapshot::kNoClickPoint;
}

void Engine::SetStrategy(Strategy strategy) {
    strategy_ = std::move(strategy);
    AnalysedSnapshot.clear();
}

}  // namespace ventrolo::game
