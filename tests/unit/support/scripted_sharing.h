#pragma once

#include <string>

#include "platform/screen_sharing.h"

namespace ventrolo {

// A screen sharing whose answers the test sets; counts the starts it was asked for.
class ScriptedSharing : public platform::ScreenSharing {
  public:
    bool StartSharing() override {
        ++starts;
        return startSucceeds;
    }
    std::string Status() override { return status; }
    std::string WhyNoPicture() override { return whyNoPicture; }
    std::string WhyNoPlay() override { return whyNoPlay; }

    bool startSucceeds = true;
    std::string status;
    std::string whyNoPicture;
    std::string whyNoPlay;
    int starts = 0;
};

}  // namespace ventrolo
