#pragma once

// AutoPlay, Show Hint and Play Hint: playing by itself at the chosen speed, one hinted
// click, the rules that stop automatic play, and what may be clicked meanwhile.

#include <cstdint>
#include <optional>

#include "capture/user_activity.h"
#include "game/click_in_flight.h"
#include "game/engine.h"
#include "game/hand_tracker.h"
#include "game/hold_back.h"
#include "game/statistics.h"
#include "game/ui_ports.h"
#include "platform/desktop.h"
#include "reader/game_reader.h"
#include "settings/settings.h"

namespace ventrolo::game {

// The play-time limit of a PlayTime index, none for "Never Stop" or an unknown index.
std::optional<uint32_t> PlayTimeLimitMs(int32_t playTime);

// What the play controller works with; all of it outlives the controller.
struct PlayParts {
    platform::Desktop& desktop;
    settings::Settings& settings;
    Engine& engine;
    reader::GameReader& reader;
    Statistics& statistics;
    HandTracker& hands;
    HintDisplayPort& display;
    MainWindowPort& window;
    TimerHost& timers;
    // Shared with the heartbeat, which sees the screen while play is off.
    ClickInFlight& clickInFlight;
    // The user's hands on the mouse and keys; the heartbeat keeps it looking.
    capture::UserActivity& user;
};

class PlayController {
  public:
    explicit PlayController(PlayParts parts);

    void ToggleAutoPlay();
    void ShowHint();
    void PlayHint();
    void AutoPlayStep();

    // Handles timers 105, 106, 109, 110 and 112; false for any other.
    bool OnTimer(int id);

    // Presses the list's first entry under the play policy: nothing while play is off or
    // a click of ours is in flight, no new game without "Always play again" unless
    // hinting, nothing on a game that is not in front or is covered, nothing outside the
    // window, nothing while the user's hands are busy. One click a step: whatever follows
    // is asked for again once the screen has answered it. `reading` is what the screen
    // showed. Always true.
    bool ClickElements(const snapshot::ClickList& list, const snapshot::Reading& reading);

    bool AutoPlayRunning() const { return AutoPlayRunning_; }
    bool PlayHintMode() const { return PlayHintMode_; }
    bool StepReady() const { return stepReady_; }
    // Tick at which automatic play was last switched on.
    uint32_t PlayStartTick() const { return playStart_; }
    // Why the last step of automatic play clicked nothing, if it held back.
    HoldBack HeldBack() const { return heldBack_; }

  private:
    void OnAutoPlayTick();
    void OnStepResult();
    void OnHintResult();
    void OnKeepInFront();
    void CheckHoldToStop();
    // Why this step may click nothing: what the reading shows, then the last click.
    HoldBack JudgeStep(const snapshot::Reading& reading);
    uint32_t StepInterval() const;

    PlayParts parts_;
    bool AutoPlayRunning_ = false;
    bool PlayHintMode_ = false;
    bool stepReady_ = true;
    uint32_t playStart_ = 0;
    HoldBack heldBack_ = HoldBack::None;
    uint32_t PlayHintStartTick_ = 0;
    // The game window was not in front at the previous keep-in-front check.
    bool refocusPending_ = false;
    // The system refused to bring the game's window to the front; play waits for the user.
    bool frontRefused_ = false;
    Point lastPointerPosition_;
    std::optional<uint32_t> lastStillTick_;
};

}  // namespace ventrolo::game
