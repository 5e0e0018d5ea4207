// Automatic play through the desktop portal: the practice table in Chromium as a native
// Wayland client of a headless sway, whose screen a portal stand-in on a private session bus
// shares over a real PipeWire stream; the assistant's real window reads the frames and
// clicks through the portal's Notify calls, with the portal's desktop unchanged.
// Hands with interstitials counted as the table counts them, and AutoPlay pressed before
// the sharing delivered its first picture.

#include <gtest/gtest.h>

#include <QAbstractButton>

#include "assistant_live_fixture.h"
#include "game/ui_ports.h"
#include "platform/portal/portal_desktop.h"

namespace ventrolo::live {
namespace {

class PortalAssistantLive : public AssistantLive {
  public:
    static void SetUpTestSuite() { StartStage(TableSession::Portal); }

  protected:
    // Presses the stand-in passed on to the compositor.
    int Presses() const { return stage->Portal()->Count("button 272 1"); }
};

// Frames held back for as long as this lives, and sent again however the test ends.
class HeldFrames {
  public:
    explicit HeldFrames(PortalStage& portal) : portal_(portal) { portal_.HoldFrames(true); }
    ~HeldFrames() { Release(); }
    HeldFrames(const HeldFrames&) = delete;
    HeldFrames& operator=(const HeldFrames&) = delete;
    void Release() {
        if (held_) {
            held_ = false;
            portal_.HoldFrames(false);
        }
    }

  private:
    PortalStage& portal_;
    bool held_ = true;
};

// An interstitial every five hands, the last one right after the last hand; every click
// the table took came through the portal.
TEST_F(PortalAssistantLive, PlaysTwentyHandsPastInterstitialsWithoutAMiss) {
    ASSERT_NO_FATAL_FAILURE(Begin("seed=5&overlay=5"));
    const int presses = Presses();
    PlayRun run;
    ASSERT_NO_FATAL_FAILURE(PlayHands(20, run));
    ExpectCleanRun(run, 20, 4);
    EXPECT_EQ(Presses() - presses, run.end.clicks - run.start.clicks);
}

// The user starts sharing and presses AutoPlay at once: nothing is clicked while no
// picture has come; pressed again as soon as the picture shows, before the game is found,
// play begins once the game can be read.
TEST_F(PortalAssistantLive, PlaysOnceTheFirstPictureArrivesAfterAutoPlayWasPressed) {
    platform::portal::PortalDesktop& shared = *stage->SharedScreen();
    HeldFrames held(*stage->Portal());
    ASSERT_TRUE(shared.StartSharing()) << shared.Status();
    ASSERT_NO_FATAL_FAILURE(Open("seed=31&overlay=0"));
    ASSERT_TRUE(
        stage->PumpUntil([&] { return Pane(game::kPaneStatus) == "Game Not Found"; }, kFindGameMs))
        << Pane(game::kPaneStatus);
    EXPECT_EQ(shared.Status(), "Waiting for the first picture of the shared screen.");
    const int presses = Presses();
    const int clicks = Truth().clicks;
    window->AutoPlayButton()->click();
    // The user waits a moment: nothing is clicked blind.
    stage->Pump(1000);
    EXPECT_EQ(Pane(game::kPaneStatus), "Game Not Found");
    EXPECT_EQ(Presses(), presses);
    EXPECT_EQ(Truth().clicks, clicks);

    held.Release();
    ASSERT_TRUE(stage->PumpUntil([&] { return stage->SharedPictureShows(); }, kFindGameMs));
    if (!Running()) {
        window->AutoPlayButton()->click();
    }
    const PlayRun run = stage->WatchPlay(*window, 10, kFindGameMs);
    ASSERT_TRUE(run.stalled.empty()) << run.stalled;
    ExpectCleanRun(run, 10, 0);
    EXPECT_EQ(shared.Status(), "");
}

}  // namespace
}  // namespace ventrolo::live
