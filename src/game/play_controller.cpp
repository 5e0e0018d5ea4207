#include "game/play_controller.h"

#include "capture/geometry.h"
#include "capture/mouse_input.h"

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
// Half the side of the square around the engine's click point that a click aims at.
constexpr int32_t kClickPointReach = 3;

using snapshot::ClickPointSlot;

}  // namespace

std::optional<uint32_t> PlayTimeLimitMs(int32_t playTime) {
    constexpr uint32_t kHourMs = 3600000;
    constexpr uint32_t kHours[] = {1, 2, 4, 8, 16, 24};
    if (playTime < 0 || playTime >= settings::kPlayTimeNeverStop) {
        return std::nullopt;
    }
    return kHours[playTime] * kHourMs;
}

PlayController::PlayController(PlayParts parts) : parts_(std::move(parts)) {}

uint32_t PlayController::StepInterval() const {
    return static_cast<uint32_t>(parts_.settings.PlaySpeed) * kMsPerSpeedStep;
}

void PlayController::ToggleAutoPlay() {
    auto& live = parts_.settings;
    auto& desktop = parts_.desktop;
    auto& timers = parts_.timers;
    // AutoPlay pressed on a window still being made ready, or whose game is not found
    // yet, plays as soon as the game shows: an early press is not lost. A Play Hint is
    // for the game on the screen now.
    if (!AutoPlayRunning_ && !parts_.reader.Locate() &&
        (PlayHintMode_ || !parts_.reader.HasWindow())) {
        return;
    }
    const bool on = !AutoPlayRunning_;
    AutoPlayRunning_ = on;

    if (on) {
        if (!PlayHintMode_) {
            parts_.user.Look();
            const Point p = parts_.user.Pointer();
            parts_.user.MovePointer({p.x, p.y - kPointerLift});  // out of the way of the game
        }
        timers.ArmTimer(kTimerAutoPlay, kFirstStepMs);
        if (const auto limit = PlayTimeLimitMs(live.PlayTime)) {
            timers.ArmTimer(kTimerPlayTimeOver, *limit);
        } else if (live.PlayTime == settings::kPlayTimeNeverStop) {
            timers.KillTimer(kTimerPlayTimeOver);
        }
        playStart_ = desktop.TickCount();
        timers.ArmTimer(kTimerPlayClock, kPlayClockMs);
    } else {
        PlayHintMode_ = false;
        heldBack_ = HoldBack::None;
        timers.KillTimer(kTimerAutoPlay);
        timers.KillTimer(kTimerPlayTimeOver);
        timers.KillTimer(kTimerPlayClock);
    }

    // Restores playing again after the play-time limit switched it off.
    if (live.PlayTime < settings::kPlayTimeNeverStop) {
        live.AlwaysPlayAgain = true;
    }

    frontRefused_ = false;
    if (on) {
        if (!parts_.reader.IsLocatedAndForeground()) {
            frontRefused_ = !parts_.reader.BringToFront();
        }
        timers.ArmTimer(kTimerKeepInFront, kKeepInFrontMs);
    } else {
        timers.KillTimer(kTimerKeepInFront);
    }
    parts_.window.SetAutoPlayState(on);
}

void PlayController::PlayHint() {
    if (!parts_.reader.IsLocated() || AutoPlayRunning_ || !stepReady_) {
        return;
    }
    PlayHintStartTick_ = parts_.desktop.TickCount();
    PlayHintMode_ = true;
    ToggleAutoPlay();
    if (!AutoPlayRunning_) {
        PlayHintMode_ = false;  // the game was gone; a later AutoPlay is a full one
    }
}

void PlayController::ShowHint() {
    if (!parts_.reader.IsLocated() || AutoPlayRunning_ || !stepReady_) {
        return;
    }
    const snapshot::Reading reading = parts_.reader.GetState();
    parts_.display.SetText(reading);
    parts_.statistics.UpdateStatistics(reading, parts_.reader, parts_.window);
    parts_.hands.Observe(reading, Player::ByHand);
    if (CheckHoldBack(reading, parts_.reader) != HoldBack::None) {
        parts_.display.SetMarkers({}, snapshot::kNoClickPoint);
        return;
    }
    const snapshot::ClickList list = parts_.engine.NextClicks(reading, parts_.settings);
    if (parts_.engine.Busy()) {
        parts_.timers.ArmTimer(kTimerHintPoll, kPollMs);
    } else {
        parts_.display.SetMarkers(list, parts_.engine.ClickPoint());
    }
}

void PlayController::AutoPlayStep() {
    const snapshot::Reading reading = parts_.reader.GetState();
    parts_.statistics.UpdateStatistics(reading, parts_.reader, parts_.window);
    parts_.hands.Observe(reading, PlayHintMode_ ? Player::Hint : Player::Auto);
    parts_.display.SetText(reading);

    if (!parts_.settings.AlwaysPlayAgain &&
        (snapshot::SlotSeen(reading.state, snapshot::kSlotNoElementB) ||
         snapshot::SlotSeen(reading.state, snapshot::kSlotBetMax))) {
        ToggleAutoPlay();  // the game is over and no new one is wanted
        return;
    }

    heldBack_ = JudgeStep(reading);
    snapshot::ClickList list;
    if (heldBack_ == HoldBack::None) {
        stepReady_ = false;
        list = parts_.engine.NextClicks(reading, parts_.settings);
        if (parts_.engine.Busy()) {
            parts_.timers.ArmTimer(kTimerStepPoll, kPollMs);
            return;
        }
        stepReady_ = ClickElements(list, reading);
    }
    if (PlayHintMode_) {
        if (!list.empty() || parts_.desktop.TickCount() - PlayHintStartTick_ >= kPlayHintGiveUpMs) {
            ToggleAutoPlay();
        }
    }
}

HoldBack PlayController::JudgeStep(const snapshot::Reading& reading) {
    const ClickInFlight::Answer answer =
        parts_.clickInFlight.Judge(reading, parts_.desktop.TickCount());
    if (frontRefused_) {
        return HoldBack::NotInFront;
    }
    switch (parts_.user.InUse()) {
        case capture::UserInUse::Mouse:
            return HoldBack::MouseInUse;
        case capture::UserInUse::Keys:
            return HoldBack::KeysInUse;
        case capture::UserInUse::Nothing:
            break;
    }
    if (const HoldBack seen = CheckHoldBack(reading, parts_.reader); seen != HoldBack::None) {
        return seen;
    }
    if (const HoldBack why = WhyNothingToAct(reading, parts_.reader); why != HoldBack::None) {
        return why;
    }
    switch (answer) {
        case ClickInFlight::Answer::Waiting:
            return HoldBack::AwaitingAnswer;
        case ClickInFlight::Answer::NotAnswering:
            return HoldBack::NotAnswering;
        case ClickInFlight::Answer::Answered:
            break;
    }
    return HoldBack::None;
}

bool PlayController::ClickElements(const snapshot::ClickList& list,
                                   const snapshot::Reading& reading) {
    auto& reader = parts_.reader;
    if (list.empty() || !reader.IsLocated() || capture::IsMouseButtonDown(parts_.desktop, false) ||
        !AutoPlayRunning_ || parts_.clickInFlight.Pending()) {
        return true;
    }
    const int32_t slot = list.front();
    const Point point = parts_.engine.ClickPoint();
    const bool startsNewGame = slot == snapshot::kSlotNoElementB || slot == snapshot::kSlotBetMax ||
                               (slot == ClickPointSlot && point == reading.places.ClickPointMiddle);
    if (!parts_.settings.AlwaysPlayAgain && startsNewGame && !PlayHintMode_) {
        return true;
    }
    if (!reader.IsLocatedAndForeground() || reader.IsCovered()) {
        return true;  // the click could land on whatever is in front
    }
    const Rect target = slot == ClickPointSlot
                            ? Rect{point.x - kClickPointReach, point.y - kClickPointReach,
                                   point.x + kClickPointReach, point.y + kClickPointReach}
                            : reading.places.ElementRect[slot];
    if (reader.ClickInWindow(target, parts_.user)) {
        parts_.clickInFlight.Sent(reading, parts_.desktop.TickCount());
    }
    return true;
}

bool PlayController::OnTimer(int id) {
    switch (id) {
        case kTimerAutoPlay:
            OnAutoPlayTick();
            return true;
        case kTimerPlayTimeOver:
            parts_.timers.KillTimer(kTimerPlayTimeOver);
            parts_.settings.AlwaysPlayAgain = false;  // finish this hand, then stop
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
    parts_.timers.KillTimer(kTimerAutoPlay);
    if (stepReady_) {
        AutoPlayStep();
    }
    if (!parts_.reader.HasWindow()) {
        ToggleAutoPlay();
    }
    CheckHoldToStop();
    if (AutoPlayRunning_) {
        parts_.timers.ArmTimer(kTimerAutoPlay, StepInterval());
    }
}

void PlayController::CheckHoldToStop() {
    const uint32_t now = parts_.desktop.TickCount();
    if (!lastStillTick_) {
        lastStillTick_ = now;
    }
    if (!capture::IsMouseButtonDown(parts_.desktop, false) || !AutoPlayRunning_) {
        lastStillTick_ = now;
        return;
    }
    const Point p = parts_.desktop.CursorPos();
    if (capture::Distance(lastPointerPosition_.x, lastPointerPosition_.y, p.x, p.y) >
        kStillRadius) {
        lastPointerPosition_ = p;
        lastStillTick_ = now;
    }
    if (now - *lastStillTick_ >= kHoldToStopMs && !parts_.window.IsPointerOnAutoPlayButton()) {
        ToggleAutoPlay();
    }
}

void PlayController::OnStepResult() {
    if (parts_.engine.Busy()) {
        return;
    }
    parts_.timers.KillTimer(kTimerStepPoll);
    const snapshot::Reading reading = parts_.reader.GetState();  // refreshes the cards and pictures
    heldBack_ = JudgeStep(reading);
    if (snapshot::IsValidClickPoint(parts_.engine.ClickPoint()) && heldBack_ == HoldBack::None) {
        if (AutoPlayRunning_) {
            ClickElements({ClickPointSlot}, reading);
        }
        if (PlayHintMode_) {
            ToggleAutoPlay();
        }
    }
    stepReady_ = true;
    if (AutoPlayRunning_) {
        parts_.timers.ArmTimer(kTimerAutoPlay, StepInterval());
    }
}

void PlayController::OnHintResult() {
    if (parts_.engine.Busy()) {
        return;
    }
    parts_.timers.KillTimer(kTimerHintPoll);
    const snapshot::Reading reading = parts_.reader.GetState();
    if (snapshot::IsValidClickPoint(parts_.engine.ClickPoint()) &&
        CheckHoldBack(reading, parts_.reader) == HoldBack::None) {
        parts_.display.SetText(reading);
        parts_.display.SetMarkers({ClickPointSlot}, parts_.engine.ClickPoint());
    }
}

void PlayController::OnKeepInFront() {
    parts_.timers.KillTimer(kTimerKeepInFront);
    const bool inFront = parts_.reader.IsLocatedAndForeground();
    if (inFront) {
        frontRefused_ = false;  // the user clicked the game
    } else if (!frontRefused_ && !capture::IsMouseButtonDown(parts_.desktop, false)) {
        if (!refocusPending_) {
            refocusPending_ = true;
            parts_.timers.ArmTimer(kTimerKeepInFront, kRefocusDelayMs);
            return;
        }
        // A user at work in another program is not pulled out of it: the game comes back
        // once the hands rest. Asking again after a refusal only flashes the browser's
        // taskbar button.
        if (parts_.user.InUse() == capture::UserInUse::Nothing) {
            frontRefused_ = !parts_.reader.BringToFront();
            refocusPending_ = false;
        }
    }
    parts_.timers.ArmTimer(kTimerKeepInFront, kKeepInFrontMs);
}

}  // namespace ventrolo::game
