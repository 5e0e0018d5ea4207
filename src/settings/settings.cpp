#include "settings/settings.h"

namespace ventrolo::settings {

namespace {

constexpr char kSpeed[] = "SPEED";
constexpr char kGeneral[] = "GENERAL";
constexpr char kAutoPlay[] = "AUTO-PLAY";
constexpr char kSound[] = "SOUND";

Settings InitialLive() {
    Settings s;
    s.EditValue = 1;
    return s;
}

}  // namespace

Settings& Live() {
    static Settings live = InitialLive();
    return live;
}

void ResetLive() { Live() = InitialLive(); }

void LoadSettings(const CConfig& config) {
    const Settings defaults;
    Settings s;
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
    if (s.EditValue < kBetCurrent || s.EditValue > kBetRandom) {
        s.EditValue = kBetCurrent;
    }
    s.BetMax = flag(kAutoPlay, "BetMax:", defaults.BetMax);

    if (s.PlaySpeed < 1 || s.PlaySpeed > 10) {
        s.PlaySpeed = defaults.PlaySpeed;
    }
    if (s.PlayTime < kPlayTimeNeverStop) {
        s.AlwaysPlayAgain = true;
    }
    Live() = s;
}

bool SaveSettings(const CConfig& config, const Settings& v) {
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
    };
    return config.WriteEntries(entries);
}

}  // namespace ventrolo::settings
