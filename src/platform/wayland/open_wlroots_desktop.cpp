#include "platform/wayland/open_wlroots_desktop.h"

#include <cstdlib>

#include "platform/wayland/wlroots_desktop.h"

namespace ventrolo::platform::wayland {

WlrootsOpening OpenWlrootsDesktop(const std::string& waylandDisplay,
                                  const std::string& swaySocket) {
    auto connection = WaylandConnection::Connect(waylandDisplay);
    if (!connection) {
        return {nullptr, WlrootsOutcome::CannotConnect, {}};
    }
    if (const std::string missing = connection->Missing(); !missing.empty()) {
        return {nullptr, WlrootsOutcome::MissingProtocols, missing};
    }
    const char* fromEnvironment = std::getenv("SWAYSOCK");
    auto ipc = std::make_unique<SwayIpc>(!swaySocket.empty() ? swaySocket
                                         : fromEnvironment   ? fromEnvironment
                                                             : "");
    if (!ipc->Connected()) {
        return {nullptr, WlrootsOutcome::NoWindowList, {}};
    }
    auto desktop = std::make_unique<WlrootsDesktop>(std::move(connection), std::move(ipc));
    if (!desktop->InputReady()) {
        return {nullptr, WlrootsOutcome::MissingProtocols, "a virtual keyboard's key map"};
    }
    return {std::move(desktop), WlrootsOutcome::Opened, {}};
}

}  // namespace ventrolo::platform::wayland
