#include "portal_stage.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "wait_until.h"

namespace ventrolo::live {

namespace {

// The user sway runs as: it will not run as root.
std::optional<std::pair<uid_t, gid_t>> SwayUser() {
    // Only root can switch to another user, so an ordinary user's sway runs under the ids the test
    // already has.
    if (geteuid() != 0) {
        return std::pair{getuid(), getgid()};
    }
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) {
        return std::nullopt;
    }
    return std::pair{nobody->pw_uid, nobody->pw_gid};
}

}  // namespace

PortalStage::PortalStage(const StageOptions& options) {
    runtime_ = dir_.Path() / "run";
    std::filesystem::create_directory(runtime_);
    // create_directory leaves the mode to the umask, while a runtime directory has to be closed to
    // other users.
    chmod(runtime_.c_str(), 0700);
    log_ = dir_.Path() / "standin.log";
    busAddress_ = "unix:path=" + (dir_.Path() / "bus").string();
    const std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + runtime_.string(),
                                          "DBUS_SESSION_BUS_ADDRESS=" + busAddress_,
                                          "PIPEWIRE_REMOTE=", "DISPLAY=", "WAYLAND_DISPLAY="};
    // A session bus that starts no service of the machine's: no real portal answers.
    std::ofstream(dir_.Path() / "bus.conf")
        << "<busconfig><type>session</type><listen>" << busAddress_
        << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
           "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
           "<allow own=\"*\"/></policy></busconfig>\n";
    Start({"dbus-daemon", "--config-file=" + (dir_.Path() / "bus.conf").string(), "--nofork",
           "--nopidfile"},
          env, "dbus.log");
    // The socket's file appears once the daemon listens, so waiting for it keeps the programs
    // started next from finding no bus.
    if (!WaitUntil([&] { return std::filesystem::exists(dir_.Path() / "bus"); }, 30000)) {
        error_ = "dbus-daemon did not start";
        return;
    }
    Start({"pipewire"}, env, "pipewire.log");
    if (!WaitUntil([&] { return std::filesystem::exists(runtime_ / "pipewire-0"); }, 30000)) {
        error_ = "pipewire did not start";
        return;
    }
    Start({"wireplumber"}, env, "wireplumber.log");
    std::vector<std::string> standin = {VENTROLO_PORTAL_STANDIN,
                                        "--log",
                                        log_.string(),
                                        "--consent",
                                        options.consent,
                                        "--width",
                                        std::to_string(kStandinPictureWidth),
                                        "--height",
                                        std::to_string(kStandinPictureHeight),
                                        "--stream-scale",
                                        std::to_string(options.streamScale),
                                        "--refuse-motion",
                                        options.refuseMotion ? "yes" : "no"};
    if (!options.picture.empty()) {
        standin.insert(standin.end(),
                       {"--picture", options.picture, "--at",
                        std::to_string(options.at.x) + "," + std::to_string(options.at.y)});
    }
    std::vector<std::string> standinEnv = env;
    if (options.sway && !StartSway()) {
        return;
    }
    // A compositor handed in by the caller takes the place of the stage's own: its sockets
    // overwrite any that StartSway found.
    if (!options.compositor.waylandSocket.empty()) {
        waylandSocket_ = options.compositor.waylandSocket;
        swaySocket_ = options.compositor.ipcSocket;
    }
    if (!waylandSocket_.empty()) {
        standin.insert(standin.end(), {"--screen", "sway"});
        std::erase(standinEnv, "WAYLAND_DISPLAY=");
        standinEnv.insert(standinEnv.end(),
                          {"WAYLAND_DISPLAY=" + waylandSocket_, "SWAYSOCK=" + swaySocket_});
    }
    standin.insert(standin.end(), {"--source", options.source, "--format", options.format,
                                   "--devices", std::to_string(options.devices)});
    // The bus runs and the client is pointed at it, but nobody owns the portal's name there, which
    // is how a desktop without a portal looks.
    if (!options.portal) {
        setenv("DBUS_SESSION_BUS_ADDRESS", busAddress_.c_str(), 1);
        return;
    }
    Start(standin, standinEnv, "standin.out");
    // The client finds the bus as any program does.
    setenv("DBUS_SESSION_BUS_ADDRESS", busAddress_.c_str(), 1);
    // The bus itself answers whether the name has an owner, so asking does not need the portal to
    // be up. gdbus prints the answer as text, and grep turns it into the exit status that the wait
    // checks. The shell inherits the bus address, which is why it is set before this.
    const std::string probe =
        "gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus "
        "--method org.freedesktop.DBus.NameHasOwner org.freedesktop.portal.Desktop 2>/dev/null "
        "| grep -q true";
    if (!WaitUntil([&] { return std::system(probe.c_str()) == 0; }, 30000)) {
        std::ifstream log(dir_.Path() / "standin.out");
        std::stringstream text;
        text << log.rdbuf();
        error_ = "the portal stand-in did not start: " + text.str();
    }
}

PortalStage::~PortalStage() {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        (*it)->Stop();
    }
    KillProcessesMentioning(dir_.Path().string());
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

std::vector<std::string> PortalStage::LogLines() const {
    // The file is read afresh at each call, so a test that polls sees new lines; before the file
    // exists the list is empty.
    std::ifstream in(log_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

int PortalStage::Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& line : LogLines()) {
        // Adds 1 when the line starts with the prefix. "button" counts both "button 272 1" and
        // "button 272 0", and "motion" counts "motion-refused" lines too, so a test picks a prefix
        // long enough for what it means.
        n += line.rfind(prefix, 0) == 0;
    }
    return n;
}

std::unique_ptr<platform::portal::PortalDesktop> PortalStage::Share(
    platform::portal::RestoreTokenStore& tokens, std::string& error) const {
    auto shared = std::make_unique<platform::portal::PortalDesktop>(
        platform::portal::SessionRequest{}, tokens);
    if (!shared->StartSharing()) {
        // The status is copied into the caller's string before the desktop goes away with the
        // return; error_ stays as it was.
        error = "the sharing did not start: " + shared->Status();
        return nullptr;
    }
    return shared;
}

void PortalStage::EndSessions() const {
    // gdbus finds the stage's bus through the environment set by the constructor. A failed ASSERT
    // leaves only this function, so the calling test runs on unless it checks for fatal failures.
    ASSERT_EQ(std::system("gdbus call --session --dest org.freedesktop.portal.Desktop "
                          "--object-path /org/ventrolo/test "
                          "--method org.ventrolo.test.PortalStandin.EndSessions >/dev/null"),
              0);
}

void PortalStage::HoldFrames(bool held) const {
    // gdbus parses its arguments from text, so the flag is spelled out as true or false.
    const std::string call = std::string(
                                 "gdbus call --session --dest org.freedesktop.portal.Desktop "
                                 "--object-path /org/ventrolo/test "
                                 "--method org.ventrolo.test.PortalStandin.HoldFrames ") +
                             (held ? "true" : "false") + " >/dev/null";
    ASSERT_EQ(std::system(call.c_str()), 0);
}

// A headless output of 800 x 600 in one solid colour, drawn without a GPU.
bool PortalStage::StartSway() {
    const auto user = SwayUser();
    if (!user) {
        error_ = "no user to run sway as";
        return false;
    }
    const auto swayRuntime = dir_.Path() / "sway-run";
    std::filesystem::create_directory(swayRuntime);
    // Only a click focuses a window, so a test can tell a click from a move.
    std::ofstream(dir_.Path() / "sway.config") << "output * bg #204060 solid_color\n"
                                                  "output HEADLESS-1 mode 800x600\n"
                                                  "focus_follows_mouse no\n";
    // Sway's user may differ from the directory's owner: 0711 lets it pass through to the paths it
    // is given without listing the rest, and 0644 lets it read the configuration.
    chmod(dir_.Path().c_str(), 0711);
    chmod((dir_.Path() / "sway.config").c_str(), 0644);
    // Ownership is handed over along with mode 0700 below; without it a sway running as another
    // user could not create its sockets here. For an ordinary user the ids are its own and nothing
    // changes.
    if (chown(swayRuntime.c_str(), user->first, user->second) != 0) {
        error_ = "cannot hand sway its runtime directory";
        return false;
    }
    chmod(swayRuntime.c_str(), 0700);
    // Programs sway starts inherit its working directory, which must be one its user may
    // enter (a checkout under a private home is not).
    Start({"env", "-C", swayRuntime.string(), "setpriv", "--reuid=" + std::to_string(user->first),
           "--regid=" + std::to_string(user->second), "--clear-groups", "--pdeathsig=TERM", "sway",
           "-c", (dir_.Path() / "sway.config").string()},
          {"XDG_RUNTIME_DIR=" + swayRuntime.string(), "HOME=" + swayRuntime.string(),
           "WLR_BACKENDS=headless", "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman",
           "WAYLAND_DISPLAY=", "DISPLAY="},
          "sway.log");
    // The socket names are not fixed in advance, so they are found by prefix. Either may appear
    // first, and the members keep what an earlier look found until both are there.
    // "wayland-1.lock" lies beside "wayland-1" but is no socket, hence the suffix test. The error
    // code keeps a failed directory read from throwing, and the next look tries again.
    const bool up = WaitUntil(
        [&] {
            std::error_code ec;
            for (const auto& entry : std::filesystem::directory_iterator(swayRuntime, ec)) {
                const std::string name = entry.path().filename().string();
                if (name.rfind("sway-ipc.", 0) == 0) {
                    swaySocket_ = entry.path().string();
                } else if (name.rfind("wayland-", 0) == 0 && !name.ends_with(".lock")) {
                    waylandSocket_ = entry.path().string();
                }
            }
            return !swaySocket_.empty() && !waylandSocket_.empty();
        },
        30000);
    if (!up) {
        std::ifstream log(dir_.Path() / "sway.log");
        std::stringstream text;
        text << log.rdbuf();
        error_ = "sway did not start: " + text.str();
        std::error_code ec;
        // The names that did appear show which of the two sockets was missing.
        for (const auto& entry : std::filesystem::directory_iterator(swayRuntime, ec)) {
            error_ += " [" + entry.path().string() + "]";
        }
        error_ += ec.message();
    }
    return up;
}

void PortalStage::Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                        const std::string& output) {
    std::string error;
    auto child = ChildProcess::Start({argv, env, (dir_.Path() / output).string()}, error);
    if (!child) {
        // The caller is not stopped here; its wait for the program's socket or name ends the
        // setup.
        error_ = error;
        return;
    }
    // Kept in starting order, which the destructor relies on when it walks the list backwards.
    children_.push_back(std::move(child));
}

}  // namespace ventrolo::live
