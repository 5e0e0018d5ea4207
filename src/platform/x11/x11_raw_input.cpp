#include "platform/x11/x11_raw_input.h"

#include <X11/extensions/XInput2.h>

#include <algorithm>
#include <cstring>

namespace ventrolo::platform::x11 {

namespace {

// Raw events reach a client whatever grabs are held from version 2.1 on.
constexpr int kMajor = 2;
constexpr int kMinor = 1;
// An event of ours that has not come back by then never will (the server refused it).
constexpr uint32_t kOwnEventLostMs = 2000;

// The server's own slave devices that XTEST input comes from.
std::vector<int> XtestDevices(Display* display) {
    std::vector<int> ids;
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
    for (int i = 0; i < count; ++i) {
        if (std::strstr(devices[i].name, "XTEST") != nullptr) {
            ids.push_back(devices[i].deviceid);
        }
    }
    XIFreeDeviceInfo(devices);
    return ids;
}

}  // namespace

RawInput::RawInput(Display* display) : display_(display) {
    int event = 0;
    int error = 0;
    if (!XQueryExtension(display, "XInputExtension", &opcode_, &event, &error)) {
        opcode_ = -1;
        return;
    }
    int major = kMajor;
    int minor = kMinor;
    if (XIQueryVersion(display, &major, &minor) != Success ||
        major * 100 + minor < kMajor * 100 + kMinor) {
        opcode_ = -1;
        return;
    }
    xtestDevices_ = XtestDevices(display);
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    for (const int type :
         {XI_RawKeyPress, XI_RawKeyRelease, XI_RawButtonPress, XI_RawButtonRelease}) {
        XISetMask(bits, type);
    }
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    XFlush(display);
}

void RawInput::Sent(int type, unsigned detail, uint32_t now) {
    if (opcode_ >= 0) {
        OwnOf(type).push_back({type, detail, now});
    }
}

std::deque<RawInput::Own>& RawInput::OwnOf(int type) {
    return type == kKeyPress || type == kKeyRelease ? ownKeys_ : ownButtons_;
}

bool RawInput::Take(XEvent& event, uint32_t now) {
    XGenericEventCookie& cookie = event.xcookie;
    if (cookie.type != GenericEvent || cookie.extension != opcode_ ||
        !XGetEventData(display_, &cookie)) {
        return false;
    }
    const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
    const int type = cookie.evtype;
    if (type >= kKeyPress && type <= kButtonRelease) {
        // Ours come back in the order we sent them, among whatever other clients send, the
        // keys apart from the buttons: a grab may hold the pointer's events back.
        std::deque<Own>& own = OwnOf(type);
        while (!own.empty() && now - own.front().sent >= kOwnEventLostMs) {
            own.pop_front();
        }
        const bool ours = !own.empty() && own.front().type == type &&
                          own.front().detail == static_cast<unsigned>(raw->detail) &&
                          std::ranges::find(xtestDevices_, raw->sourceid) != xtestDevices_.end();
        if (ours) {
            own.pop_front();
        } else {
            last_ = UserInput{now, type == kKeyPress || type == kKeyRelease};
        }
    }
    XFreeEventData(display_, &cookie);
    return true;
}

}  // namespace ventrolo::platform::x11
