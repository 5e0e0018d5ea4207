// What the program says when it finds no desktop to work on. No display needed.

#include "platform/open_desktop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace ventrolo::platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(NoDesktopMessage, NamesWhatIsMissing) {
    const DisplayEnvironment none{"", ""};
    const DisplayEnvironment waylandOnly{"", "wayland-0"};
    const DisplayEnvironment x{":3", ""};
    const DisplayEnvironment xWayland{":3", "wayland-0"};

    EXPECT_THAT(NoDesktopMessage(DesktopProblem::NoDisplay, none),
                AllOf(HasSubstr("DISPLAY is not set"), Not(HasSubstr("Wayland"))));
    EXPECT_THAT(NoDesktopMessage(DesktopProblem::NoDisplay, waylandOnly),
                AllOf(HasSubstr("Wayland session"), HasSubstr("XWayland"), HasSubstr("X11")));
    EXPECT_THAT(NoDesktopMessage(DesktopProblem::CannotConnect, x),
                AllOf(HasSubstr("\":3\""), Not(HasSubstr("XWayland"))));
    EXPECT_THAT(NoDesktopMessage(DesktopProblem::CannotConnect, xWayland),
                AllOf(HasSubstr("\":3\""), HasSubstr("XWayland")));
    EXPECT_THAT(NoDesktopMessage(DesktopProblem::NoXTest, x),
                AllOf(HasSubstr("\":3\""), HasSubstr("XTEST")));
}

TEST(OpenSessionDesktop, WithoutADisplayThereIsNoDesktopButAMessage) {
    const auto unset = OpenSessionDesktop({"", "wayland-0"});
    EXPECT_EQ(unset.desktop, nullptr);
    EXPECT_THAT(unset.message, HasSubstr("XWayland"));

    // A display number no server listens on.
    const auto unreachable = OpenSessionDesktop({"unix:64999", ""});
    EXPECT_EQ(unreachable.desktop, nullptr);
    EXPECT_THAT(unreachable.message, HasSubstr("Cannot connect to X display \"unix:64999\""));
}

TEST(SessionDesktopOrExitDeathTest, ExitsWithStatus2AndSaysWhy) {
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            setenv("WAYLAND_DISPLAY", "wayland-0", 1);
            SessionDesktopOrExit();
        },
        testing::ExitedWithCode(kNoDesktopExitStatus), "needs XWayland|Start XWayland");
}

}  // namespace
}  // namespace ventrolo::platform
