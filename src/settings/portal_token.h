#pragma once

// The desktop portal's restore token in Ventrolo.ini, [DESKTOP] PortalRestoreToken: the
// next start shares the same screen without asking the user again.

#include "platform/portal/restore_token_store.h"
#include "settings/config.h"

namespace ventrolo::settings {

class IniRestoreTokenStore final : public platform::portal::RestoreTokenStore {
  public:
    explicit IniRestoreTokenStore(CConfig config) : config_(std::move(config)) {}
    std::string Load() override;
    // A token that cannot be stored is dropped: the next start asks the user again.
    void Save(const std::string& token) override;

  private:
    CConfig config_;
};

}  // namespace ventrolo::settings
