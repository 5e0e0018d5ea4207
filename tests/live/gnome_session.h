#pragma once

// A private headless GNOME session with the real desktop portal, for a test: it runs
// scripts/gnome-portal-session (its own bus, PipeWire and WirePlumber without realtime
// priority, headless mutter on a 1280 x 720 monitor; the portal started by the bus), and a
// user's hand and eye on mutter (gnome_portal/mutter_hand.py) that answer the portal's
// consent dialog. While it lives, this process finds that bus and that PipeWire
// configuration in its environment, as a program started in the session would. Everything
// it started is stopped when it goes.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "gnome_portal/mutter_screen.h"
#include "platform/bitmap.h"
#include "temp_dir.h"

namespace ventrolo::live {

inline constexpr int kGnomeScreenWidth = 1280;
inline constexpr int kGnomeScreenHeight = 720;

// How the user answers the portal's dialog.
struct ConsentAnswer {
    bool share = true;               // false: Cancel
    bool remoteInteraction = false;  // the dialog's switch, off when it opens
};

// What a test needs installed for a GNOME session; empty when all is there.
std::string MissingForGnomeSession();

class GnomeSession {
  public:
    // Null, with `error` set, when the session does not come up.
    static std::unique_ptr<GnomeSession> Start(std::string& error);
    ~GnomeSession();
    GnomeSession(const GnomeSession&) = delete;
    GnomeSession& operator=(const GnomeSession&) = delete;

    // Mutter's Wayland socket, by its path.
    std::string WaylandSocket() const;
    // The session's processes: everything the script started, and what the bus started.
    std::vector<pid_t> Processes() const;

    // Runs `start`, which opens the portal's dialog and waits for its answer, while the
    // user's hand gives `answer`; false, with `error` set, when the dialog was not
    // answered so (whatever `start` returned).
    bool AnswerWhile(const ConsentAnswer& answer, const std::function<void()>& start,
                     std::string& error);

    // Mutter's own picture: waits for a frame where `condition` holds (any frame without
    // one); `frame` is the last one seen.
    bool WaitForScreen(const std::optional<PixelCondition>& condition,
                       std::chrono::milliseconds timeout, platform::Bitmap& frame,
                       std::string& error);
    // The user's pointer on mutter's monitor.
    bool MovePointer(int x, int y, std::string& error);
    bool Click(int x, int y, std::string& error);

  private:
    GnomeSession() = default;
    bool StartHand(std::string& error);
    // One command to the hand and its one-line answer; false on an error answer.
    bool Ask(const std::string& command, std::string& reply);
    bool Do(const std::string& command, std::string& error);
    bool Answer(const ConsentAnswer& answer, std::string& error);

    TempDir dir_;
    std::filesystem::path sessionDir_;  // the script's folder: runtime, configuration, logs
    std::unique_ptr<ChildProcess> session_;
    std::unique_ptr<ChildProcess> hand_;
    std::mutex handMutex_;
    std::string handInput_;  // what the hand said past the last answer
    uint32_t node_ = 0;      // the hand's stream of the monitor
};

}  // namespace ventrolo::live
