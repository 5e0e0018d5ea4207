#pragma once

// The game logic of one window on a sim desktop: settings, engine, a scripted reader, the
// statistics, automatic play and the heartbeat, with every port recorded.

#include "game/monitor.h"
#include "game/play_controller.h"
#include "logic_fakes.h"
#include "sim_desktop_fixture.h"
#include "worker_launchers.h"

namespace ventrolo::game {

class GameLogicTest : public SimDesktopTest {
  protected:
    GameLogicTest() { sim->PlaceCursor({400, 300}); }

    void Deal(const std::string& hand) {
        reader.cards = ReadCardsOf(hand);
        reader.state = StateWith({snapshot::kSlotDraw});
    }
    Point CardPoint(int k) const { return {reader.cards[k].x, reader.cards[k].y}; }
    // Where each click aimed: the centre of its target.
    std::vector<Point> Aims() const {
        std::vector<Point> aims;
        for (const Rect& r : reader.clicked) {
            aims.push_back({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        }
        return aims;
    }
    bool Running() const { return play.AutoPlayRunning(); }

    PlayParts Parts() {
        return {*sim,    settings, engine, reader,        statistics, hands,
                display, window,   timers, clickInFlight, user};
    }

    // The worker runs at once, unless a test wants to finish it itself.
    bool immediateWorker = true;
    DeferredWorker worker;
    settings::Settings settings;
    Engine engine{[this](std::function<void()> body) {
        return immediateWorker ? ImmediateLaunch(std::move(body)) : worker.Launch(std::move(body));
    }};
    ScriptedReader reader;
    Statistics statistics;
    RecordingHands recordedHands;
    HandTracker hands{recordedHands};
    RecordingDisplay display;
    RecordingWindow window;
    FakeTimers timers;
    ClickInFlight clickInFlight;
    capture::UserActivity user{*sim};
    PlayController play{Parts()};
    Monitor monitor{Parts(), play};
};

}  // namespace ventrolo::game
