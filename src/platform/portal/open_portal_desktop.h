#pragma once

// Opening the desktop portal's desktop, without D-Bus or PipeWire headers for the caller.

#include <memory>
#include <string>

#include "platform/desktop.h"
#include "platform/portal/restore_token_store.h"
#include "platform/screen_sharing.h"

namespace ventrolo::platform::portal {

struct PortalOpening {
    // Null when there is no portal to share through, or it failed.
    std::unique_ptr<Desktop> desktop;
    ScreenSharing* sharing = nullptr;  // the desktop's, for the user to start again
    // Why nothing is shared, for a person; empty when sharing started.
    std::string message;
};

// Asks the portal for a session (the user's consent unless `store` holds a token it
// honours), connects to its stream and waits a moment for the first picture; until it
// arrives the desktop shows no window. When the user refused or shared nothing, the
// desktop is there all the same, unshared, with the message saying so. `store` outlives
// the desktop.
PortalOpening OpenPortalDesktop(RestoreTokenStore& store);

}  // namespace ventrolo::platform::portal
