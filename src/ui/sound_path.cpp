#include "ui/sound_path.h"

#include <algorithm>

#include "ui/user_guide_path.h"

namespace ventrolo::ui {

std::vector<std::filesystem::path> SoundFolders(const std::filesystem::path& programFolder,
                                                const std::filesystem::path& settingsFile) {
    std::vector<std::filesystem::path> folders;
    for (auto folder : {programFolder, settingsFile.parent_path(), DataFolder(programFolder)}) {
        folder = folder.lexically_normal();
        if (!folder.has_filename()) {
            folder = folder.parent_path();  // "bin/" is "bin"
        }
        if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(std::move(folder));
        }
    }
    return folders;
}

std::filesystem::path ResolveSoundPath(const std::vector<std::filesystem::path>& folders,
                                       std::string_view soundFile) {
    const std::filesystem::path sound(soundFile);
    if (sound.is_absolute() || folders.empty()) {
        return sound;
    }
    // No normalising: the file named is the one the user typed, ".." and all.
    for (const auto& folder : folders) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(folder / sound, ec)) {
            return folder / sound;
        }
    }
    return folders.front() / sound;
}

std::optional<std::filesystem::path> StartupSoundPath(
    const settings::Settings& values, const std::vector<std::filesystem::path>& folders) {
    if (!values.PlaySoundOnStart || values.SoundFile.empty()) {
        return std::nullopt;
    }
    return ResolveSoundPath(folders, values.SoundFile);
}

}  // namespace ventrolo::ui
