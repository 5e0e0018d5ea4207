#include "platform/portal/open_portal_desktop.h"

#include <chrono>
#include <thread>

#include "platform/portal/portal_desktop.h"

namespace ventrolo::platform::portal {

namespace {

// A program that reads once right after start should see the first picture; a stream
// that sends none this long shows as no window, with a status that says why.
constexpr auto kFirstPictureWait = std::chrono::seconds(5);

}  // namespace

PortalOpening OpenPortalDesktop(RestoreTokenStore& store) {
    auto desktop = std::make_unique<PortalDesktop>(SessionRequest{}, store);
    if (!desktop->StartSharing()) {
        const SessionOutcome outcome = desktop->Outcome();
        if (outcome == SessionOutcome::Refused || outcome == SessionOutcome::NoStream) {
            // The portal is there and the user may still share: a window that offers to
            // start again serves them better than a program that is gone.
            ScreenSharing* sharing = desktop.get();
            std::string why = desktop->Status();
            return {std::move(desktop), sharing, std::move(why)};
        }
        return {nullptr, nullptr, desktop->Status()};
    }
    const auto deadline = std::chrono::steady_clock::now() + kFirstPictureWait;
    while (desktop->Sharing() && desktop->TopLevelWindows().empty() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ScreenSharing* sharing = desktop.get();
    return {std::move(desktop), sharing, {}};
}

}  // namespace ventrolo::platform::portal
