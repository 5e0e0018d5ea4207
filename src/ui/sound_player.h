#pragma once

// Plays the start-up sound and the options dialog's test sound.

#include <filesystem>
#include <functional>

namespace ventrolo::ui {

// Starts playing the WAV file once and returns at once. A file that is missing or cannot
// be played plays nothing, and nothing is reported.
void PlaySoundAsync(const std::filesystem::path& file);

using SoundPlayer = std::function<void(const std::filesystem::path&)>;

// Sends every later PlaySoundAsync to `player`, so tests can hear what would be played;
// returns the player it replaces.
SoundPlayer ReplaceSoundPlayer(SoundPlayer player);

}  // namespace ventrolo::ui
