#include "ui/sound_path.h"

#include <algorithm>

#include "ui/user_guide_path.h"

namespace ventrolo::ui {

namespace {

// The settings hold UTF-8, which a path made from char text reads in the system's code page
// on Windows; text that is not UTF-8 is left to that reading.
std::filesystem::path PathFromSettingsText(std::string_view text) {
    try {
        return std::filesystem::path(std::u8string(text.begin(), text.end()));
    } catch (const std::filesystem::filesystem_error&) {
        return std::filesystem::path(text);
    }
}

}  // namespace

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
    const std::filesystem::path sound = PathFromSettingsText(soundFile);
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
