#pragma once

// A foot terminal on a test's wlroots compositor, with its own app id and title and
// running nothing that retitles it. Started by the test itself rather than through the
// compositor's `exec`, so it owns its home and its log, whoever runs the compositor.

#include <memory>
#include <string>

#include "child_process.h"
#include "temp_dir.h"

namespace ventrolo::live {

class FootTerminal {
  public:
    // Null, with `error` set, when foot does not start. `waylandSocket` is the
    // compositor's socket path.
    static std::unique_ptr<FootTerminal> Start(const std::string& waylandSocket,
                                               const std::string& appId, const std::string& title,
                                               std::string& error);
    // What foot printed, for a failure's message.
    std::string Log() const;

  private:
    FootTerminal() = default;
    TempDir home_;
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace ventrolo::live
