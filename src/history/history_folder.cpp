/*
 * Works out the absolute folder for the history files from a snapshot of environment paths and the
 * user's setting. The environment is read in one place and passed on as data, so the path rules
 * depend on nothing but their arguments. An empty path travels through as the sign that no folder
 * could be found.
 */
#include "history/history_folder.h"

#include "platform/environment.h"

namespace ventrolo::history {

DataEnvironment DataEnvironment::FromProcess() {
#ifdef _WIN32
    // The user's roaming application data stands where XDG's data folder does.
    return {platform::EnvironmentPath("APPDATA"), platform::EnvironmentPath("USERPROFILE")};
#else
    return {platform::EnvironmentPath("XDG_DATA_HOME"), platform::EnvironmentPath("HOME")};
#endif
}

std::filesystem::path DefaultHistoryFolder(const DataEnvironment& environment) {
    std::filesystem::path base = environment.xdgDataHome;
    // An unset variable gives an empty path, which is not absolute either, so one test covers
    // both. With "data" here and a home of /home/u the result is /home/u/.local/share/ventrolo.
    if (!base.is_absolute()) {
        const std::filesystem::path& home = environment.home;
        if (!home.is_absolute()) {
            return {};
        }
#ifdef _WIN32
        base = home / "AppData" / "Roaming";
#else
        base = home / ".local" / "share";
#endif
    }
    return base / kHistoryFolderName;
}

std::filesystem::path ChosenHistoryFolder(const std::string& setting,
                                          const DataEnvironment& environment) {
    const std::filesystem::path chosen = PathFromUtf8(setting);
    if (chosen.is_absolute()) {
        return chosen;
    }
    // A relative folder would follow wherever the program was started from.
    const std::filesystem::path data = DefaultHistoryFolder(environment);
    // Without a data folder the result stays empty rather than becoming a relative path.
    return setting.empty() || data.empty() ? data : data / chosen;
}

std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace ventrolo::history
