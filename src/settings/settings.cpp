/*
 * Moves the options between a Settings value and the settings file. LoadSettings reads each key
 * with its default as the fallback and passes the result through Normalised, so callers get list
 * indexes and pays within the limits checked there. SaveSettings writes the values as they are
 * given, without normalising, so an odd value can sit in the file until the next load replaces it.
 * Section and key names must agree between the two, or a saved option would come back as its
 * default.
 */
#include "settings/settings.h"

#include <iterator>
#include <vector>

namespace ventrolo::settings {

namespace {

constexpr char kSpeed[] = "SPEED";
constexpr char kGeneral[] = "GENERAL";
constexpr char kAutoPlay[] = "AUTO-PLAY";
constexpr char kSound[] = "SOUND";
constexpr char kStrategy[] = "STRATEGY";
constexpr char kPayTable[] = "PAY-TABLE";
constexpr char kHistory[] = "HISTORY";
// Indexed by pay row, in the same order as kFullPayRows: row 0 is the natural royal with 800, row
// 9 three of a kind with 1. The trailing colon is part of each key.
constexpr std::array<const char*, kPayRows> kPayKeys = {
    "NaturalRoyal:", "FourDeuces:", "WildRoyal:", "FiveOfAKind:", "StraightFlush:",
    "FourOfAKind:",  "FullHouse:",  "Flush:",     "Straight:",    "ThreeOfAKind:"};

bool Within(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

}  // namespace

Settings StartValues() {
    Settings s;
    s.EditValue = 1;
    return s;
}

Settings LoadSettings(const CConfig& config) {
    const Settings defaults;
    Settings s;
    // Any stored number but 0 counts as true. The fallback serves only a missing key: text such as
    // "yes" reads as 0 and so gives false.
    auto flag = [&](const char* section, const char* key, bool fallback) {
        return config.GetInt(section, key, fallback ? 1 : 0) != 0;
    };
    s.PlaySpeed = config.GetInt(kSpeed, "PlaySpeed:", defaults.PlaySpeed);
    s.AlwaysHint = flag(kGeneral, "AlwaysHint:", defaults.AlwaysHint);
    s.MinimizeToTray = flag(kGeneral, "MinimizeToTray:", defaults.MinimizeToTray);
    s.AlwaysOnTop = flag(kGeneral, "AlwaysOnTop:", defaults.AlwaysOnTop);
    s.AlwaysPlayAgain = flag(kAutoPlay, "AlwaysPlayAgain:", defaults.AlwaysPlayAgain);
    s.PlayTime = config.GetInt(kAutoPlay, "PlayTime:", defaults.PlayTime);
    s.PlaySoundOnStart = flag(kSound, "PlaySoundOnStart2:", defaults.PlaySoundOnStart);
    s.SoundFile = config.GetString(kSound, "SoundFile:", defaults.SoundFile);
    s.EditValue = config.GetInt(kAutoPlay, "EditValue:", defaults.EditValue);
    s.BetMax = flag(kAutoPlay, "BetMax:", defaults.BetMax);
    s.Strategy = config.GetInt(kStrategy, "Strategy:", defaults.Strategy);
    s.PayTable = config.GetInt(kStrategy, "PayTable:", defaults.PayTable);
    for (int row = 0; row < kPayRows; ++row) {
        s.CustomPays[row] = config.GetInt(kPayTable, kPayKeys[row], kFullPayRows[row]);
    }
    s.KeepHistory = flag(kHistory, "KeepHistory:", defaults.KeepHistory);
    s.HistoryFolder = config.GetString(kHistory, "Folder:", defaults.HistoryFolder);
    return Normalised(s);
}

Settings Normalised(Settings s) {
    const Settings defaults;
    // Both ends are allowed, so 0 to 6 stay; kNoSelection (-1), which a save can write, becomes
    // kBetCurrent.
    if (s.EditValue < kBetCurrent || s.EditValue > kBetRandom) {
        s.EditValue = kBetCurrent;
    }
    if (!Within(s.Strategy, kStrategyRules, kStrategyBestReturn)) {
        s.Strategy = defaults.Strategy;
    }
    if (!Within(s.PayTable, kPayTableFull, kPayTableCustom)) {
        s.PayTable = defaults.PayTable;
    }
    // Rows are judged one by one: a row of 100001 or -1 falls back to its full-pay value, while 0
    // and 100000 stay and the other rows are untouched.
    for (int row = 0; row < kPayRows; ++row) {
        if (!Within(s.CustomPays[row], 0, kMaxPay)) {
            s.CustomPays[row] = kFullPayRows[row];
        }
    }
    if (s.PlaySpeed < 1 || s.PlaySpeed > 10) {
        s.PlaySpeed = defaults.PlaySpeed;
    }
    // Each index below kPlayTimeNeverStop turns playing again on: PlayTime 3 with a stored
    // AlwaysPlayAgain of 0 loads as true. Only at 6 or above does the stored flag decide.
    if (s.PlayTime < kPlayTimeNeverStop) {
        s.AlwaysPlayAgain = true;
    }
    return s;
}

bool SaveSettings(const CConfig& config, const Settings& v) {
    // Flags convert to int32_t here, so they are stored as 1 or 0, the form the load's flag test
    // expects.
    auto number = [](int32_t n) { return std::to_string(n); };
    const ProfileEntry entries[] = {
        {kSpeed, "PlaySpeed:", number(v.PlaySpeed)},
        {kGeneral, "AlwaysHint:", number(v.AlwaysHint)},
        {kGeneral, "MinimizeToTray:", number(v.MinimizeToTray)},
        {kGeneral, "AlwaysOnTop:", number(v.AlwaysOnTop)},
        {kAutoPlay, "AlwaysPlayAgain:", number(v.AlwaysPlayAgain)},
        {kAutoPlay, "PlayTime:", number(v.PlayTime)},
        {kSound, "PlaySoundOnStart2:", number(v.PlaySoundOnStart)},
        {kSound, "SoundFile:", v.SoundFile},
        {kAutoPlay, "EditValue:", number(v.EditValue)},
        {kAutoPlay, "BetMax:", number(v.BetMax)},
        {kStrategy, "Strategy:", number(v.Strategy)},
        {kStrategy, "PayTable:", number(v.PayTable)},
    };
    std::vector<ProfileEntry> all(std::begin(entries), std::end(entries));
    for (int row = 0; row < kPayRows; ++row) {
        all.push_back({kPayTable, kPayKeys[row], number(v.CustomPays[row])});
    }
    all.push_back({kHistory, "KeepHistory:", number(v.KeepHistory)});
    all.push_back({kHistory, "Folder:", v.HistoryFolder});
    // One call for the whole list, so a failed save cannot leave new options mixed with old ones.
    return config.WriteEntries(all);
}

}  // namespace ventrolo::settings
