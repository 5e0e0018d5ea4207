#pragma once

// The heartbeat: every half second keep the game located and, while not playing, read the
// screen, count hands and show the hint; keep the status line and the play clock current.

#include <cstdint>
#include <string>

#include "game/engine.h"
#include "game/play_controller.h"
#include "game/ui_ports.h"
#include "platform/screen_sharing.h"
#include "reader/game_reader.h"

namespace ventrolo::game {

inline constexpr uint32_t kMonitorMs = 500;
inline constexpr uint32_t kClockEnableMs = 60000;

class Monitor {
  public:
    // `sharing`, when the desktop has one, says why no game shows; it outlives the monitor.
    Monitor(const PlayParts& parts, const PlayController& play,
            platform::ScreenSharing* sharing = nullptr);

    // Starts the tick and the one-minute wait before the play clock shows.
    void Start();

    // Handles timers 104, 107 and 108; false for any other.
    bool OnTimer(int id);

    void MonitorStep();

  private:
    void OnMonitorTick();
    void OnPlayClock();
    // The status while a window shows no game yet.
    std::string SearchingText();
    // The status while no window shows.
    std::string NotFoundText();

    PlayParts parts_;
    const PlayController& play_;
    platform::ScreenSharing* sharing_;
    bool clockEnabled_ = false;
};

// The status while the game shows at a device scale too large to read; short enough for
// the status pane.
std::string UnreadableScaleText(int32_t percent);

// "%H:%M:%S" of a span of milliseconds; hours wrap after a day.
std::string FormatPlayClock(uint32_t elapsedMs);

}  // namespace ventrolo::game
