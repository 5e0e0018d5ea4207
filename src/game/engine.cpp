#include "game/engine.h"

#include <cstdlib>
#include <optional>
#include <system_error>
#include <thread>

#include "game/hold_strategy.h"
#include "reader/layout.h"
#include "settings/settings.h"

namespace ventrolo::game {

namespace {

bool StartDetachedThread(void (*body)()) {
    try {
        std::thread(body).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

WorkerLauncher& Launcher() {
    static WorkerLauncher launcher = StartDetachedThread;
    return launcher;
}

void WorkerMain() {
    Snapshot().EngineClickPoint.store(Engine::DecideClick());
    EngineState().EngineBusy.store(false, std::memory_order_release);
}

// The button the betting screen wants pressed next, or nothing.
std::optional<Point> BettingDecision() {
    const auto& e = EngineState();
    const auto& s = settings::Live();
    const auto& layout = reader::Layout();
    if (s.BetMax || s.EditValue == settings::kBetFive) {
        return layout.ClickPointMiddle;
    }
    if (s.EditValue == settings::kBetCurrent && e.EngineBetValue == 5) {
        return layout.ClickPointMiddle;
    }
    if (s.EditValue != settings::kBetCurrent) {
        const int32_t wanted = s.EditValue == settings::kBetRandom ? std::rand() % 5 + 1 : s.EditValue;
        if (e.EngineBetValue != wanted) {
            return layout.ClickPointLeft;
        }
    }
    if (snapshot::SlotSeen(e.EngineSnapshot, snapshot::kSlotDeal)) {
        return layout.ClickPointRight;
    }
    if (snapshot::SlotSeen(e.EngineSnapshot, snapshot::kSlotBetStep)) {
        return layout.ClickPointLeft;
    }
    return std::nullopt;
}

}  // namespace

EngineValues& EngineState() {
    static EngineValues values;
    return values;
}

WorkerLauncher SetWorkerLauncher(WorkerLauncher launcher) {
    const WorkerLauncher previous = Launcher();
    Launcher() = launcher;
    return previous;
}

void ResetEngineState() {
    auto& e = EngineState();
    e.EngineBusy.store(false);
    e.EngineSnapshot.clear();
    e.EngineCards.clear();
    e.EngineBetValue = 0;
    e.EngineDrawPoint = {};
    e.EngineStrategy = {};
    e.AnalysedSnapshot.clear();
    e.AnalysedCards.clear();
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

snapshot::ClickList Engine::NextClicks(const snapshot::StateString& state) {
    auto& e = EngineState();
    auto& snapshot = Snapshot();
    const bool busy = e.EngineBusy.load(std::memory_order_acquire);
    if (!busy) {
        e.EngineSnapshot = state;
        e.EngineCards = snapshot.CardList;
        e.EngineBetValue = snapshot.BetDisplayValue;
        e.EngineDrawPoint = reader::Layout().ClickPointRight;
        e.EngineStrategy = strategy_;
    }
    const bool changed =
        e.AnalysedSnapshot != e.EngineSnapshot || CardsDiffer(e.EngineCards, e.AnalysedCards);

    for (int slot = snapshot::kSlotNoElementA; slot <= snapshot::kSlotNoElementB; ++slot) {
        if (snapshot::SlotSeen(state, slot)) {
            e.AnalysedSnapshot.clear();  // analyse the screen behind the overlay afresh
            return {slot};
        }
    }

    if (snapshot::SlotSeen(state, snapshot::kSlotBetMax)) {
        if (const auto pick = BettingDecision()) {
            snapshot.EngineClickPoint.store(*pick);
            return {snapshot::ClickPointSlot};
        }
    }

    if (!busy && changed) {
        e.AnalysedSnapshot = e.EngineSnapshot;
        e.AnalysedCards = e.EngineCards;
        snapshot.EngineClickPoint.store(snapshot::kNoClickPoint);
        e.EngineBusy.store(true, std::memory_order_relaxed);
        if (!Launcher()(WorkerMain)) {
            e.EngineBusy.store(false, std::memory_order_relaxed);
        }
    }

    if (snapshot::IsValidClickPoint(snapshot.EngineClickPoint.load())) {
        return {snapshot::ClickPointSlot};
    }
    return {};
}

Point Engine::DecideClick() {
    const auto& e = EngineState();
    if (!snapshot::SlotSeen(e.EngineSnapshot, snapshot::kSlotDraw)) {
        return snapshot::kNoClickPoint;
    }
    return ChooseHold();
}

Point Engine::ChooseHold() {
    const auto& e = EngineState();
    const auto choice = e.EngineStrategy.Choose(e.EngineCards);
    return choice ? NextClick(e.EngineCards, *choice, e.EngineDrawPoint) : snapshot::kNoClickPoint;
}

void Engine::SetStrategy(Strategy strategy) {
    strategy_ = std::move(strategy);
    EngineState().AnalysedSnapshot.clear();
}

}  // namespace ventrolo::game
