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

    bool startSucceeds = true;
    std::string status;
    std::string whyNoPicture;
    int starts = 0;
};

}  // namespace ventrolo
