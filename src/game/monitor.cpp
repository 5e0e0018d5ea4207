#include "game/monitor.h"

#include <cstdio>

#include "game/statistics.h"
#include "reader/game_window.h"
#include "settings/settings.h"

namespace ventrolo::game {

Monitor::Monitor(Engine& engine, reader::GameReader& reader, HintDisplayPort& display,
                 MainWindowPort& window, TimerHost& timers, const PlayController& play)
    : engine_(engine),
      reader_(reader),
      display_(display),
      window_(window),
      timers_(timers),
      play_(play) {}

void Monitor::Start() {
    clockEnabled_ = false;
    timers_.ArmTimer(kTimerMonitor, kMonitorMs);
    timers_.ArmTimer(kTimerClockEnable, kClockEnableMs);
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
            timers_.KillTimer(kTimerClockEnable);
            clockEnabled_ = true;
            return true;
        default:
            return false;
    }
}

void Monitor::OnMonitorTick() {
    timers_.KillTimer(kTimerMonitor);
    if (!window_.IsBugReportOpen()) {
        if (reader_.IsLocated() || reader_.Locate()) {
            MonitorStep();
        } else if (!reader_.HasWindow()) {
            window_.SetStatusText(kPaneStatus, "Game Not Found", true);
            Statistics().rereadTokens = true;
        } else {
            window_.SetStatusText(kPaneStatus,
                                  reader::Discovery().zoomResetPending
                                      ? "searching for game area"
                                      : "Searching for game area",
                                  true);
        }
    }
    timers_.ArmTimer(kTimerMonitor, kMonitorMs);
}

void Monitor::MonitorStep() {
    const bool playing = Snapshot().AutoPlayRunning;
    HoldBack heldBack = play_.HeldBack();
    if (!playing) {
        const snapshot::StateString state = reader_.GetState();
        UpdateStatistics(state, reader_, window_);
        display_.SetText(state);
        heldBack = CheckHoldBack(state, Snapshot().CardList, reader_);
        if (settings::Live().AlwaysHint) {
            display_.SetMarkers(heldBack == HoldBack::None ? engine_.NextClicks(state)
                                                           : snapshot::ClickList{});
        }
    }
    const std::string status = EngineState().EngineBusy.load(std::memory_order_acquire)
                                   ? "Thinking..."
                               : heldBack != HoldBack::None ? HoldBackText(heldBack)
                               : playing                    ? "Playing..."
                                                            : "Monitoring game...";
    window_.SetStatusText(kPaneStatus, status, true);
}

void Monitor::OnPlayClock() {
    if (clockEnabled_) {
        const uint32_t elapsed = platform::CurrentDesktop().TickCount() - play_.PlayStartTick();
        window_.SetStatusText(kPaneClock, FormatPlayClock(elapsed), true);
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
