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

TEST(NoWaylandDesktopMessage, NamesWhatIsMissing) {
    const DisplayEnvironment waylandOnly{"", "wayland-0"};
    EXPECT_THAT(NoWaylandDesktopMessage(WaylandProblem::CannotConnect, waylandOnly),
                HasSubstr("\"wayland-0\""));
    EXPECT_THAT(NoWaylandDesktopMessage(WaylandProblem::MissingProtocols, waylandOnly,
                                        "wlr-screencopy, wlr-virtual-pointer"),
                AllOf(HasSubstr("wlr-screencopy, wlr-virtual-pointer"), HasSubstr("sway")));
    EXPECT_THAT(NoWaylandDesktopMessage(WaylandProblem::NoWindowList, waylandOnly),
                HasSubstr("SWAYSOCK"));
}

TEST(DesktopChoice, OnlyTheWordsOffered) {
    EXPECT_EQ(ParseDesktopChoice("x11"), DesktopChoice::X11);
    EXPECT_EQ(ParseDesktopChoice("wlroots"), DesktopChoice::Wlroots);
    for (const char* word : {"", "X11", "wayland", "portal", "x11 "}) {
        EXPECT_EQ(ParseDesktopChoice(word), std::nullopt) << word;
    }
}

TEST(OpenSessionDesktop, WithoutADisplayThereIsNoDesktopButAMessage) {
    const auto unset = OpenSessionDesktop({"", "wayland-0"});
    EXPECT_EQ(unset.desktop, nullptr);
    // Both were tried: the compositor named first, then X11.
    EXPECT_THAT(unset.message,
                AllOf(HasSubstr("Wayland compositor \"wayland-0\""), HasSubstr("XWayland")));

    // Forced to one, only that one is tried.
    const auto forced = OpenSessionDesktop({"", "wayland-0"}, DesktopChoice::X11);
    EXPECT_EQ(forced.desktop, nullptr);
    EXPECT_THAT(forced.message, Not(HasSubstr("compositor")));
    const auto noSway = OpenSessionDesktop({":3", ""}, DesktopChoice::Wlroots);
    EXPECT_THAT(noSway.message, HasSubstr("WAYLAND_DISPLAY is not set"));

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
