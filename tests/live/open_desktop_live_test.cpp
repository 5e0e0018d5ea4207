// Opening the desktop against servers that lack what it needs, and losing the server.

#include "live_desktop_fixture.h"
#include "platform/open_desktop.h"

namespace ventrolo::live {
namespace {

using platform::DisplayEnvironment;
using platform::OpenSessionDesktop;
using testing::HasSubstr;

// These tests start virtual X servers without a window manager, some with an extension switched
// off, and check whether the desktop opens, how it captures, and what happens when the server
// dies. A test gets its server here, then opens the desktop on that server's name. A failed start
// is recorded with EXPECT, as ASSERT cannot be used in a function that returns a value, so the
// caller must check for null.
std::unique_ptr<VirtualScreen> BareScreen(std::vector<std::string> disabledExtensions = {}) {
    ScreenOptions options;
    options.windowManager = false;
    options.disabledExtensions = std::move(disabledExtensions);
    std::string error;
    auto screen = VirtualScreen::Start(options, error);
    EXPECT_TRUE(screen) << error;
    return screen;
}

class OpenDesktopLive : public testing::Test {
  protected:
    void SetUp() override {
        if (!HaveProgram("Xvfb")) {
            GTEST_SKIP() << "Xvfb is not installed (scripts/install-packages live)";
        }
    }
};

TEST_F(OpenDesktopLive, AReachableDisplayWithXTestGivesTheDesktop) {
    const auto screen = BareScreen();
    ASSERT_TRUE(screen);
    const auto opening = OpenSessionDesktop(DisplayEnvironment{screen->Name(), ""});
    ASSERT_TRUE(opening.desktop);
    EXPECT_EQ(opening.message, "");
    EXPECT_EQ(opening.desktop->ScreenRect(), (Rect{0, 0, 1280, 1024}));
}

TEST_F(OpenDesktopLive, AServerWithoutXTestIsRefusedByName) {
    const auto screen = BareScreen({"XTEST"});
    ASSERT_TRUE(screen);
    const auto opening = OpenSessionDesktop(DisplayEnvironment{screen->Name(), ""});
    EXPECT_EQ(opening.desktop, nullptr);
    EXPECT_THAT(opening.message, HasSubstr("XTEST"));
    EXPECT_THAT(opening.message, HasSubstr("\"" + screen->Name() + "\""));
}

TEST_F(OpenDesktopLive, AServerWithoutSharedMemoryIsCopiedByXGetImage) {
    const auto screen = BareScreen({"MIT-SHM"});
    ASSERT_TRUE(screen);
    XClient client(screen->Name());
    ASSERT_TRUE(client.Connected());
    const auto desktop = OpenDesktop(screen->Name());
    ASSERT_TRUE(desktop);
    // OpenDesktop asks for SharedMemory by default, so GetImage here is the desktop's own
    // fallback.
    EXPECT_EQ(desktop->CaptureInUse(), CaptureMethod::GetImage);

    WindowDescription wanted;
    wanted.rect = {40, 30, 140, 90};
    TestWindow w(client, wanted);
    ASSERT_TRUE(w.Show());
    Bitmap got;
    // The window's right and bottom edges lie just outside it, while the grab names the last
    // pixels wanted: 40 to 139 is 100 columns, 30 to 89 is 60 rows.
    ASSERT_TRUE(desktop->GrabScreen({40, 30, 139, 89}, got));
    EXPECT_TRUE(got == client.ExpectedPattern(100, 60));
}

using OpenDesktopLiveDeathTest = OpenDesktopLive;

TEST_F(OpenDesktopLiveDeathTest, LosingTheDisplayEndsTheProcessWithStatus2AndSaysSo) {
    const auto screen = BareScreen();
    ASSERT_TRUE(screen);
    const std::string name = screen->Name();
    // The statement runs in a child process, so the exit does not end the test program. Reaching
    // _Exit(0) gives status 0 and fails the test.
    EXPECT_EXIT(
        {
            const auto desktop = OpenDesktop(name);
            if (desktop) {
                // The desktop must be open before the server is killed; the next request then
                // meets the broken connection.
                screen->KillServer();
                desktop->TopLevelWindows();
            }
            std::_Exit(0);
        },
        testing::ExitedWithCode(2), "lost the connection to X display \"" + name + "\"");
}

}  // namespace
}  // namespace ventrolo::live
