#pragma once

// A virtual screen, the X11 desktop under test on it, and the test's own connection for
// making windows. Each test gets a fresh screen.

#include "xlib_after_gtest.h"

#include <memory>
#include <ostream>
#include <string>

#include "platform/x11/x11_desktop.h"
#include "virtual_screen.h"
#include "x_client.h"

namespace ventrolo {

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

}  // namespace ventrolo

namespace ventrolo::live {

using platform::kNoWindow;
using platform::WindowId;
using platform::x11::CaptureMethod;
using platform::x11::X11Desktop;
using platform::x11::X11Outcome;

inline std::unique_ptr<X11Desktop> OpenDesktop(const std::string& display,
                                               CaptureMethod method = CaptureMethod::SharedMemory) {
    X11Outcome outcome = X11Outcome::Opened;
    return X11Desktop::Open(display, method, outcome);
}

class LiveDesktopTest : public testing::Test {
  protected:
    virtual ScreenOptions Screen() const { return {}; }

    void SetUp() override {
        const ScreenOptions options = Screen();
        if (!HaveProgram("Xvfb")) {
            GTEST_SKIP() << "Xvfb is not installed (scripts/install-packages live)";
        }
        if (options.windowManager && !HaveProgram("openbox")) {
            GTEST_SKIP() << "openbox is not installed (scripts/install-packages live)";
        }
        std::string error;
        screen = VirtualScreen::Start(options, error);
        ASSERT_TRUE(screen) << error;
        client = std::make_unique<XClient>(screen->Name());
        ASSERT_TRUE(client->Connected());
        desktop = OpenDesktop(screen->Name());
        ASSERT_TRUE(desktop);
    }

    // Declared in the order they start; they stop in reverse.
    std::unique_ptr<VirtualScreen> screen;
    std::unique_ptr<XClient> client;
    std::unique_ptr<X11Desktop> desktop;
};

}  // namespace ventrolo::live
