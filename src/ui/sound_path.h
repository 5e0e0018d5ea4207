#pragma once

// Where the start-up sound file lies. Path text only: nothing here touches a file, and
// the result is handed to the sound player as a file name, never to a shell.

#include <filesystem>
#include <optional>
#include <string_view>

#include "settings/settings.h"

namespace ventrolo::ui {

// An absolute `soundFile` (our counterpart of a path with a drive letter) comes back
// unchanged; any other text is taken below `programFolder`, the executable's folder,
// exactly as typed.
std::filesystem::path ResolveSoundPath(const std::filesystem::path& programFolder,
                                       std::string_view soundFile);

// The file the main window plays when it opens; nothing when the sound is switched off or
// no file is named.
std::optional<std::filesystem::path> StartupSoundPath(const settings::Settings& values,
                                                      const std::filesystem::path& programFolder);

}  // namespace ventrolo::ui
