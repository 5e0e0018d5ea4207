// Automatic play through the real GNOME portal: the practice table in Chromium as a Wayland
// client of a private headless mutter, shared by xdg-desktop-portal-gnome over PipeWire
// once the test, as the user, answers the portal's dialog on mutter's monitor. The
// assistant's real window reads the frames and clicks through the portal, as the program
// does on GNOME; the table's truth tells every miss.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <algorithm>
#include <chrono>

#include "assistant_live_fixture.h"
#include "game/ui_ports.h"
#include "platform/portal/portal_desktop.h"
#include "proc_info.h"
#include "reader/game_screen.h"
#include "snapshot/reading.h"
#include "snapshot/state_string.h"
#include "ui/display_model.h"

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

// Shared with remote interaction left off, as the dialog opens: automatic play switched on
// clicks nothing, not even Deal; the user deals by hand on mutter, and the window reads
// the cards dealt and still clicks nothing, saying what would let it play. Once automatic
// play is off, the hand is advised.
TEST_F(GnomeAssistantLive, ReadsButNeverClicksWithRemoteInteractionLeftOff) {
    ASSERT_NO_FATAL_FAILURE(OpenShared("seed=7&overlay=0", {.remoteInteraction = false}));
    EXPECT_NE(stage->SharedScreen()->Status().find("allow remote control"), std::string::npos)
        << stage->SharedScreen()->Status();
    reader::GameScreen& screen = window->Screen();
    ASSERT_TRUE(stage->PumpUntil(
        [&] {
            return screen.ScreenPhase() == reader::kPhaseCards &&
                   snapshot::SlotSeen(screen.LastReading().state, snapshot::kSlotDeal);
        },
        kFindGameMs))
        << "the betting screen was never read; status " << Pane(game::kPaneStatus);
    const TableTruth before = Truth();
    window->AutoPlayButton()->click();

    // The shared monitor's pixels are mutter's: the user's hand clicks where the window
    // read the Deal button.
    const Rect deal = screen.LastReading().places.ElementRect[snapshot::kSlotDeal];
    std::string error;
    ASSERT_TRUE(
        stage->Gnome()->Click((deal.left + deal.right) / 2, (deal.top + deal.bottom) / 2, error))
        << error;
    ASSERT_TRUE(stage->PumpUntil([&] { return Truth().phase == "draw"; }, kHandDeadlineMs))
        << "the user's deal did not take; table " << Truth().phase;
    const auto dealtAndRead = [&] {
        const snapshot::Reading& seen = screen.LastReading();
        return snapshot::SlotSeen(seen.state, snapshot::kSlotDraw) && seen.cards.size() == 5 &&
               std::ranges::none_of(seen.cards,
                                    [](const snapshot::card& c) { return c.rank == 0; });
    };
    ASSERT_TRUE(stage->PumpUntil(dealtAndRead, kHandDeadlineMs))
        << "the dealt cards were never read; status " << Pane(game::kPaneStatus);
    // Automatic play answers a hand it can read within a second at speed 1: give it more.
    stage->Pump(3000);
    const TableTruth after = Truth();
    EXPECT_EQ(after.clicks, before.clicks + 1) << "only the user's deal may reach the table";
    EXPECT_EQ(after.phase, "draw");
    EXPECT_EQ(after.misses, 0);
    EXPECT_EQ(Pane(game::kPaneStatus), "Allow control: share again");

    window->AutoPlayButton()->click();
    const auto& display = window->Display()->Model();
    EXPECT_TRUE(stage->PumpUntil([&] { return display.Markers()[0] != ui::kNoMarker; }, 5000))
        << "the hand was not advised; status " << Pane(game::kPaneStatus);
    EXPECT_TRUE(stage->PumpUntil(
        [&] { return Pane(game::kPaneStatus) == "Allow control: share again"; }, 5000))
        << Pane(game::kPaneStatus);
    EXPECT_EQ(Truth().clicks, before.clicks + 1);
    EXPECT_TRUE(stage->Tokens().token.empty());
}

}  // namespace
}  // namespace ventrolo::live
