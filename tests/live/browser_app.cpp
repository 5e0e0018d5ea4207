#include "browser_app.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace ventrolo::live {

namespace {

// A scale as the browsers take it: "1.25", not "1.250000".
std::string ScaleText(double scale) {
    std::ostringstream text;
    text << scale;
    return text.str();
}

std::vector<std::string> ChromiumArguments(const BrowserOptions& options,
                                           const std::filesystem::path& home, bool wayland) {
    std::vector<std::string> argv = {
        "chromium", "--no-sandbox",
        // Without it a bar warning of --no-sandbox sits above the page.
        "--test-type", "--no-first-run", "--no-default-browser-check",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--disable-gpu", "--password-store=basic", "--user-data-dir=" + (home / "profile").string(),
        "--window-size=" + std::to_string(options.width) + "," + std::to_string(options.height)};
    if (wayland) {
        argv.push_back("--ozone-platform=wayland");
    } else {
        argv.push_back("--window-position=" + std::to_string(options.left) + "," +
                       std::to_string(options.top));
    }
    if (options.deviceScale > 0) {
        argv.push_back("--force-device-scale-factor=" + ScaleText(options.deviceScale));
    }
    if (options.devTools) {
        argv.push_back("--remote-debugging-port=0");
    }
    argv.push_back(options.appWindow ? "--app=" + options.url : options.url);
    return argv;
}

// The body of an HTTP GET of `path` on this machine's `port`; empty when none came.
// Chromium answers HTTP/1.1 only, and keeps the connection open: the body ends at its
// Content-Length.
std::string HttpGet(int port, const std::string& path) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return {};
    }
    const timeval timeout{2, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string response;
    std::string body;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string request =
            "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size())) {
            char buffer[4096];
            size_t length = std::string::npos;
            size_t start = std::string::npos;
            for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) {
                response.append(buffer, size_t(n));
                if (start == std::string::npos) {
                    const size_t end = response.find("\r\n\r\n");
                    if (end == std::string::npos) {
                        continue;
                    }
                    start = end + 4;
                    const size_t field = response.find("Content-Length:");
                    if (field != std::string::npos && field < end) {
                        length = std::stoul(response.substr(field + 15));
                    }
                }
                if (length != std::string::npos && response.size() - start >= length) {
                    body = response.substr(start, length);
                    break;
                }
            }
        }
    }
    close(fd);
    return body;
}

// A new profile as a first start leaves it, less what this machine cannot do (reach the
// network) and the notices that come and go above the page on their own time.
bool WriteFirefoxProfile(const std::filesystem::path& profile, double deviceScale, bool wayland) {
    std::error_code error;
    std::filesystem::create_directories(profile, error);
    std::ofstream prefs(profile / "user.js");
    for (const char* pref : {
             R"(user_pref("browser.shell.checkDefaultBrowser", false);)",
             R"(user_pref("browser.startup.homepage_override.mstone", "ignore");)",
             R"(user_pref("browser.aboutwelcome.enabled", false);)",
             R"(user_pref("startup.homepage_welcome_url", "");)",
             R"(user_pref("startup.homepage_welcome_url.additional", "");)",
             R"(user_pref("datareporting.policy.dataSubmissionEnabled", false);)",
             R"(user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);)",
             R"(user_pref("app.update.auto", false);)",
             R"(user_pref("browser.sessionstore.resume_from_crash", false);)",
         }) {
        prefs << pref << '\n';
    }
    if (deviceScale > 0) {
        prefs << R"(user_pref("layout.css.devPixelsPerPx", ")" << ScaleText(deviceScale)
              << "\");\n";
    }
    if (wayland) {
        // Drawing its own title bar, Firefox rounds the window's bottom corners over the
        // page; the compositor's frame (none on the test's sway) leaves them square.
        prefs << R"(user_pref("browser.tabs.inTitlebar", 0);)" << '\n';
    }
    return static_cast<bool>(prefs);
}

}  // namespace

const char* BrowserProgram(Browser browser) {
    return browser == Browser::Firefox ? "firefox-esr" : "chromium";
}

std::unique_ptr<BrowserApp> BrowserApp::Start(const std::string& display,
                                              const BrowserOptions& options, std::string& error) {
    return Launch(display, {}, options, error);
}

std::unique_ptr<BrowserApp> BrowserApp::StartOnWayland(const std::string& waylandSocket,
                                                       const BrowserOptions& options,
                                                       std::string& error) {
    return Launch({}, waylandSocket, options, error);
}

std::unique_ptr<BrowserApp> BrowserApp::Launch(const std::string& display,
                                               const std::string& waylandSocket,
                                               const BrowserOptions& options, std::string& error) {
    const bool wayland = !waylandSocket.empty();
    std::unique_ptr<BrowserApp> app(new BrowserApp);
    const auto home = app->home_.Path();
    if (home.empty()) {
        error = "cannot make a temporary directory";
        return nullptr;
    }
    ChildOptions child;
    if (options.browser == Browser::Firefox) {
        const auto profile = home / "profile";
        if (!WriteFirefoxProfile(profile, options.deviceScale, wayland)) {
            error = "cannot write a Firefox profile";
            return nullptr;
        }
        child.argv = {BrowserProgram(options.browser),
                      "--no-remote",
                      "--new-instance",
                      "--profile",
                      profile.string(),
                      "--width",
                      std::to_string(options.width),
                      "--height",
                      std::to_string(options.height),
                      options.url};
    } else {
        child.argv = ChromiumArguments(options, home, wayland);
    }
    // Crash reporters and caches go under HOME; keep them in the private directory.
    child.environment = {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / ".config").string(),
                         "XDG_CACHE_HOME=" + (home / ".cache").string()};
    if (wayland) {
        // Firefox will not run as root in a runtime directory of another user, which the
        // compositor's is; the socket is named by its path instead.
        const auto runtime = home / "run";
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        child.environment.insert(child.environment.end(),
                                 {"WAYLAND_DISPLAY=" + waylandSocket,
                                  "XDG_RUNTIME_DIR=" + runtime.string(), "MOZ_ENABLE_WAYLAND=1"});
        // env replaces itself with the browser, which so keeps the process we started.
        child.argv.insert(child.argv.begin(), {"env", "-u", "DISPLAY"});
    } else {
        child.environment.push_back("DISPLAY=" + display);
    }
    child.outputFile = home / "browser.log";
    app->devTools_ = options.devTools && options.browser == Browser::Chromium;
    app->browser_ = ChildProcess::Start(child, error);
    return app->browser_ ? std::move(app) : nullptr;
}

std::optional<std::string> BrowserApp::PageTitle() {
    if (!devTools_) {
        return std::nullopt;
    }
    if (devToolsPort_ == 0) {
        // Chromium writes the port it chose into its profile once it listens.
        std::ifstream in(home_.Path() / "profile" / "DevToolsActivePort");
        if (!(in >> devToolsPort_)) {
            devToolsPort_ = 0;
            return std::nullopt;
        }
    }
    const auto list = nlohmann::json::parse(HttpGet(devToolsPort_, "/json/list"), nullptr, false);
    if (!list.is_array()) {
        return std::nullopt;
    }
    for (const auto& target : list) {
        if (target.value("type", "") == "page") {
            return target.value("title", "");
        }
    }
    return std::nullopt;
}

BrowserApp::~BrowserApp() {
    if (browser_) {
        browser_->Stop();
    }
    // A crash reporter leaves the process group on purpose; it is found by its database
    // path in our directory.
    KillProcessesMentioning(home_.Path().string());
}

}  // namespace ventrolo::live
