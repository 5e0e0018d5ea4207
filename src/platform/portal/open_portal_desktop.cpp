#include "platform/portal/open_portal_desktop.h"

#include "platform/portal/portal_desktop.h"

namespace ventrolo::platform::portal {

PortalOpening OpenPortalDesktop(RestoreTokenStore& store) {
    auto desktop = std::make_unique<PortalDesktop>(SessionRequest{}, store);
    if (!desktop->StartSharing()) {
        return {nullptr, desktop->Status()};
    }
    return {std::move(desktop), {}};
}

}  // namespace ventrolo::platform::portal
