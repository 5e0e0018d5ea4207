#include "gnome_session.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "virtual_screen.h"
#include "wait_until.h"

namespace ventrolo::live {

namespace {

// The consent dialog on a 1280 x 720 monitor: the Share button's blue, the Cancel
// button's grey, and the remote interaction switch, its white knob there while off, its
// blue track while on.
constexpr PixelCondition kShareButton{825, 222, 0x3584e4};
constexpr PixelCondition kCancelButton{395, 222, 0xd9d9d9};
constexpr PixelCondition kSwitchOff{815, 432, 0xffffff};
constexpr PixelCondition kSwitchOn{815, 432, 0x3584e4};
// The buttons' shades under the pointer, a little off their own.
constexpr PixelCondition kShareHovered{825, 222, 0x4990e7, true, 4};
constexpr PixelCondition kCancelHovered{395, 222, 0xcfcfcf, true, 4};

constexpr auto kDialogWait = std::chrono::seconds(30);
constexpr auto kSwitchWait = std::chrono::seconds(5);
constexpr int kSessionStartMs = 60000;

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Processes whose environment holds `entry`: also those that left our process groups,
// as the bus's services do.
std::vector<pid_t> ProcessesWithEnvironment(const std::string& entry) {
    std::vector<pid_t> found;
    std::error_code ec;
    for (const auto& dir : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = dir.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const std::string environ = FileText(dir.path() / "environ");
        std::istringstream in(environ);
        for (std::string item; std::getline(in, item, '\0');) {
            if (item == entry) {
                found.push_back(std::atoi(name.c_str()));
                break;
            }
        }
    }
    return found;
}

std::string PixelText(const platform::Bitmap& frame, const PixelCondition& at) {
    if (at.x >= frame.Width() || at.y >= frame.Height()) {
        return "no picture";
    }
    char text[16];
    std::snprintf(text, sizeof text, "%06x", frame.At(at.x, at.y) & 0xffffff);
    return text;
}

}  // namespace

std::string MissingForGnomeSession() {
    for (const char* program : {"mutter", "dbus-run-session", "pipewire", "wireplumber", "capsh"}) {
        if (!HaveProgram(program)) {
            return program;
        }
    }
    for (const char* path :
         {"/usr/libexec/xdg-desktop-portal", "/usr/libexec/xdg-desktop-portal-gnome"}) {
        if (!std::filesystem::exists(path)) {
            return std::filesystem::path(path).filename();
        }
    }
    // The hand runs on Debian's Python, whatever else PATH finds first.
    if (std::system("/usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null") != 0) {
        return "python3-gi";
    }
    return {};
}

std::unique_ptr<GnomeSession> GnomeSession::Start(std::string& error) {
    std::unique_ptr<GnomeSession> s(new GnomeSession);
    s->sessionDir_ = s->dir_.Path() / "session";
    const auto busFile = s->dir_.Path() / "bus";
    // The command run inside tells us the session's bus, then waits to be stopped.
    const std::string report = "printf '%s' \"$DBUS_SESSION_BUS_ADDRESS\" > '" + busFile.string() +
                               ".new' && mv '" + busFile.string() + ".new' '" + busFile.string() +
                               "' && exec sleep infinity";
    s->session_ = ChildProcess::Start(
        {{VENTROLO_GNOME_SESSION, "--size",
          std::to_string(kGnomeScreenWidth) + "x" + std::to_string(kGnomeScreenHeight), "--keep",
          s->sessionDir_.string(), "sh", "-c", report},
         {},
         (s->dir_.Path() / "session.log").string()},
        error);
    if (!s->session_) {
        return nullptr;
    }
    if (!WaitUntil([&] { return std::filesystem::exists(busFile) || !s->session_->Running(); },
                   kSessionStartMs) ||
        !std::filesystem::exists(busFile)) {
        error = "the GNOME session did not come up: " + FileText(s->dir_.Path() / "session.log");
        return nullptr;
    }
    // This process joins the session as a program started in it: its bus, and PipeWire's
    // configuration without the realtime module.
    setenv("DBUS_SESSION_BUS_ADDRESS", FileText(busFile).c_str(), 1);
    setenv("PIPEWIRE_CONFIG_DIR", (s->sessionDir_ / "pipewire").c_str(), 1);
    if (!s->StartHand(error)) {
        return nullptr;
    }
    return s;
}

GnomeSession::~GnomeSession() {
    hand_.reset();
    if (session_) {
        session_->Stop();
    }
    // The bus's services end with the bus; any that lingers is ended.
    if (!WaitUntil([&] { return Processes().empty(); }, 5000)) {
        for (const pid_t pid : Processes()) {
            kill(pid, SIGKILL);
        }
    }
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("PIPEWIRE_CONFIG_DIR");
}

std::string GnomeSession::WaylandSocket() const {
    return (sessionDir_ / "runtime" / "wayland-portal").string();
}

std::vector<pid_t> GnomeSession::Processes() const {
    return ProcessesWithEnvironment("GNOME_PORTAL_DIR=" + sessionDir_.string());
}

bool GnomeSession::StartHand(std::string& error) {
    hand_ = ChildProcess::Start(
        {.argv = {VENTROLO_MUTTER_HAND},
         .environment = {"XDG_RUNTIME_DIR=" + (sessionDir_ / "runtime").string()},
         .outputFile = (dir_.Path() / "hand.log").string(),
         .talk = true},
        error);
    std::string reply;
    // The hand says "ready" first, then answers.
    if (!hand_ || !Ask("", reply) || reply != "ready") {
        error = "mutter's remote desktop did not answer: " + reply + " " +
                FileText(dir_.Path() / "hand.log");
        return false;
    }
    if (!Ask("node", reply)) {
        error = "mutter shared no stream of its monitor: " + reply;
        return false;
    }
    node_ = static_cast<uint32_t>(std::atoi(reply.c_str() + 5));
    return true;
}

bool GnomeSession::Ask(const std::string& command, std::string& reply) {
    std::lock_guard lock(handMutex_);
    const int fd = hand_->Channel();
    if (!command.empty()) {
        const std::string line = command + "\n";
        if (send(fd, line.data(), line.size(), MSG_NOSIGNAL) != ssize_t(line.size())) {
            reply = "the hand is gone";
            return false;
        }
    }
    for (;;) {
        const size_t end = handInput_.find('\n');
        if (end != std::string::npos) {
            reply = handInput_.substr(0, end);
            handInput_.erase(0, end + 1);
            return reply.rfind("error", 0) != 0;
        }
        char buffer[256];
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            reply = "the hand is gone";
            return false;
        }
        handInput_.append(buffer, size_t(n));
    }
}

bool GnomeSession::Do(const std::string& command, std::string& error) {
    std::string reply;
    if (!Ask(command, reply)) {
        error = command + ": " + reply;
        return false;
    }
    return true;
}

bool GnomeSession::MovePointer(int x, int y, std::string& error) {
    return Do("move " + std::to_string(x) + " " + std::to_string(y), error);
}

bool GnomeSession::Click(int x, int y, std::string& error) {
    return Do("click " + std::to_string(x) + " " + std::to_string(y), error);
}

bool GnomeSession::WaitForScreen(const std::optional<PixelCondition>& condition,
                                 std::chrono::milliseconds timeout, platform::Bitmap& frame,
                                 std::string& error) {
    return WaitForFrame((sessionDir_ / "runtime").string(), node_, condition, timeout, frame,
                        error);
}

bool GnomeSession::AnswerWhile(const ConsentAnswer& answer, const std::function<void()>& start,
                               std::string& error) {
    bool answered = false;
    std::thread user([&] { answered = Answer(answer, error); });
    start();
    user.join();
    return answered;
}

bool GnomeSession::Answer(const ConsentAnswer& answer, std::string& error) {
    platform::Bitmap frame;
    // Fading in, the dialog shows its colours before it takes input: wait for all three.
    for (const PixelCondition& part : {kShareButton, kCancelButton, kSwitchOff}) {
        if (!WaitForScreen(part, kDialogWait, frame, error)) {
            error = "the sharing dialog never showed: " + error + ", " + PixelText(frame, part);
            return false;
        }
    }
    if (answer.remoteInteraction) {
        // A dialog just mapped may take the first click as the pointer's entry only.
        bool on = false;
        for (int tries = 0; tries < 3 && !on; ++tries) {
            on = Click(kSwitchOn.x, kSwitchOn.y, error) &&
                 WaitForScreen(kSwitchOn, kSwitchWait, frame, error);
        }
        if (!on) {
            error = "remote interaction never switched on: " + PixelText(frame, kSwitchOn);
            return false;
        }
    }
    // A dialog just mapped may take a click as the pointer's entry only: the pointer
    // goes onto the button, which shows it is under the pointer, and then clicks.
    const PixelCondition& button = answer.share ? kShareHovered : kCancelHovered;
    bool hovered = false;
    for (int tries = 0; tries < 3 && !hovered; ++tries) {
        hovered = MovePointer(button.x - tries, button.y, error) &&
                  WaitForScreen(button, kSwitchWait, frame, error);
    }
    if (!hovered) {
        error = "the dialog's button never showed the pointer over it: " + PixelText(frame, button);
        return false;
    }
    return Click(button.x, button.y, error);
}

}  // namespace ventrolo::live
