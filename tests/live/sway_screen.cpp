/*
 * Runs a headless sway in a temporary home and drives it over its IPC socket. Start writes the
 * configuration, makes the runtime directory, launches the process and returns a screen once both
 * sockets exist and the output has its expected size. The later methods depend on the socket names
 * found during that wait. Queries and commands connect through ipcSocket_ afresh and parse the
 * JSON reply; those that wait for a window or a placement poll the tree until a deadline.
 */
#include "sway_screen.h"

#include <grp.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/wayland/sway_ipc.h"

extern char** environ;

namespace ventrolo::live {

namespace {

using nlohmann::json;

constexpr int kStartTimeoutMs = 15000;
// Gives the last 600 bytes of a log for an error message: of 700 bytes, those from offset 100 on.
// A file that cannot be opened gives an empty string.
std::string Tail(const std::filesystem::path& log) {
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    return s.size() > 600 ? s.substr(s.size() - 600) : s;
}

// sway's answer as JSON; nothing when it did not answer.
std::optional<json> Parsed(const std::optional<std::string>& answer) {
    if (!answer) {
        return std::nullopt;
    }
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing, so callers have one failure case to handle.
    json parsed = json::parse(*answer, nullptr, false);
    return parsed.is_discarded() ? std::nullopt : std::optional<json>(std::move(parsed));
}

// A missing key and a value that is not a number both read as 0, so a caller cannot tell them from
// a real 0. A fractional number loses its fraction.
int Int(const json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<int>() : 0;
}

std::string Text(const json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Views are the nodes with a client behind them; floating ones hang off their workspace.
void CollectWindows(const json& node, std::vector<SwayWindow>& out) {
    // Walks depth first: a node is added before its children, and tiled children come before
    // floating ones. Callers get the windows in this order.
    const auto pid = node.find("pid");
    if (pid != node.end() && pid->is_number() && node.contains("window_rect")) {
        const json& outer = node["rect"];
        const json& content = node["window_rect"];
        SwayWindow w;
        w.id = node.value("id", int64_t{0});
        w.pid = pid->get<pid_t>();
        w.appId = Text(node, "app_id");
        w.title = Text(node, "name");
        // window_rect is relative to the container's rect. With rect x = 100 and window_rect x =
        // 2, width = 640, left is 102 and right is 742, one past the last column.
        w.rect.left = Int(outer, "x") + Int(content, "x");
        w.rect.top = Int(outer, "y") + Int(content, "y");
        w.rect.right = w.rect.left + Int(content, "width");
        w.rect.bottom = w.rect.top + Int(content, "height");
        w.focused = node.value("focused", false);
        out.push_back(std::move(w));
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        const auto it = node.find(children);
        if (it != node.end() && it->is_array()) {
            for (const json& child : *it) {
                CollectWindows(child, out);
            }
        }
    }
}

// The user sway runs as: when the tests run as root, one with no privileges at all.
struct SwayUser {
    // While this is false, uid and gid mean nothing; their zeros do not ask for root.
    bool switches = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

// Only root can switch to another user, so anyone else runs sway as themselves. An empty result
// means something different: root was found, but there is no user to switch to.
std::optional<SwayUser> UnprivilegedUser() {
    if (geteuid() != 0) {
        return SwayUser{};
    }
    const passwd* user = getpwnam("nobody");
    if (!user) {
        return std::nullopt;
    }
    // Not every system has this group; without it the user's own primary group serves.
    const group* group = getgrnam("nogroup");
    return SwayUser{true, user->pw_uid, group ? group->gr_gid : user->pw_gid};
}

}  // namespace

// An early return destroys the half-built screen, which takes its temporary home and any started
// process with it, so the steps need no cleanup of their own.
std::unique_ptr<SwayScreen> SwayScreen::Start(const SwayOptions& options, std::string& error) {
    std::unique_ptr<SwayScreen> screen(new SwayScreen);
    if (screen->home_.Path().empty()) {
        error = "cannot make a temporary directory";
        return nullptr;
    }
    const auto user = UnprivilegedUser();
    if (!user) {
        error = "no user 'nobody' to run sway as";
        return nullptr;
    }
    if (!screen->PrepareHome(options, error)) {
        return nullptr;
    }
    std::error_code failed;
    std::filesystem::create_directory(screen->runtimeDir_, failed);
    // The directory holds sway's sockets, so it must belong to the user sway runs as and be closed
    // to others. The chown is needed only when that user is not the one who created it.
    if (failed || chmod(screen->runtimeDir_.c_str(), 0700) != 0 ||
        (user->switches && chown(screen->runtimeDir_.c_str(), user->uid, user->gid) != 0)) {
        error = "cannot make sway's runtime directory " + screen->runtimeDir_.string();
        return nullptr;
    }

    // env -i drops PATH as well, so it is handed on explicitly; env needs it to find setpriv and
    // sway.
    const char* path = std::getenv("PATH");
    ChildOptions child;
    // Nothing of the test's environment: no DISPLAY to fall back to, no session bus.
    child.argv = {"env",
                  "-i",
                  std::string("PATH=") + (path ? path : "/usr/bin:/bin"),
                  "HOME=" + screen->runtimeDir_.string(),
                  "XDG_RUNTIME_DIR=" + screen->runtimeDir_.string(),
                  "WLR_BACKENDS=headless",
                  "WLR_RENDERER=pixman",
                  "WLR_LIBINPUT_NO_DEVICES=1"};
    if (user->switches) {
        // Changing the user clears the signal that ends sway with the test; ask for it again.
        child.argv.insert(child.argv.end(), {"setpriv", "--reuid=" + std::to_string(user->uid),
                                             "--regid=" + std::to_string(user->gid),
                                             "--clear-groups", "--pdeathsig=KILL"});
    }
    // env and setpriv replace themselves with the program they run, so the process started here
    // ends up as sway itself, and signals sent to its pid reach the compositor.
    child.argv.insert(child.argv.end(), {"sway", "-c", (screen->home_.Path() / "config").string()});
    const auto log = screen->home_.Path() / "sway.log";
    child.outputFile = log;
    screen->server_ = ChildProcess::Start(child, error);
    if (!screen->server_) {
        return nullptr;
    }
    if (!screen->WaitForSockets(options, error)) {
        // The log lies in the temporary home, so it is read before the return destroys the screen.
        error += "\n" + Tail(log);
        return nullptr;
    }
    return screen;
}

SwayScreen::~SwayScreen() {
    // The server goes first, while the home with its log and sockets still exists.
    server_.reset();
}

// Only names the runtime directory; Start creates it afterwards. The home was made with mode 0700,
// and 0711 lets another user pass through to known names without listing it.
bool SwayScreen::PrepareHome(const SwayOptions& options, std::string& error) {
    runtimeDir_ = home_.Path() / "run";
    // Sway's user finds its configuration here, and nothing else of ours.
    if (chmod(home_.Path().c_str(), 0711) != 0) {
        error = "cannot open " + home_.Path().string() + " to sway";
        return false;
    }
    const auto config = home_.Path() / "config";
    {
        std::ofstream out(config);
        // With 2560x1600 and scale 2 this asks for "resolution 2560x1600 position 0 0 scale 2".
        // Position 0 0 makes the output's coordinates equal the layout's, and the floating rule is
        // what lets Place move and size windows freely.
        out << "output HEADLESS-1 resolution " << options.width << 'x' << options.height
            << " position 0 0 scale " << options.scale << "\n"
            << "xwayland disable\n"
            // Windows stay where they are put, with nothing drawn around them.
            << "default_border none\n"
            << "default_floating_border none\n"
            << "for_window [shell=\".*\"] floating enable\n";
        if (!out) {
            error = "cannot write " + config.string();
            return false;
        }
    }
    // The umask may have taken read access from others, and sway's user needs it.
    chmod(config.c_str(), 0644);
    return true;
}

bool SwayScreen::WaitForSockets(const SwayOptions& options, std::string& error) {
    // sway reports the output in layout units, so the mode is divided by the scale and rounded to
    // the nearest whole number: 1280 by 1024 at scale 1.5 becomes 853 by 683.
    const int width = static_cast<int>(options.width / options.scale + 0.5);
    const int height = static_cast<int>(options.height / options.scale + 0.5);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        // Checked on each turn, so a sway that exits early is reported at once instead of after
        // the full timeout.
        if (!server_->Running()) {
            error = "sway ended while starting:";
            return false;
        }
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(runtimeDir_, ignored)) {
            const std::string name = entry.path().filename();
            // The display's lock file sits beside its socket with the same prefix; taking it would
            // give clients a name they cannot connect to.
            if (name.starts_with("wayland-") && !name.ends_with(".lock")) {
                waylandName_ = name;
            } else if (name.starts_with("sway-ipc.") && name.ends_with(".sock")) {
                ipcSocket_ = entry.path().string();
            }
        }
        // The output has its size once the configuration is applied.
        if (!waylandName_.empty() && !ipcSocket_.empty()) {
            // A socket file can appear before sway answers on it. No answer just means another
            // turn of the loop.
            if (const auto outputs = Parsed(platform::wayland::SwayIpc(ipcSocket_).Outputs());
                outputs && outputs->is_array()) {
                for (const json& output : *outputs) {
                    const json& rect = output.value("rect", json::object());
                    if (output.value("active", false) && Int(rect, "width") == width &&
                        Int(rect, "height") == height) {
                        return true;
                    }
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error = "sway did not come up with a " + std::to_string(options.width) + "x" +
            std::to_string(options.height) + " output:";
    return false;
}

std::vector<std::string> SwayScreen::SessionEnvironment() const {
    return {"WAYLAND_DISPLAY=" + waylandName_, "XDG_RUNTIME_DIR=" + runtimeDir_.string(),
            "SWAYSOCK=" + ipcSocket_};
}

// One string can hold several commands, and sway answers with one result for each. The first
// refusal is reported, though other commands in the string may have taken effect.
bool SwayScreen::Command(const std::string& command, std::string* error) {
    const auto answer = Parsed(platform::wayland::SwayIpc(ipcSocket_).CommandAnswer(command));
    if (!answer || !answer->is_array()) {
        if (error) {
            *error = "sway did not answer '" + command + "'";
        }
        return false;
    }
    for (const json& result : *answer) {
        if (!result.value("success", false)) {
            if (error) {
                *error = "sway refused '" + command + "': " + Text(result, "error");
            }
            return false;
        }
    }
    return true;
}

// An empty list means either no windows or no usable answer from sway.
std::vector<SwayWindow> SwayScreen::Windows() {
    std::vector<SwayWindow> windows;
    if (const auto tree = Parsed(platform::wayland::SwayIpc(ipcSocket_).Tree())) {
        CollectWindows(*tree, windows);
    }
    return windows;
}

std::optional<SwayWindow> SwayScreen::Window(int64_t id) {
    for (auto& w : Windows()) {
        if (w.id == id) {
            return w;
        }
    }
    return std::nullopt;
}

std::optional<SwayWindow> SwayScreen::WaitForWindow(
    const std::function<bool(const SwayWindow&)>& which, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The tree is read at least once, even with a timeout of 0. `which` may see the same window
    // many times, so it should not count its calls.
    do {
        for (auto& w : Windows()) {
            if (which(w)) {
                return w;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

// For a rect of left 100, top 50, right 740, bottom 530, the commands ask for 640 by 480 and then
// a move to 100, 50. Their success only means sway accepted them; the client still has to redraw
// at the new size, hence the polling.
bool SwayScreen::Place(int64_t id, const Rect& rect, std::string& error) {
    const std::string window = "[con_id=" + std::to_string(id) + "] ";
    // Sway keeps a floating window's centre when it resizes it, so the move comes after.
    if (!Command(window + "resize set width " + std::to_string(rect.right - rect.left) +
                     " px height " + std::to_string(rect.bottom - rect.top) + " px",
                 &error) ||
        !Command(window + "move absolute position " + std::to_string(rect.left) + " px " +
                     std::to_string(rect.top) + " px",
                 &error)) {
        return false;
    }
    // Kept outside the loop so that the error can tell the last state seen.
    std::optional<SwayWindow> now;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(10000);
    while (std::chrono::steady_clock::now() < deadline) {
        now = Window(id);
        if (now && now->rect == rect) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Reads like "640x480+100+50", or "gone" when the last look did not find the window.
    error = "window " + std::to_string(id) + " did not take its place; it is " +
            (now ? std::to_string(now->rect.right - now->rect.left) + "x" +
                       std::to_string(now->rect.bottom - now->rect.top) + "+" +
                       std::to_string(now->rect.left) + "+" + std::to_string(now->rect.top)
                 : std::string("gone"));
    return false;
}

// Runs a helper program with the socket path and the chord as arguments, and blocks until it
// exits. The strings are local copies because argv needs writable pointers that outlive the spawn
// call.
bool SwayScreen::PressKeys(const std::string& chord) {
    std::string program = VENTROLO_LIVE_KEYS;
    std::string socket = WaylandSocket();
    std::string keys = chord;
    char* argv[] = {program.data(), socket.data(), keys.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    int status = 0;
    // A helper ended by a signal counts as a failure, like a nonzero exit status.
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A stopped process keeps its sockets open, so clients stay connected but get no replies until it
// is continued.
void SwayScreen::PauseServer(bool paused) {
    if (server_) {
        ::kill(server_->Pid(), paused ? SIGSTOP : SIGCONT);
    }
}

void SwayScreen::KillServer() {
    if (server_) {
        // server_ is kept, so the destructor still disposes of the child object.
        server_->Kill();
    }
}

}  // namespace ventrolo::live
