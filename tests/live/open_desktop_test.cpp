// What the program says when it finds no desktop to work on. No display needed.

#include "platform/open_desktop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace ventrolo::platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The tests check the wording of messages, the parsing of the desktop choice, and the opening of a
// desktop where none can be reached. A DisplayEnvironment is passed in as two strings, the X
// display and the Wayland one, so the message tests need neither a server nor changes to the
// process's environment. The later tests do change environment variables, to keep a real portal
// out of reach: one puts the bus address back, the other works in a child process.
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

TEST(NoWaylandDesktopMessage, NamesWhatIsMissing) {
    const DisplayEnvironment waylandOnly{"", "wayland-0"};
    EXPECT_THAT(NoWaylandDesktopMessage(WaylandProblem::CannotConnect, waylandOnly),
                HasSubstr("\"wayland-0\""));
    // The missing protocols are passed in by the caller and must appear in the message as given.
    EXPECT_THAT(NoWaylandDesktopMessage(WaylandProblem::MissingProtocols, waylandOnly,
                                        "wlr-screencopy, wlr-virtual-pointer"),
                AllOf(HasSubstr("wlr-screencopy, wlr-virtual-pointer"), HasSubstr("sway")));
    EXPECT_THAT(NoWaylandDesktopMessage(WaylandProblem::NoWindowList, waylandOnly),
                HasSubstr("SWAYSOCK"));
}

TEST(DesktopChoice, OnlyTheWordsOffered) {
    EXPECT_EQ(ParseDesktopChoice("x11"), DesktopChoice::X11);
    EXPECT_EQ(ParseDesktopChoice("wlroots"), DesktopChoice::Wlroots);
    EXPECT_EQ(ParseDesktopChoice("portal"), DesktopChoice::Portal);
    // The match is exact: "X11" fails on its case and "x11 " on its trailing space.
    for (const char* word : {"", "X11", "wayland", "Portal", "x11 "}) {
        EXPECT_EQ(ParseDesktopChoice(word), std::nullopt) << word;
    }
}

TEST(OpenSessionDesktop, WithoutADisplayThereIsNoDesktopButAMessage) {
    // A session bus nobody listens on: no portal of this machine is asked.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // A copy is needed because setenv may invalidate the pointer that getenv gave. After that, bus
    // only tells whether the variable was set.
    const std::string ownBus = bus ? bus : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/ventrolo-test-bus", 1);
    const auto unset = OpenSessionDesktop({"", "wayland-0"});
    EXPECT_EQ(unset.desktop, nullptr);
    // All were tried: the compositor named first, then the portal, then X11.
    EXPECT_THAT(unset.message, AllOf(HasSubstr("Wayland compositor \"wayland-0\""),
                                     HasSubstr("No desktop portal"), HasSubstr("XWayland")));
    // A variable that was unset is removed again, since an empty one is not the same as none.
    if (bus) {
        setenv("DBUS_SESSION_BUS_ADDRESS", ownBus.c_str(), 1);
    } else {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    // Forced to one, only that one is tried.
    const auto forced = OpenSessionDesktop({"", "wayland-0"}, DesktopChoice::X11);
    EXPECT_EQ(forced.desktop, nullptr);
    EXPECT_THAT(forced.message, Not(HasSubstr("compositor")));
    // An X display is named here, but with Wlroots forced the message is about the missing Wayland
    // one.
    const auto noSway = OpenSessionDesktop({":3", ""}, DesktopChoice::Wlroots);
    EXPECT_THAT(noSway.message, HasSubstr("WAYLAND_DISPLAY is not set"));

    // A display number no server listens on.
    const auto unreachable = OpenSessionDesktop({"unix:64999", ""});
    EXPECT_EQ(unreachable.desktop, nullptr);
    EXPECT_THAT(unreachable.message, HasSubstr("Cannot connect to X display \"unix:64999\""));
}

TEST(SessionDesktopOrExitDeathTest, ExitsWithStatus2AndSaysWhy) {
    // The variables are changed in the child process only, so nothing has to be restored. If
    // SessionDesktopOrExit returned, the test would fail. The pattern accepts either wording.
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            setenv("WAYLAND_DISPLAY", "wayland-0", 1);
            // No portal of this machine is asked.
            setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/ventrolo-test-bus", 1);
            SessionDesktopOrExit();
        },
        testing::ExitedWithCode(kNoDesktopExitStatus), "needs XWayland|Start XWayland");
}

}  // namespace
}  // namespace ventrolo::platform
