// Automatic play through the real GNOME portal: the practice table in Chromium as a Wayland
// client of a private headless mutter, shared by xdg-desktop-portal-gnome over PipeWire
// once the test, as the user, answers the portal's dialog on mutter's monitor. The
// assistant's real window reads the frames and clicks through the portal, as the program
// does on GNOME; the table's truth tells every miss.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <chrono>

#include "assistant_live_fixture.h"
#include "game/ui_ports.h"
#include "platform/portal/portal_desktop.h"
#include "proc_info.h"

namespace ventrolo::live {
namespace {

class GnomeAssistantLive : public AssistantLive {
  public:
    static void SetUpTestSuite() { StartStage(TableSession::Gnome); }

  protected:
    // The user opens the table, then the program, which asks to share the screen first, as
    // it does on GNOME; the window comes once the dialog is answered with `answer`.
    void OpenShared(const std::string& query, const ConsentAnswer& answer) {
        std::string error;
        ASSERT_TRUE(stage->OpenTable(query, error, AssistantStage::GnomeAppWindow())) << error;
        platform::portal::PortalDesktop& shared = *stage->SharedScreen();
        const auto asked = std::chrono::steady_clock::now();
        ASSERT_TRUE(stage->Gnome()->AnswerWhile(
            answer, [&] { shared.StartSharing(); }, error))
            << error;
        ASSERT_EQ(shared.Outcome(), platform::portal::SessionOutcome::Started) << shared.Status();
        ASSERT_TRUE(stage->PumpUntil([&] { return stage->SharedPictureShows(); }, kFindGameMs))
            << shared.Status();
        if (answer.remoteInteraction) {
            ASSERT_EQ(shared.Status(), "");
        }
        RecordProperty("firstPictureMs", int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                 std::chrono::steady_clock::now() - asked)
                                                 .count()));
        window = &stage->OpenWindow();
        window->Session().Settings().PlaySpeed = 1;
    }

    // Every thread of the session and of this process at normal priority or lower.
    static void ExpectNoRaisedThreads() {
        std::vector<pid_t> processes = stage->Gnome()->Processes();
        processes.push_back(getpid());
        for (const pid_t pid : processes) {
            const auto raised = RaisedThreads(pid);
            EXPECT_TRUE(raised.empty()) << raised.front();
        }
    }
};

// An interstitial every five hands, the last right after the last hand. The portal asked
// nothing to persist, so no token was kept and the next start shows the dialog again.
TEST_F(GnomeAssistantLive, PlaysTwentyHandsPastInterstitialsWithRemoteInteractionAllowed) {
    ASSERT_NO_FATAL_FAILURE(OpenShared("seed=5&overlay=5", {.remoteInteraction = true}));
    ASSERT_NO_FATAL_FAILURE(WaitForBettingScreen());
    PlayRun run;
    ASSERT_NO_FATAL_FAILURE(PlayHands(20, run));
    ExpectCleanRun(run, 20, 4);
    EXPECT_EQ(stage->Tokens().token, "");
    ExpectNoRaisedThreads();
}

}  // namespace
}  // namespace ventrolo::live
