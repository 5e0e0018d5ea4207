#include "game/monitor.h"

#include <cstdio>

namespace ventrolo::game {

Monitor::Monitor(const PlayParts& parts, const PlayController& play,
                 platform::ScreenSharing* sharing)
    : parts_(parts), play_(play), sharing_(sharing) {}

void Monitor::Start() {
    clockEnabled_ = false;
    parts_.timers.ArmTimer(kTimerMonitor, kMonitorMs);
    parts_.timers.ArmTimer(kTimerClockEnable, kClockEnableMs);
}

bool Monitor::OnTimer(int id) {
    switch (id) {
        case kTimerMonitor:
            OnMonitorTick();
            return true;
        case kTimerPlayClock:
            OnPlayClock();
            return true;
        case kTimerClockEnable:
            parts_.timers.KillTimer(kTimerClockEnable);
            clockEnabled_ = true;
            return true;
        default:
            return false;
    }
}

void Monitor::OnMonitorTick() {
    auto& reader = parts_.reader;
    auto& window = parts_.window;
    parts_.timers.KillTimer(kTimerMonitor);
    parts_.user.Look();  // between play's ticks too, so that a rest is timed from its start
    if (!window.IsBugReportOpen()) {
        if (reader.IsLocated() || reader.Locate()) {
            MonitorStep();
        } else if (!reader.HasWindow()) {
            window.SetStatusText(kPaneStatus, NotFoundText(), true);
            parts_.statistics.GameLost();
        } else if (const auto percent = reader.UnreadableScalePercent()) {
            window.SetStatusText(kPaneStatus, UnreadableScaleText(*percent), true);
        } else {
            window.SetStatusText(kPaneStatus, SearchingText(), true);
        }
    }
    parts_.timers.ArmTimer(kTimerMonitor, kMonitorMs);
}

std::string Monitor::SearchingText() {
    auto& reader = parts_.reader;
    if (reader.ZoomAdvised()) {
        return HoldBackText(HoldBack::ZoomNotReset);
    }
    if (play_.AutoPlayRunning()) {
        return HoldBackText(reader.PreparingWindow() ? HoldBack::Preparing : HoldBack::Searching);
    }
    return reader.ZoomResetPending() ? "searching for game area" : "Searching for game area";
}

std::string Monitor::NotFoundText() {
    // Without a picture there is no window to find the game in: say what the user can do.
    std::string why = sharing_ ? sharing_->WhyNoPicture() : std::string();
    return why.empty() ? "Game Not Found" : why;
}

std::string UnreadableScaleText(int32_t percent) {
    return "Game at " + std::to_string(percent) + " %: too large";
}

void Monitor::MonitorStep() {
    const bool playing = play_.AutoPlayRunning();
    HoldBack heldBack = play_.HeldBack();
    // A shared picture that may not be clicked counts as covered for play alone: it is read
    // and advised as any other, and the status line says what would let it be played.
    const std::string noPlay = sharing_ ? sharing_->WhyNoPlay() : std::string();
    if (!playing) {
        const snapshot::Reading reading = parts_.reader.GetState();
        parts_.statistics.UpdateStatistics(reading, parts_.reader, parts_.window);
        parts_.hands.Observe(reading, Player::ByHand);
        parts_.display.SetText(reading);
        // A click of a Play Hint is answered while nobody plays, too.
        parts_.clickInFlight.Judge(reading, parts_.desktop.TickCount());
        heldBack = CheckHoldBack(reading, parts_.reader);
        if (heldBack == HoldBack::Covered && !noPlay.empty()) {
            heldBack = CheckReading(reading, parts_.reader);
        }
        if (parts_.settings.AlwaysHint) {
            const snapshot::ClickList list =
                heldBack == HoldBack::None ? parts_.engine.NextClicks(reading, parts_.settings)
                                           : snapshot::ClickList{};
            parts_.display.SetMarkers(list, parts_.engine.ClickPoint());
        }
    }
    const bool onlyRead =
        !noPlay.empty() && (heldBack == HoldBack::Covered || heldBack == HoldBack::None);
    const std::string why = onlyRead ? noPlay : HoldBackText(heldBack);
    // Where the desktop hides the pointer, the user must know that a hand on the mouse is
    // not seen.
    const std::string status = parts_.engine.Busy()        ? "Thinking..."
                               : !why.empty()              ? why
                               : !playing                  ? "Monitoring game..."
                               : parts_.user.SeesPointer() ? "Playing..."
                                                           : "Playing, mouse not watched";
    parts_.window.SetStatusText(kPaneStatus, status, true);
}

void Monitor::OnPlayClock() {
    if (clockEnabled_) {
        const uint32_t elapsed = parts_.desktop.TickCount() - play_.PlayStartTick();
        parts_.window.SetStatusText(kPaneClock, FormatPlayClock(elapsed), true);
    }
}

std::string FormatPlayClock(uint32_t elapsedMs) {
    const uint32_t seconds = elapsedMs / 1000;
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", seconds / 3600 % 24, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

}  // namespace ventrolo::game
