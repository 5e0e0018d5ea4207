#pragma once

// Opening the desktop portal's desktop, without D-Bus or PipeWire headers for the caller.

#include <memory>
#include <string>

#include "platform/desktop.h"
#include "platform/portal/restore_token_store.h"

namespace ventrolo::platform::portal {

struct PortalOpening {
    std::unique_ptr<Desktop> desktop;  // null unless sharing started
    std::string message;               // why not, for a person; empty when opened
};

// Asks the portal for a session (the user's consent unless `store` holds a token it
// honours), connects to its stream and waits a moment for the first picture; until it
// arrives the desktop shows no window. `store` outlives the desktop.
PortalOpening OpenPortalDesktop(RestoreTokenStore& store);

}  // namespace ventrolo::platform::portal
