#pragma once

// Where the hand history files lie.

#include <filesystem>
#include <string>
#include <string_view>

namespace ventrolo::history {

// The folder below the user's data folder that holds the history files.
inline constexpr char kHistoryFolderName[] = "ventrolo";

// The environment the user's data folder comes from; empty values when unset.
struct DataEnvironment {
    std::filesystem::path xdgDataHome;  // %APPDATA% on Windows
    std::filesystem::path home;         // %USERPROFILE% on Windows
    static DataEnvironment FromProcess();
};

// $XDG_DATA_HOME/ventrolo, with $HOME/.local/share in place of an unset, empty or relative
// $XDG_DATA_HOME (the XDG rules ignore relative ones); %APPDATA%\ventrolo on Windows, with
// %USERPROFILE%\AppData\Roaming in place of a missing %APPDATA%. Empty when neither names
// an absolute folder.
std::filesystem::path DefaultHistoryFolder(const DataEnvironment& environment);

// Paths as the settings and messages hold them: UTF-8 text on every system.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8Text(const std::filesystem::path& path);

// The folder the settings name, the default one for an empty setting; a relative one lies
// in the default one.
std::filesystem::path ChosenHistoryFolder(const std::string& setting,
                                          const DataEnvironment& environment);

}  // namespace ventrolo::history
