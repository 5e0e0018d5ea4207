#pragma once

// The user's keys, buttons and wheel, seen through the input extension's raw events: the
// server sends them for every device, whoever holds a grab and whichever window has the
// focus. Our own input comes through the XTEST device; each event we sent is crossed off
// there when its like comes back, and the rest of that device's events is another client's
// (a remote-control tool, a test) and counts as the user's.

#include "platform/x11/xlib.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace ventrolo::platform::x11 {

class RawInput {
  public:
    // Asks for the events on the root window; without XInput 2.1 it sees nothing.
    explicit RawInput(Display* display);

    // Takes `event` when it is one of ours to read; `now` dates it.
    bool Take(XEvent& event, uint32_t now);
    // A key (by its code) or button (physical number) of ours went to the server.
    void SentKey(unsigned code, bool down, uint32_t now) {
        Sent(down ? kKeyPress : kKeyRelease, code, now);
    }
    void SentButton(unsigned button, bool down, uint32_t now) {
        Sent(down ? kButtonPress : kButtonRelease, button, now);
    }

    std::optional<UserInput> Last() const { return last_; }

  private:
    // The raw event types, as the extension numbers them.
    static constexpr int kKeyPress = 13;
    static constexpr int kKeyRelease = 14;
    static constexpr int kButtonPress = 15;
    static constexpr int kButtonRelease = 16;

    struct Own {
        int type;
        unsigned detail;
        uint32_t sent;
    };
    void Sent(int type, unsigned detail, uint32_t now);
    std::deque<Own>& OwnOf(int type);

    Display* display_;
    int opcode_ = -1;
    std::vector<int> xtestDevices_;
    // Our events the server has not reported back yet.
    std::deque<Own> ownKeys_;
    std::deque<Own> ownButtons_;
    std::optional<UserInput> last_;
};

}  // namespace ventrolo::platform::x11
