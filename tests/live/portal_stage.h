#pragma once

// One private desktop-portal session for a test: a session bus of its own (dbus-daemon),
// a real PipeWire daemon with its session manager, and the portal stand-in, which shares a
// generated picture, a PNG, or the screen of a headless sway, and writes down each consent
// asked and each input received. The client finds the bus as any program does, through
// DBUS_SESSION_BUS_ADDRESS, set while the stage lives. Everything it started is stopped
// when it goes.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/portal/portal_desktop.h"
#include "platform/portal/restore_token_store.h"
#include "platform/rect.h"
#include "temp_dir.h"

namespace ventrolo::live {

// The generated picture's size.
inline constexpr int kStandinPictureWidth = 640;
inline constexpr int kStandinPictureHeight = 480;

class MemoryTokenStore : public platform::portal::RestoreTokenStore {
  public:
    std::string Load() override { return token; }
    void Save(const std::string& t) override {
        token = t;
        ++saves;
    }
    std::string token;
    int saves = 0;
};

// A wlroots compositor the test runs already, by its sockets' paths.
struct SharedCompositor {
    std::string waylandSocket;
    std::string ipcSocket;
};

struct StageOptions {
    std::string consent = "grant";
    int streamScale = 1;
    // Share a headless sway's screen instead of the generated picture.
    bool sway = false;
    // Or the screen of this compositor, which the test started.
    SharedCompositor compositor{};
    // Or this PNG at `at` on a black screen of the generated picture's size.
    std::string picture{};
    Point at{};
    std::string source = "monitor";  // what the user shares
    std::string format = "bgrx";     // the stream's pixel format
    int devices = 3;                 // what the user lets it control: 1 keyboard, 2 pointer
    bool portal = true;              // false: a bus without a portal
    bool refuseMotion = false;       // the portal fails every pointer move
};

class PortalStage {
  public:
    explicit PortalStage(const StageOptions& options);
    ~PortalStage();
    PortalStage(const PortalStage&) = delete;
    PortalStage& operator=(const PortalStage&) = delete;

    // Empty when everything came up.
    const std::string& Error() const { return error_; }
    // The shared compositor's sockets; empty when no compositor is shared.
    const std::string& WaylandSocket() const { return waylandSocket_; }
    const std::string& SwaySocket() const { return swaySocket_; }

    std::vector<std::string> LogLines() const;
    // The log's lines that begin with `prefix`.
    int Count(const std::string& prefix) const;

    // A desktop sharing what the stand-in shares, as the program's own with `tokens`
    // (which outlive it); null, with `error` set, when the sharing does not start.
    std::unique_ptr<platform::portal::PortalDesktop> Share(
        platform::portal::RestoreTokenStore& tokens, std::string& error) const;
    // Ends every session, as a user stopping the sharing from the desktop's top bar.
    void EndSessions() const;
    // While held, the stream sends no frames, as one that has not delivered its first.
    void HoldFrames(bool held) const;

  private:
    bool StartSway();
    void Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
               const std::string& output);

    TempDir dir_;
    std::filesystem::path runtime_;
    std::filesystem::path log_;
    std::string busAddress_;
    std::string error_;
    std::string swaySocket_;
    std::string waylandSocket_;
    std::vector<std::unique_ptr<ChildProcess>> children_;
};

}  // namespace ventrolo::live
