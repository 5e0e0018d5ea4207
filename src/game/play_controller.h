#pragma once

// AutoPlay, Show Hint and Play Hint: playing by itself at the chosen speed, one hinted
// click, and the rules that stop automatic play.

#include <cstdint>
#include <optional>

#include "game/engine.h"
#include "game/hold_back.h"
#include "game/ui_ports.h"
#include "reader/game_reader.h"

namespace ventrolo::game {

struct PlayValues {
    uint32_t PlayHintStartTick = 0;
    // The game window was not in front at the previous keep-in-front check.
    bool refocusPending = false;
    Point lastPointerPosition;
    std::optional<uint32_t> lastStillTick;
    snapshot::StateString lastStepState;
};

PlayValues& Play();
void ResetPlay();

// The play-time limit of a PlayTime index, none for "Never Stop" or an unknown index.
std::optional<uint32_t> PlayTimeLimitMs(int32_t playTime);

class PlayController {
public:
    PlayController(Engine& engine, reader::GameReader& reader, HintDisplayPort& display,
                   MainWindowPort& window, TimerHost& timers);

    void ToggleAutoPlay();
    void ShowHint();
    void PlayHint();
    void AutoPlayStep();

    // Handles timers 105, 106, 109, 110 and 112; false for any other.
    bool OnTimer(int id);

    bool StepReady() const { return stepReady_; }
    // Why the last step of automatic play clicked nothing, if it held back.
    HoldBack HeldBack() const { return heldBack_; }
    // Tick at which automatic play was last switched on.
    uint32_t PlayStartTick() const { return playStart_; }

private:
    void OnAutoPlayTick();
    void OnStepResult();
    void OnHintResult();
    void OnKeepInFront();
    void CheckHoldToStop();
    uint32_t StepInterval() const;

    Engine& engine_;
    reader::GameReader& reader_;
    HintDisplayPort& display_;
    MainWindowPort& window_;
    TimerHost& timers_;
    bool stepReady_ = true;
    HoldBack heldBack_ = HoldBack::None;
    uint32_t playStart_ = 0;
};

}  // namespace ventrolo::game
