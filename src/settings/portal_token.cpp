#include "settings/portal_token.h"

#include <filesystem>

#include "platform/files.h"

namespace ventrolo::settings {

namespace {

constexpr char kSection[] = "DESKTOP";
constexpr char kKey[] = "PortalRestoreToken";

}  // namespace

std::string IniRestoreTokenStore::Load() {
    return config_.GetString(kSection, kKey, "");
}

void IniRestoreTokenStore::Save(const std::string& token) {
    // The token lets this program see and click the screen without asking: the file that
    // keeps it is the user's alone, before and after it is written.
    std::error_code ec;
    if (std::filesystem::exists(config_.Path(), ec)) {
        platform::MakePrivateToUser(config_.Path());
    }
    if (!config_.WriteString(kSection, kKey, token) ||
        (!token.empty() && !platform::MakePrivateToUser(config_.Path()))) {
        // Never a spent token left behind to fail the next start.
        config_.WriteString(kSection, kKey, "");
    }
}

}  // namespace ventrolo::settings
