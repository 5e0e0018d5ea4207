#pragma once

// The settings: loaded from the settings file at start-up and after the options dialog's
// OK, which is the only writer of the file; the running program keeps them live.

#include <array>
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

// The hold strategy, and the pay table the best-return strategy plays for.
inline constexpr int32_t kStrategyRules = 0;
inline constexpr int32_t kStrategyBestReturn = 1;
inline constexpr int32_t kPayTableFull = 0;
inline constexpr int32_t kPayTableNsud = 1;
inline constexpr int32_t kPayTableCustom = 2;
// A custom table's rows, per coin at a bet of five: natural royal, four deuces, wild royal,
// five of a kind, straight flush, four of a kind, full house, flush, straight, three of a
// kind. A row outside 0..kMaxPay reads as the full-pay table's row.
inline constexpr int kPayRows = 10;
inline constexpr int32_t kMaxPay = 100000;
inline constexpr std::array<int32_t, kPayRows> kFullPayRows{800, 200, 25, 15, 9, 5, 3, 2, 2, 1};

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
    int32_t Strategy = kStrategyRules;
    int32_t PayTable = kPayTableFull;
    std::array<int32_t, kPayRows> CustomPays = kFullPayRows;
    // The hand history: one line per completed hand, in `HistoryFolder` (UTF-8), or in the
    // default folder (history/history_folder.h) while that is empty.
    bool KeepHistory = true;
    std::string HistoryFolder;
};

// The live settings before the file is first read: the defaults, but EditValue 1.
Settings StartValues();

// Reads the file (defaults for whatever is missing) and normalises.
Settings LoadSettings(const CConfig& config);

// What a load makes of `values`: each value out of its range replaced as a load replaces it.
// For values that could not be saved and are kept for the running program instead.
Settings Normalised(Settings values);

// Writes every value: the ten options in their fixed order, then the strategy, the pay
// table, the custom table's rows and the hand history's two. False when any write failed.
bool SaveSettings(const CConfig& config, const Settings& values);

}  // namespace ventrolo::settings
