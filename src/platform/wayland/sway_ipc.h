#pragma once

// sway's IPC socket: the window tree and commands. A broken connection is opened again on
// the next request; a compositor that has gone answers nothing.

#include <optional>
#include <string>

namespace ventrolo::platform::wayland {

class SwayIpc {
  public:
    explicit SwayIpc(std::string socketPath);
    ~SwayIpc();
    SwayIpc(const SwayIpc&) = delete;
    SwayIpc& operator=(const SwayIpc&) = delete;

    bool Connected();
    // The tree as sway's JSON; nothing when sway cannot be asked.
    std::optional<std::string> Tree();
    std::optional<std::string> Outputs();
    // Runs a command such as "[con_id=4] focus"; false when sway refused or is gone.
    bool Command(const std::string& command);
    // The same, with sway's answer as its JSON, which says why a command failed.
    std::optional<std::string> CommandAnswer(const std::string& command);

  private:
    std::optional<std::string> Request(uint32_t type, const std::string& payload);
    bool Open();
    void Close();

    std::string path_;
    int fd_ = -1;
};

}  // namespace ventrolo::platform::wayland
