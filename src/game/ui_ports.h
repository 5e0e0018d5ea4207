#pragma once

// What the game logic asks of the main window. The Qt window implements these; the tests
// put recorders in their place, so every timer case runs without an event loop.

#include <cstdint>
#include <string>

#include "game/hand_record.h"
#include "snapshot/clicks.h"
#include "snapshot/reading.h"

namespace ventrolo::game {

// Timer numbers of the main window.
enum TimerId : int {
    kTimerToTray = 103,
    kTimerMonitor = 104,
    kTimerAutoPlay = 105,
    kTimerPlayTimeOver = 106,
    kTimerPlayClock = 107,
    kTimerClockEnable = 108,
    kTimerKeepInFront = 109,
    kTimerHintPoll = 110,
    kTimerStepPoll = 112,
};

class TimerHost {
  public:
    virtual ~TimerHost() = default;
    // Arms (or re-arms) the timer to fire every `ms` milliseconds until killed.
    virtual void ArmTimer(int id, uint32_t ms) = 0;
    virtual void KillTimer(int id) = 0;
};

// Status panes: 0 status line, 1 play clock, 2 games, 3 best win, 4 tokens.
enum StatusPane : int {
    kPaneStatus = 0,
    kPaneClock = 1,
    kPaneGames = 2,
    kPaneBest = 3,
    kPaneTokens = 4
};

class MainWindowPort {
  public:
    virtual ~MainWindowPort() = default;
    // False for a pane above 4.
    virtual bool SetStatusText(int pane, const std::string& text, bool redraw) = 0;
    // Buttons show automatic play on or off.
    virtual void SetAutoPlayState(bool on) = 0;
    // The pointer rests on the AutoPlay button, whose own command stops play.
    virtual bool IsPointerOnAutoPlayButton() = 0;
    // The bug-report window is open.
    virtual bool IsBugReportOpen() = 0;
};

class HintDisplayPort {
  public:
    virtual ~HintDisplayPort() = default;
    // The reading to show: its state, and the pictures it carries.
    virtual void SetText(const snapshot::Reading& reading) = 0;
    // `clickPoint` is where an entry ClickPointSlot points.
    virtual void SetMarkers(const snapshot::ClickList& list, Point clickPoint) = 0;
};

// Told of every completed hand, seen whole or not.
class HandRecordPort {
  public:
    virtual ~HandRecordPort() = default;
    virtual void HandPlayed(const HandRecord& record) = 0;
};

}  // namespace ventrolo::game
