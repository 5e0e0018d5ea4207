#include "settings/portal_token.h"

namespace ventrolo::settings {

namespace {

constexpr char kSection[] = "DESKTOP";
constexpr char kKey[] = "PortalRestoreToken";

}  // namespace

std::string IniRestoreTokenStore::Load() {
    return config_.GetString(kSection, kKey, "");
}

void IniRestoreTokenStore::Save(const std::string& token) {
    if (!config_.WriteString(kSection, kKey, token)) {
        // Never a spent token left behind to fail the next start.
        config_.WriteString(kSection, kKey, "");
    }
}

}  // namespace ventrolo::settings
