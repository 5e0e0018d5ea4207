/*
 * Runs foot as a child process inside a temporary home that also holds its runtime directory and
 * its log. Start returns the terminal only if the process started, and Log reads back what was
 * written so far.
 */
#include "foot_terminal.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ventrolo::live {

std::unique_ptr<FootTerminal> FootTerminal::Start(const std::string& waylandSocket,
                                                  const std::string& appId,
                                                  const std::string& title, std::string& error) {
    std::unique_ptr<FootTerminal> t(new FootTerminal);
    const auto home = t->home_.Path();
    const auto runtime = home / "run";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    ChildOptions child;
    // The child's environment options can add or replace a variable but not remove one, so env
    // takes DISPLAY out. The sleep keeps the terminal open for up to 600 seconds.
    child.argv = {"env", "-u",      "DISPLAY", "foot",  "--app-id",
                  appId, "--title", title,     "sleep", "600"};
    child.environment = {"HOME=" + home.string(), "XDG_RUNTIME_DIR=" + runtime.string(),
                         "WAYLAND_DISPLAY=" + waylandSocket};
    child.outputFile = home / "foot.log";
    t->process_ = ChildProcess::Start(child, error);
    return t->process_ ? std::move(t) : nullptr;
}

std::string FootTerminal::Log() const {
    std::ifstream file(home_.Path() / "foot.log");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace ventrolo::live
