#pragma once

// A wlroots compositor of the test's own: sway on a headless output, run as an unprivileged
// user with a runtime directory of its own, every window floating where it is put, as
// openbox keeps them on Xvfb. The test talks to it through its IPC socket, as swaymsg does.
// Everything it started is stopped when it goes.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/rect.h"
#include "temp_dir.h"

namespace ventrolo::live {

struct SwayOptions {
    int width = 1280;  // the output's mode, in its pixels
    int height = 1024;
    // The output's scale, as a high-DPI screen has it; windows are placed and measured in
    // the layout's units, the mode divided by it.
    double scale = 1;
};

// A window as sway's tree has it, in sway's own units. Read here apart from the desktop's
// tree parser, so the tests do not check that parser against itself.
struct SwayWindow {
    int64_t id = 0;  // the container's id, for [con_id=...] commands
    pid_t pid = 0;
    std::string appId;
    std::string title;
    Rect rect;  // the window's content on the output; right and bottom exclusive
    bool focused = false;
};

class SwayScreen {
  public:
    // Null, with `error` set, when the compositor does not come up.
    static std::unique_ptr<SwayScreen> Start(const SwayOptions& options, std::string& error);
    ~SwayScreen();
    SwayScreen(const SwayScreen&) = delete;
    SwayScreen& operator=(const SwayScreen&) = delete;

    // The compositor's runtime directory and the names of its sockets in it.
    const std::filesystem::path& RuntimeDir() const { return runtimeDir_; }
    const std::string& WaylandName() const { return waylandName_; }  // "wayland-N"
    std::string WaylandSocket() const { return (runtimeDir_ / waylandName_).string(); }
    const std::string& IpcSocket() const { return ipcSocket_; }
    // What a program of the user's session finds in its environment.
    std::vector<std::string> SessionEnvironment() const;
    const TempDir& Home() const { return home_; }

    // Runs a command as swaymsg would; false, with sway's answer in `error`, when it fails.
    bool Command(const std::string& command, std::string* error = nullptr);
    // Every application window, in the tree's order.
    std::vector<SwayWindow> Windows();
    std::optional<SwayWindow> Window(int64_t id);
    // Waits for a window `which` picks.
    std::optional<SwayWindow> WaitForWindow(const std::function<bool(const SwayWindow&)>& which,
                                            int timeoutMs = 60000);
    // Puts the content of window `id` at `rect`, as a user dragging and sizing it would, and
    // waits until sway shows it there.
    bool Place(int64_t id, const Rect& rect, std::string& error);
    // Presses `chord` ("ctrl+equal") on a virtual keyboard of its own, as a user typing
    // into the focused window; false when the keys could not be sent.
    bool PressKeys(const std::string& chord);
    // Ends the compositor at once, as if it crashed.
    void KillServer();
    // Stops the compositor where it is, as a hung one, or lets it go on.
    void PauseServer(bool paused);

  private:
    SwayScreen() = default;
    bool PrepareHome(const SwayOptions& options, std::string& error);
    bool WaitForSockets(const SwayOptions& options, std::string& error);

    TempDir home_;
    std::filesystem::path runtimeDir_;
    std::string waylandName_;
    std::string ipcSocket_;
    std::unique_ptr<ChildProcess> server_;
};

}  // namespace ventrolo::live
