#pragma once

// The user's keys, buttons and wheel, seen through the input extension's raw events: the
// server sends them for every device, whoever holds a grab and whichever window has the
// focus. Our own input comes through the XTEST device; as many of its events as we sent are
// counted off there, and the rest of it is another client's (a remote-control tool, a test)
// and counts as the user's.

#include "platform/x11/xlib.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ventrolo::platform::x11 {

class RawInput {
  public:
    // Asks for the events on the root window; without XInput 2.1 it sees nothing.
    explicit RawInput(Display* display);

    // Takes `event` when it is one of ours to read; `now` dates it.
    bool Take(XEvent& event, uint32_t now);
    // One key or button event of ours went to the server.
    void SentKey() { ++ownKeys_; }
    void SentButton() { ++ownButtons_; }

    std::optional<UserInput> Last() const { return last_; }

  private:
    Display* display_;
    int opcode_ = -1;
    std::vector<int> xtestDevices_;
    // Our events the server has not reported back yet.
    int ownKeys_ = 0;
    int ownButtons_ = 0;
    std::optional<UserInput> last_;
};

}  // namespace ventrolo::platform::x11
