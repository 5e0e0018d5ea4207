#include "game/session.h"

#include <gtest/gtest.h>

#include "game/chosen_strategy.h"

#include "logic_fakes.h"
#include "sim_desktop_fixture.h"
#include "table_shots.h"
#include "worker_launchers.h"

namespace ventrolo::game {
namespace {

// One window's ports, recorded.
struct Ports {
    RecordingDisplay display;
    RecordingWindow window;
    FakeTimers timers;
    RecordingHands hands;
    SessionPorts Of() { return {display, window, timers, hands}; }
};

// Two windows in one process, each with its own session: what one reads and counts, the
// other does not see.
class TwoSessionsTest : public SimDesktopTest {
  protected:
    TwoSessionsTest() {
        platform::sim::SimWindow w;
        w.className = "Chromium";
        w.title = "Deuces Wild - Tilko Games";
        w.rect = {0, 0, 848, 600};
        w.pageArea = platform::PageBounds{w.rect, true};
        game = sim->AddWindow(std::move(w));
        sim->SetForeground(game);
    }

    void Show(const std::string& scene) { sim->Window(game).content = TableShot(scene); }
    // Heartbeats of one session until it has read the card area.
    void Tick(Session& s, int times = 1) {
        for (int i = 0; i < times; ++i) {
            sim->AdvanceClock(kMonitorMs);
            s.Heartbeat().OnTimer(kTimerMonitor);
        }
    }

    platform::WindowId game = platform::kNoWindow;
    Ports portsA, portsB;
    Session a{*sim, portsA.Of(), ImmediateLaunch};
    Session b{*sim, portsB.Of(), ImmediateLaunch};
};

TEST_F(TwoSessionsTest, OneSessionsHandsAreNotTheOthers) {
    HoldValuesCache values;
    a.Hands().SetJudging(ChosenJudging(a.Settings(), values, std::nullopt));
    a.Hands().CurrentJudging().belowMaxBet.wait();
    Show("dealt");
    Tick(a, 7);  // one sweep finds the card area, then it is read
    Show("result");
    Tick(a, 2);
    EXPECT_EQ(a.GameStatistics().Games(), 1);
    EXPECT_EQ(portsA.window.panes[kPaneGames], "Games: 1");
    EXPECT_EQ(a.Screen().LastReading().cards.size(), 5u);
    // TH JC 2D 9S AH dealt, the jack and the nine kept: a straight at a bet of one.
    ASSERT_EQ(portsA.hands.records.size(), 1u);
    EXPECT_EQ(portsA.hands.records[0].kept, 0b01010);
    EXPECT_EQ(portsA.hands.records[0].win, 2);
    EXPECT_EQ(portsA.hands.records[0].bet, 1);
    EXPECT_TRUE(portsB.hands.records.empty());

    EXPECT_EQ(b.GameStatistics().Games(), 0);
    EXPECT_FALSE(b.Screen().IsLocated());
    EXPECT_TRUE(b.Screen().LastReading().cards.empty());
    EXPECT_TRUE(portsB.display.texts.empty());

    a.Settings().PlaySpeed = 9;
    EXPECT_NE(b.Settings().PlaySpeed, 9);
}

}  // namespace
}  // namespace ventrolo::game
