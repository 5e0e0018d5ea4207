#include "platform/wayland/open_wlroots_desktop.h"

#include "platform/wayland/foreign_window_source.h"
#include "platform/wayland/sway_window_source.h"
#include "platform/wayland/wlroots_desktop.h"

namespace ventrolo::platform::wayland {

namespace {

std::unique_ptr<WindowSource> OpenWindowSource(WaylandConnection& connection,
                                               const std::string& swaySocket) {
    if (!swaySocket.empty()) {
        auto ipc = std::make_unique<SwayIpc>(swaySocket);
        if (ipc->Connected()) {
            return std::make_unique<SwayWindowSource>(std::move(ipc));
        }
    }
    if (!connection.PlacesOutputs()) {
        return nullptr;
    }
    auto toplevels = ForeignToplevels::Bind(connection);
    if (!toplevels) {
        return nullptr;
    }
    return std::make_unique<ForeignWindowSource>(connection, std::move(toplevels));
}

}  // namespace

WlrootsOpening OpenWlrootsDesktop(const std::string& waylandDisplay,
                                  const std::string& swaySocket) {
    auto connection = WaylandConnection::Connect(waylandDisplay);
    if (!connection) {
        return {nullptr, WlrootsOutcome::CannotConnect, {}};
    }
    if (const std::string missing = connection->Missing(); !missing.empty()) {
        return {nullptr, WlrootsOutcome::MissingProtocols, missing};
    }
    auto source = OpenWindowSource(*connection, swaySocket);
    if (!source) {
        return {nullptr, WlrootsOutcome::NoWindowList, {}};
    }
    auto desktop = std::make_unique<WlrootsDesktop>(std::move(connection), std::move(source));
    if (!desktop->InputReady()) {
        return {nullptr, WlrootsOutcome::MissingProtocols, "a virtual keyboard's key map"};
    }
    return {std::move(desktop), WlrootsOutcome::Opened, {}};
}

}  // namespace ventrolo::platform::wayland
