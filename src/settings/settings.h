#pragma once

// The live settings: loaded from the settings file at start-up and after the options
// dialog's OK, which is the only writer of the file.

#include <cstdint>
#include <string>

#include "settings/config.h"

namespace ventrolo::settings {

// Indexes of the "Play Time" and "Bet per deal" lists.
inline constexpr int32_t kPlayTimeNeverStop = 6;
inline constexpr int32_t kBetCurrent = 0;
inline constexpr int32_t kBetFive = 5;
inline constexpr int32_t kBetRandom = 6;
// What a save writes for a list without a selection.
inline constexpr int32_t kNoSelection = -1;

struct Settings {
    int32_t PlaySpeed = 4;  // 1 fast .. 10 slow
    bool AlwaysHint = true;
    bool MinimizeToTray = false;
    bool AlwaysOnTop = true;
    bool AlwaysPlayAgain = true;
    int32_t PlayTime = kPlayTimeNeverStop;
    bool PlaySoundOnStart = false;
    std::string SoundFile = "Ventrolo.wav";
    int32_t EditValue = kBetCurrent;
    bool BetMax = true;
};

// The process-wide live record. Until the first load its EditValue is 1, not the
// file's default.
Settings& Live();

// Back to the values at process start, for tests.
void ResetLive();

// Reads the file (defaults for whatever is missing), normalises, and replaces Live().
void LoadSettings(const CConfig& config);

// Writes all ten values in their fixed order. False when any write failed.
bool SaveSettings(const CConfig& config, const Settings& values);

}  // namespace ventrolo::settings
