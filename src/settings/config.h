#pragma once

// Single values of the settings file "Ventrolo.ini": beside the executable while its folder
// takes new files (a portable copy), otherwise in the user's configuration folder. Each call
// reads or rewrites the whole file; nothing is cached.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace ventrolo::settings {

inline constexpr char kSettingsFileName[] = "Ventrolo.ini";
// The folder below the user's configuration folder that holds the settings file.
inline constexpr char kSettingsFolderName[] = "ventrolo";

// Longest text a value read returns.
inline constexpr size_t kMaxValueLength = 32767;

struct ProfileEntry {
    std::string_view section;
    std::string_view key;
    std::string text;
};

class CConfig {
  public:
    // The settings file beside the running executable.
    CConfig();
    explicit CConfig(const std::filesystem::path& executablePath);
    virtual ~CConfig() = default;

    // The settings file `file` in the user's configuration folder; a write first makes the
    // missing folders, which a fresh account does not have yet.
    static CConfig UserFile(std::filesystem::path file);

    // The stored integer, or `defaultValue` when the file, section or key is missing.
    // A value that does not start with a number reads as 0.
    int32_t GetInt(std::string_view section, std::string_view key, int32_t defaultValue) const;

    // The stored text, cut at its first NUL and at kMaxValueLength characters.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const;

    // False when the file could not be written; the old file is then left intact.
    bool WriteInt(std::string_view section, std::string_view key, int32_t value) const;
    // Refuses text with a line break or NUL: it would forge keys of its own.
    bool WriteString(std::string_view section, std::string_view key, std::string_view text) const;

    // Stores several values with one rewrite of the file, in order: all of them or none.
    bool WriteEntries(std::span<const ProfileEntry> entries) const;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
    bool makeFolders_ = false;
};

// The environment the user's configuration folder comes from; empty values when unset.
struct ConfigEnvironment {
    std::filesystem::path xdgConfigHome;
    std::filesystem::path home;
    static ConfigEnvironment FromProcess();
};

// $XDG_CONFIG_HOME/ventrolo/Ventrolo.ini, with $HOME/.config in place of an unset, empty or
// relative $XDG_CONFIG_HOME (the XDG rules ignore relative ones). Empty when neither names
// an absolute folder. On Windows %APPDATA% and %USERPROFILE% stand in for the two.
std::filesystem::path UserSettingsFile(const ConfigEnvironment& environment);

// The settings file of the program at `executablePath`: beside it while its folder takes new
// files, otherwise the user's. With no user's file to fall back on it stays beside the
// program, where a save then fails and says so.
CConfig ProgramConfig(const std::filesystem::path& executablePath,
                      const ConfigEnvironment& environment);

}  // namespace ventrolo::settings
