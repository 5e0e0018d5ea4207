#pragma once

// A desktop that shows us the screen only while the user shares it (the desktop portal).
// The user may refuse or stop the sharing at any time; then only they can start it again.

#include <string>

namespace ventrolo::platform {

class ScreenSharing {
  public:
    virtual ~ScreenSharing() = default;
    // Shares anew, ending the current sharing first. Blocks while the user answers the
    // desktop's dialog. False when nothing is shared; Status() says why.
    virtual bool StartSharing() = 0;
    // What the user should know about the sharing now, in a sentence; empty while all is
    // well.
    virtual std::string Status() = 0;
    // Why no shared picture can be seen now, in a few words that fit a status line; empty
    // while one can.
    virtual std::string WhyNoPicture() = 0;
    // Why the shared picture may be read and advised but not clicked, in a few words that
    // fit a status line; empty while it may be clicked, or while none is shared.
    virtual std::string WhyNoPlay() = 0;
};

}  // namespace ventrolo::platform
