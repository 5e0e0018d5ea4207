#pragma once

// Where the start-up sound file lies. The result is handed to the sound player as a file
// name, never to a shell.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "settings/settings.h"

namespace ventrolo::ui {

// The folders a sound file named by a relative path is looked for in, in order: the
// executable's folder, the settings file's folder (where the user of an installed program
// can put one), and the program's data folder. No folder twice.
std::vector<std::filesystem::path> SoundFolders(const std::filesystem::path& programFolder,
                                                const std::filesystem::path& settingsFile);

// An absolute `soundFile` (our counterpart of a path with a drive letter) comes back
// unchanged; any other text is taken, exactly as typed, below the first of `folders` that
// has such a file, or below the first folder when none has.
std::filesystem::path ResolveSoundPath(const std::vector<std::filesystem::path>& folders,
                                       std::string_view soundFile);

// The file the main window plays when it opens; nothing when the sound is switched off or
// no file is named.
std::optional<std::filesystem::path> StartupSoundPath(
    const settings::Settings& values, const std::vector<std::filesystem::path>& folders);

}  // namespace ventrolo::ui
