#include "platform/x11/x11_errors.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ventrolo::platform::x11 {

namespace {

struct Watched {
    Display* display;
    bool failed = false;
    unsigned long lastFailedSerial = 0;
};

// Xlib calls the handlers on the thread that made the call; the desktop is used from one
// thread, so this list needs no lock.
std::vector<Watched>& WatchedDisplays() {
    static std::vector<Watched> watched;
    return watched;
}

Watched* Find(Display* display) {
    auto& all = WatchedDisplays();
    const auto it = std::ranges::find(all, display, &Watched::display);
    return it == all.end() ? nullptr : &*it;
}

XErrorHandler previousErrorHandler = nullptr;
XIOErrorHandler previousIoErrorHandler = nullptr;

int RecordError(Display* display, XErrorEvent* error) {
    if (Watched* w = Find(display)) {
        w->failed = true;
        w->lastFailedSerial = std::max(w->lastFailedSerial, error->serial);
        return 0;
    }
    return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

int DisplayLost(Display* display) {
    if (Find(display) == nullptr && previousIoErrorHandler) {
        return previousIoErrorHandler(display);
    }
    // Xlib may not be called again on this connection, and exit() would run destructors
    // that do; so say why and end here.
    std::fflush(stdout);
    std::fprintf(stderr, "ventrolo: lost the connection to X display \"%s\"; stopping.\n",
                 DisplayString(display));
    std::_Exit(kDisplayLostExitStatus);
}

}  // namespace

void WatchErrors(Display* display) {
    // Installed once and kept: restoring the previous handlers later could undo handlers
    // that others installed after these.
    static const bool installed = [] {
        previousErrorHandler = XSetErrorHandler(RecordError);
        previousIoErrorHandler = XSetIOErrorHandler(DisplayLost);
        return true;
    }();
    (void)installed;
    if (Find(display) == nullptr) {
        WatchedDisplays().push_back({display});
    }
}

void UnwatchErrors(Display* display) {
    std::erase_if(WatchedDisplays(), [&](const Watched& w) { return w.display == display; });
}

ErrorTrap::ErrorTrap(Display* display) : display_(display), firstSerial_(NextRequest(display)) {}

bool ErrorTrap::Caught() {
    XSync(display_, False);
    const Watched* w = Find(display_);
    return w && w->failed && w->lastFailedSerial >= firstSerial_;
}

}  // namespace ventrolo::platform::x11
