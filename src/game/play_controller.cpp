#include "game/play_controller.h"

#include "capture/geometry.h"
#include "capture/mouse_input.h"
#include "game/statistics.h"
#include "settings/settings.h"

namespace ventrolo::game {

namespace {

constexpr uint32_t kFirstStepMs = 500;
constexpr uint32_t kPollMs = 20;
constexpr uint32_t kPlayClockMs = 1000;
constexpr uint32_t kKeepInFrontMs = 500;
constexpr uint32_t kRefocusDelayMs = 3000;
constexpr uint32_t kHoldToStopMs = 3000;
constexpr uint32_t kPlayHintGiveUpMs = 3000;
constexpr float kStillRadius = 15.0f;
constexpr int32_t kPointerLift = 25;
constexpr uint32_t kMsPerSpeedStep = 301;

platform::Desktop& Desktop() { return platform::CurrentDesktop(); }

bool EngineBusy() { return EngineState().EngineBusy.load(std::memory_order_acquire); }

bool HasClickPoint() { return snapshot::IsValidClickPoint(Snapshot().EngineClickPoint.load()); }

}  // namespace

PlayValues& Play() {
    static PlayValues values;
    return values;
}

void ResetPlay() { Play() = PlayValues{}; }

std::optional<uint32_t> PlayTimeLimitMs(int32_t playTime) {
    constexpr uint32_t kHourMs = 3600000;
    constexpr uint32_t kHours[] = {1, 2, 4, 8, 16, 24};
    if (playTime < 0 || playTime >= settings::kPlayTimeNeverStop) {
        return std::nullopt;
    }
    return kHours[playTime] * kHourMs;
}

PlayController::PlayController(Engine& engine, reader::GameReader& reader,
                               HintDisplayPort& display, MainWindowPort& window,
                               TimerHost& timers)
    : engine_(engine), reader_(reader), display_(display), window_(window), timers_(timers) {}

uint32_t PlayController::StepInterval() const {
    return static_cast<uint32_t>(settings::Live().PlaySpeed) * kMsPerSpeedStep;
}

void PlayController::ToggleAutoPlay() {
    auto& snapshot = Snapshot();
    auto& live = settings::Live();
    if (!snapshot.AutoPlayRunning && !reader_.Locate()) {
        return;
    }
    const bool on = !snapshot.AutoPlayRunning;
    snapshot.AutoPlayRunning = on;

    if (on) {
        if (!snapshot.PlayHintMode) {
            const Point p = Desktop().CursorPos();
            capture::MoveCursorTo(p.x, p.y - kPointerLift);  // out of the way of the game
        }
        timers_.ArmTimer(kTimerAutoPlay, kFirstStepMs);
        if (const auto limit = PlayTimeLimitMs(live.PlayTime)) {
            timers_.ArmTimer(kTimerPlayTimeOver, *limit);
        } else if (live.PlayTime == settings::kPlayTimeNeverStop) {
            timers_.KillTimer(kTimerPlayTimeOver);
        }
        playStart_ = Desktop().TickCount();
        timers_.ArmTimer(kTimerPlayClock, kPlayClockMs);
    } else {
        snapshot.PlayHintMode = false;
        heldBack_ = HoldBack::None;
        timers_.KillTimer(kTimerAutoPlay);
        timers_.KillTimer(kTimerPlayTimeOver);
        timers_.KillTimer(kTimerPlayClock);
    }

    // Restores playing again after the play-time limit switched it off.
    if (live.PlayTime < settings::kPlayTimeNeverStop) {
        live.AlwaysPlayAgain = true;
    }

    if (on) {
        if (!reader_.IsLocatedAndForeground()) {
            reader_.BringToFront();
        }
        timers_.ArmTimer(kTimerKeepInFront, kKeepInFrontMs);
    } else {
        timers_.KillTimer(kTimerKeepInFront);
    }
    window_.SetAutoPlayState(on);
}

void PlayController::PlayHint() {
    auto& snapshot = Snapshot();
    if (!reader_.IsLocated() || snapshot.AutoPlayRunning || !stepReady_) {
        return;
    }
    Play().PlayHintStartTick = Desktop().TickCount();
    snapshot.PlayHintMode = true;
    ToggleAutoPlay();
    if (!snapshot.AutoPlayRunning) {
        snapshot.PlayHintMode = false;  // the game was gone; a later AutoPlay is a full one
    }
}

void PlayController::ShowHint() {
    if (!reader_.IsLocated() || Snapshot().AutoPlayRunning || !stepReady_) {
        return;
    }
    const snapshot::StateString state = reader_.GetState();
    display_.SetText(state);
    UpdateStatistics(state, reader_, window_);
    if (CheckHoldBack(state, Snapshot().CardList, reader_) != HoldBack::None) {
        display_.SetMarkers({});
        return;
    }
    const snapshot::ClickList list = engine_.NextClicks(state);
    if (EngineBusy()) {
        timers_.ArmTimer(kTimerHintPoll, kPollMs);
    } else {
        display_.SetMarkers(list);
    }
}

void PlayController::AutoPlayStep() {
    auto& snapshot = Snapshot();
    const snapshot::StateString state = reader_.GetState();
    Play().lastStepState = state;
    UpdateStatistics(state, reader_, window_);
    display_.SetText(state);

    if (!settings::Live().AlwaysPlayAgain &&
        (snapshot::SlotSeen(state, snapshot::kSlotNoElementB) || snapshot::SlotSeen(state, snapshot::kSlotBetMax))) {
        ToggleAutoPlay();  // the game is over and no new one is wanted
        return;
    }

    heldBack_ = CheckHoldBack(state, snapshot.CardList, reader_);
    snapshot::ClickList list;
    if (heldBack_ == HoldBack::None) {
        stepReady_ = false;
        list = engine_.NextClicks(state);
        if (EngineBusy()) {
            timers_.ArmTimer(kTimerStepPoll, kPollMs);
            return;
        }
        stepReady_ = reader_.ClickElements(list);
    }
    if (snapshot.PlayHintMode) {
        if (!list.empty() ||
            Desktop().TickCount() - Play().PlayHintStartTick >= kPlayHintGiveUpMs) {
            ToggleAutoPlay();
        }
    }
}

bool PlayController::OnTimer(int id) {
    switch (id) {
        case kTimerAutoPlay:
            OnAutoPlayTick();
            return true;
        case kTimerPlayTimeOver:
            timers_.KillTimer(kTimerPlayTimeOver);
            settings::Live().AlwaysPlayAgain = false;  // finish this hand, then stop
            return true;
        case kTimerKeepInFront:
            OnKeepInFront();
            return true;
        case kTimerHintPoll:
            OnHintResult();
            return true;
        case kTimerStepPoll:
            OnStepResult();
            return true;
        default:
            return false;
    }
}

void PlayController::OnAutoPlayTick() {
    timers_.KillTimer(kTimerAutoPlay);
    if (stepReady_) {
        AutoPlayStep();
    }
    if (!reader_.HasWindow()) {
        ToggleAutoPlay();
    }
    CheckHoldToStop();
    if (Snapshot().AutoPlayRunning) {
        timers_.ArmTimer(kTimerAutoPlay, StepInterval());
    }
}

void PlayController::CheckHoldToStop() {
    auto& play = Play();
    const uint32_t now = Desktop().TickCount();
    if (!play.lastStillTick) {
        play.lastStillTick = now;
    }
    if (!capture::IsMouseButtonDown(false) || !Snapshot().AutoPlayRunning) {
        play.lastStillTick = now;
        return;
    }
    const Point p = Desktop().CursorPos();
    const Point& last = play.lastPointerPosition;
    if (capture::Distance(last.x, last.y, p.x, p.y) > kStillRadius) {
        play.lastPointerPosition = p;
        play.lastStillTick = now;
    }
    if (now - *play.lastStillTick >= kHoldToStopMs && !window_.IsPointerOnAutoPlayButton()) {
        ToggleAutoPlay();
    }
}

void PlayController::OnStepResult() {
    if (EngineBusy()) {
        return;
    }
    timers_.KillTimer(kTimerStepPoll);
    const snapshot::StateString state = reader_.GetState();  // refreshes the cards and pictures
    auto& snapshot = Snapshot();
    heldBack_ = CheckHoldBack(state, snapshot.CardList, reader_);
    if (HasClickPoint() && heldBack_ == HoldBack::None) {
        if (snapshot.AutoPlayRunning) {
            reader_.ClickElements({snapshot::ClickPointSlot});
        }
        if (snapshot.PlayHintMode) {
            ToggleAutoPlay();
        }
    }
    stepReady_ = true;
    if (snapshot.AutoPlayRunning) {
        timers_.ArmTimer(kTimerAutoPlay, StepInterval());
    }
}

void PlayController::OnHintResult() {
    if (EngineBusy()) {
        return;
    }
    timers_.KillTimer(kTimerHintPoll);
    const snapshot::StateString state = reader_.GetState();
    if (HasClickPoint() &&
        CheckHoldBack(state, Snapshot().CardList, reader_) == HoldBack::None) {
        display_.SetText(state);
        display_.SetMarkers({snapshot::ClickPointSlot});
    }
}

void PlayController::OnKeepInFront() {
    timers_.KillTimer(kTimerKeepInFront);
    auto& play = Play();
    if (!reader_.IsLocatedAndForeground() && !capture::IsMouseButtonDown(false)) {
        if (!play.refocusPending) {
            play.refocusPending = true;
            timers_.ArmTimer(kTimerKeepInFront, kRefocusDelayMs);
            return;
        }
        reader_.BringToFront();
        play.refocusPending = false;
    }
    timers_.ArmTimer(kTimerKeepInFront, kKeepInFrontMs);
}

}  // namespace ventrolo::game
