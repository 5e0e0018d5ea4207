/*
 * Starts an Xvfb server for a test, optionally with a font DPI and an openbox window manager. The
 * server comes first, because it reports the display number that the later steps connect to. Each
 * step waits for proof of readiness: a line on a pipe from Xvfb, and a probe window made active by
 * openbox. When a step fails, its message goes to the caller and the partly built screen is
 * destroyed.
 */
#include "virtual_screen.h"

#include "xlib_after_gtest.h"

#include <X11/Xatom.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace ventrolo::live {

namespace {

// Applied separately to the server and to the window manager, so a start can take about twice this
// long before it fails.
constexpr int kStartTimeoutMs = 15000;

std::string Tail(const std::filesystem::path& log) {
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    return s.size() > 600 ? s.substr(s.size() - 600) : s;
}

// Reads a single window id from a property. A property that is absent, empty or of another type
// gives None.
Window ReadWindow(Display* display, Window w, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window value = None;
    if (XGetWindowProperty(display, w, property, 0, 1, False, XA_WINDOW, &type, &format, &items,
                           &after, &data) == Success &&
        data && items == 1) {
        // Xlib hands out 32-bit format items as longs, which is the size of Window, so the cast
        // reads exactly one item.
        value = *reinterpret_cast<Window*>(data);
    }
    if (data) {
        XFree(data);
    }
    return value;
}

// Openbox names its check window before it listens for windows, and a window mapped in
// between is never managed; so a probe window is mapped until the manager lists it.
bool ManagerManages(Display* display, int timeoutMs) {
    const Window root = DefaultRootWindow(display);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    const Window probe = XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool managed = false;
    while (!managed && std::chrono::steady_clock::now() < deadline) {
        const Window w = ReadWindow(display, root, check);
        // The check window must carry the same property pointing to itself. That rules out an id
        // left on the root by a manager whose window is gone.
        if (w != None && ReadWindow(display, w, check) == w) {
            XMapWindow(display, probe);
            XSync(display, False);
            // Waits up to 50 times 10 ms, about half a second, for the probe to become the active
            // window before trying again.
            for (int i = 0; i < 50 && !managed; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                managed = ReadWindow(display, root, active) == probe;
            }
            // Unmapping lets the next turn map the probe anew, which gives a manager that has
            // started listening meanwhile another request to handle.
            XUnmapWindow(display, probe);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    XDestroyWindow(display, probe);
    XSync(display, False);
    return managed;
}

}  // namespace

// Looks through PATH as a shell would, but checks only for execute permission; nothing is run.
bool HaveProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (access((std::filesystem::path(dir) / name).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<VirtualScreen> VirtualScreen::Start(const ScreenOptions& options,
                                                    std::string& error) {
    std::unique_ptr<VirtualScreen> screen(new VirtualScreen);
    if (screen->home_.Path().empty()) {
        error = "cannot make a temporary directory";
        return nullptr;
    }
    if (!screen->StartServer(options, error)) {
        return nullptr;
    }
    // Set before the window manager starts, so that it finds the value already there.
    if (options.xftDpi > 0 && !screen->SetXftDpi(options.xftDpi, error)) {
        return nullptr;
    }
    if (options.windowManager && !screen->StartWindowManager(error)) {
        return nullptr;
    }
    return screen;
}

VirtualScreen::~VirtualScreen() {
    // The manager is a client of the server, so it goes first.
    windowManager_.reset();
    server_.reset();
}

bool VirtualScreen::StartServer(const ScreenOptions& options, std::string& error) {
    int ready[2];
    // Close-on-exec keeps both ends out of other programs; the write end alone is passed on,
    // through inheritedFd.
    if (pipe2(ready, O_CLOEXEC) != 0) {
        error = "cannot make a pipe";
        return false;
    }
    ChildOptions child;
    const std::string geometry = std::to_string(options.width) + "x" +
                                 std::to_string(options.height) + "x" +
                                 std::to_string(options.depth);
    // With -displayfd Xvfb picks a free display number itself and writes it to the descriptor, so
    // several screens can run side by side without agreeing on numbers.
    child.argv = {"Xvfb",      "-displayfd", std::to_string(ready[1]),
                  "-screen",   "0",          geometry,
                  "-nolisten", "tcp",        "-noreset"};
    for (const auto& extension : options.disabledExtensions) {
        child.argv.insert(child.argv.end(), {"-extension", extension});
    }
    child.inheritedFd = ready[1];
    const auto log = home_.Path() / "xvfb.log";
    child.outputFile = log;
    server_ = ChildProcess::Start(child, error);
    // Our copy of the write end has to be closed, or read would never report end of file when Xvfb
    // dies early.
    close(ready[1]);
    if (!server_) {
        close(ready[0]);
        return false;
    }
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    pollfd fd{ready[0], POLLIN, 0};
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        // The short poll lets the loop look at the deadline again while nothing arrives.
        if (poll(&fd, 1, 100) > 0) {
            char buffer[16];
            const ssize_t n = read(ready[0], buffer, sizeof buffer);
            // End of file or a read error before the newline means no number will come; the check
            // below turns that into an error.
            if (n <= 0) {
                break;
            }
            // The number may arrive in pieces, so it counts as complete only with its newline: "9"
            // and then "9\n" give display ":99".
            number.append(buffer, static_cast<size_t>(n));
        }
    }
    close(ready[0]);
    if (number.find('\n') == std::string::npos) {
        error = "Xvfb did not come up:\n" + Tail(log);
        return false;
    }
    name_ = ":" + number.substr(0, number.find('\n'));
    return true;
}

// Pointing home, configuration and cache into the temporary directory keeps the user's own openbox
// settings out of the test.
bool VirtualScreen::StartWindowManager(std::string& error) {
    ChildOptions child;
    child.argv = {"openbox", "--sm-disable"};
    child.environment = {"DISPLAY=" + name_, "HOME=" + home_.Path().string(),
                         "XDG_CONFIG_HOME=" + (home_.Path() / ".config").string(),
                         "XDG_CACHE_HOME=" + (home_.Path() / ".cache").string()};
    const auto log = home_.Path() / "openbox.log";
    child.outputFile = log;
    windowManager_ = ChildProcess::Start(child, error);
    if (!windowManager_) {
        return false;
    }
    // This connection serves only the readiness check and is closed before the result is reported.
    Display* display = XOpenDisplay(name_.c_str());
    if (!display) {
        error = "cannot connect to " + name_;
        return false;
    }
    const bool running = ManagerManages(display, kStartTimeoutMs);
    XCloseDisplay(display);
    if (!running) {
        error = "openbox did not come up:\n" + Tail(log);
    }
    return running;
}

// As xrdb leaves it: the resource database in the root window's RESOURCE_MANAGER.
bool VirtualScreen::SetXftDpi(int dpi, std::string& error) {
    Display* display = XOpenDisplay(name_.c_str());
    if (!display) {
        error = "cannot connect to " + name_;
        return false;
    }
    // A DPI of 144 becomes the line "Xft.dpi:", a tab, "144" and a newline. The property is
    // replaced whole, so other resources set there before are lost.
    const std::string resources = "Xft.dpi:\t" + std::to_string(dpi) + "\n";
    XChangeProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                    static_cast<int>(resources.size()));
    // Returns once the server has handled the change, so programs started afterwards can read it.
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

// The manager is ended first, so only the test's own clients see the server vanish. server_ stays
// set for the destructor.
void VirtualScreen::KillServer() {
    windowManager_.reset();
    if (server_) {
        server_->Kill();
    }
}

}  // namespace ventrolo::live
