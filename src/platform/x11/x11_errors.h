#pragma once

// X errors on the desktop's own connections are recorded, never fatal: windows vanish
// between two questions all the time, and each caller turns a failed reply into "no such
// window". Losing the connection itself is different: nothing can be seen or clicked any
// more, so the process says which display went away and ends with status 2, the status
// of having no display at start. The handlers are process-wide; connections that are not
// watched keep whatever handler was installed before.

#include "platform/x11/xlib.h"

namespace ventrolo::platform::x11 {

inline constexpr int kDisplayLostExitStatus = 2;

void WatchErrors(Display* display);
void UnwatchErrors(Display* display);

// Tells whether any request made on `display` since construction failed. Watch the
// display first. Waits for the server to answer everything sent so far.
class ErrorTrap {
  public:
    explicit ErrorTrap(Display* display);
    bool Caught();

  private:
    Display* display_;
    unsigned long firstSerial_;
};

}  // namespace ventrolo::platform::x11
