#pragma once

// Everything one assistant window runs on: the desktop it reads and clicks, the live
// settings, the reader with what it located, the engine, the statistics, automatic play
// and the heartbeat. Created by the main window, the demo and the tests; two sessions in
// one process share nothing.

#include "capture/user_activity.h"
#include "game/click_in_flight.h"
#include "game/engine.h"
#include "game/hand_tracker.h"
#include "game/monitor.h"
#include "game/play_controller.h"
#include "game/statistics.h"
#include "game/ui_ports.h"
#include "platform/desktop.h"
#include "platform/screen_sharing.h"
#include "reader/game_screen.h"
#include "settings/settings.h"

namespace ventrolo::game {

// What a session needs of the window that shows it.
struct SessionPorts {
    HintDisplayPort& display;
    MainWindowPort& window;
    TimerHost& timers;
    HandRecordPort& hands;
};

class Session {
  public:
    // `sharing` is the desktop's when it has one (platform::DesktopOpening).
    Session(platform::Desktop& desktop, SessionPorts ports,
            WorkerLauncher launcher = StartDetachedThread,
            platform::ScreenSharing* sharing = nullptr);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    platform::Desktop& Desktop() { return desktop_; }
    // Null unless the desktop shows the screen only while the user shares it.
    platform::ScreenSharing* Sharing() { return sharing_; }
    settings::Settings& Settings() { return settings_; }
    reader::GameScreen& Screen() { return screen_; }
    Engine& GameEngine() { return engine_; }
    Statistics& GameStatistics() { return statistics_; }
    HandTracker& Hands() { return hands_; }
    PlayController& Play() { return play_; }
    Monitor& Heartbeat() { return monitor_; }

  private:
    platform::Desktop& desktop_;
    platform::ScreenSharing* sharing_;
    settings::Settings settings_ = settings::StartValues();
    reader::GameScreen screen_;
    Engine engine_;
    Statistics statistics_;
    HandTracker hands_;
    ClickInFlight clickInFlight_;
    capture::UserActivity user_;
    PlayController play_;
    Monitor monitor_;
};

}  // namespace ventrolo::game
