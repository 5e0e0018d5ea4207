/*
 * Reads and writes single values of a settings file and picks which file that is. Each read loads
 * the file anew, so an edit made elsewhere shows at the next call, and a missing file or key gives
 * the caller's default. A write loads the whole file, changes the entries in memory and hands back
 * the full contents, so its other entries are carried along.
 */
#include "settings/config.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/environment.h"
#include "platform/files.h"
#include "settings/profile_text.h"

namespace ventrolo::settings {

namespace {

std::optional<std::string> ReadValue(const std::filesystem::path& path, std::string_view section,
                                     std::string_view key) {
    const auto bytes = platform::ReadWholeFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    const ProfileText text(*bytes);
    const auto value = text.Find(section, key);
    if (!value) {
        return std::nullopt;
    }
    // Cuts at the first NUL or at the length limit, whichever comes first; without a NUL `find`
    // gives npos and the limit decides alone.
    return std::string(value->substr(0, std::min(value->find('\0'), kMaxValueLength)));
}

// A leading sign and decimal digits; anything after them is ignored and out-of-range
// numbers stop at the nearest 32-bit limit.
int32_t ParseLeadingInt(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        // The cap lies beyond both 32-bit limits, so the clamp below still sees the overflow, and
        // the product stays within 64 bits however many digits follow: -99999999999 is held at
        // 4294967296, negated, and clamped to -2147483648.
        value = std::min<int64_t>(value * 10 + (c - '0'), int64_t{1} << 32);
    }
    value = negative ? -value : value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

CConfig::CConfig() : CConfig(platform::ExecutablePath()) {}

CConfig::CConfig(const std::filesystem::path& executablePath)
    : path_(executablePath.parent_path() / kSettingsFileName) {}

CConfig CConfig::UserFile(std::filesystem::path file) {
    CConfig config{std::filesystem::path{}};
    config.path_ = std::move(file);
    config.makeFolders_ = true;
    return config;
}

int32_t CConfig::GetInt(std::string_view section, std::string_view key,
                        int32_t defaultValue) const {
    const auto value = ReadValue(path_, section, key);
    // An empty value counts as missing here, while GetString returns it as empty text. Text
    // without leading digits, such as "on", gives 0 and not the default.
    if (!value || value->empty()) {
        return defaultValue;
    }
    return ParseLeadingInt(*value);
}

std::string CConfig::GetString(std::string_view section, std::string_view key,
                               std::string_view defaultValue) const {
    auto value = ReadValue(path_, section, key);
    return value ? std::move(*value) : std::string(defaultValue);
}

bool CConfig::WriteInt(std::string_view section, std::string_view key, int32_t value) const {
    return WriteString(section, key, std::to_string(value));
}

bool CConfig::WriteString(std::string_view section, std::string_view key,
                          std::string_view text) const {
    const ProfileEntry entry{section, key, std::string(text)};
    return WriteEntries({&entry, 1});
}

bool CConfig::WriteEntries(std::span<const ProfileEntry> entries) const {
    // Every text is checked before the file is touched, so one bad entry leaves all of them
    // unwritten. A line break would split the value over two lines, and a NUL would cut it short
    // when read.
    for (const auto& e : entries) {
        if (e.text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            return false;
        }
    }
    std::error_code ec;
    const bool exists = std::filesystem::exists(path_, ec);
    auto bytes = platform::ReadWholeFile(path_);
    if (exists && !bytes) {
        return false;  // rewriting an unreadable file would lose what it holds
    }
    ProfileText profile(bytes ? std::move(*bytes) : std::string{});
    for (const auto& e : entries) {
        profile.Set(e.section, e.key, e.text);
    }
    if (makeFolders_ && !platform::MakeFolders(path_.parent_path())) {
        return false;
    }
    return platform::ReplaceFileContents(path_, profile.Bytes());
}

ConfigEnvironment ConfigEnvironment::FromProcess() {
#ifdef _WIN32
    // The user's application data stands where XDG's configuration folder does.
    return {platform::EnvironmentPath("APPDATA"), platform::EnvironmentPath("USERPROFILE")};
#else
    return {platform::EnvironmentPath("XDG_CONFIG_HOME"), platform::EnvironmentPath("HOME")};
#endif
}

std::filesystem::path UserSettingsFile(const ConfigEnvironment& environment) {
    std::filesystem::path base = environment.xdgConfigHome;
    // An empty or relative path is passed over, since it would make the file depend on the working
    // directory.
    if (!base.is_absolute()) {
        const std::filesystem::path& home = environment.home;
        if (!home.is_absolute()) {
            return {};
        }
        base = home / ".config";
    }
    return base / kSettingsFolderName / kSettingsFileName;
}

CConfig ProgramConfig(const std::filesystem::path& executablePath,
                      const ConfigEnvironment& environment) {
    const CConfig portable(executablePath);
    if (platform::FolderTakesNewFiles(executablePath.parent_path())) {
        return portable;
    }
    const auto user = UserSettingsFile(environment);
    // With no absolute user folder the file beside the executable serves after all: it can still
    // be read there, though writes may fail.
    return user.empty() ? portable : CConfig::UserFile(user);
}

}  // namespace ventrolo::settings
