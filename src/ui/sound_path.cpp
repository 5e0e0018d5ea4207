#include "ui/sound_path.h"

namespace ventrolo::ui {

std::filesystem::path ResolveSoundPath(const std::filesystem::path& programFolder,
                                       std::string_view soundFile) {
    const std::filesystem::path sound(soundFile);
    if (sound.is_absolute()) {
        return sound;
    }
    // No normalising: the file named is the one the user typed, ".." and all.
    return programFolder / sound;
}

std::optional<std::filesystem::path> StartupSoundPath(const settings::Settings& values,
                                                      const std::filesystem::path& programFolder) {
    if (!values.PlaySoundOnStart || values.SoundFile.empty()) {
        return std::nullopt;
    }
    return ResolveSoundPath(programFolder, values.SoundFile);
}

}  // namespace ventrolo::ui
