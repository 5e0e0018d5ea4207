#include "browser_app.h"

#include <filesystem>
#include <fstream>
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
                                           const std::filesystem::path& home) {
    std::vector<std::string> argv = {
        "chromium", "--no-sandbox",
        // Without it a bar warning of --no-sandbox sits above the page.
        "--test-type", "--no-first-run", "--no-default-browser-check",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--disable-gpu", "--password-store=basic", "--user-data-dir=" + (home / "profile").string(),
        "--window-position=" + std::to_string(options.left) + "," + std::to_string(options.top),
        "--window-size=" + std::to_string(options.width) + "," + std::to_string(options.height)};
    if (options.deviceScale > 0) {
        argv.push_back("--force-device-scale-factor=" + ScaleText(options.deviceScale));
    }
    argv.push_back(options.appWindow ? "--app=" + options.url : options.url);
    return argv;
}

// A new profile as a first start leaves it, less what this machine cannot do (reach the
// network) and the notices that come and go above the page on their own time.
bool WriteFirefoxProfile(const std::filesystem::path& profile, double deviceScale) {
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
    return static_cast<bool>(prefs);
}

}  // namespace

const char* BrowserProgram(Browser browser) {
    return browser == Browser::Firefox ? "firefox-esr" : "chromium";
}

std::unique_ptr<BrowserApp> BrowserApp::Start(const std::string& display,
                                              const BrowserOptions& options, std::string& error) {
    std::unique_ptr<BrowserApp> app(new BrowserApp);
    const auto home = app->home_.Path();
    if (home.empty()) {
        error = "cannot make a temporary directory";
        return nullptr;
    }
    ChildOptions child;
    if (options.browser == Browser::Firefox) {
        const auto profile = home / "profile";
        if (!WriteFirefoxProfile(profile, options.deviceScale)) {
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
        child.argv = ChromiumArguments(options, home);
    }
    // Crash reporters and caches go under HOME; keep them in the private directory.
    child.environment = {"DISPLAY=" + display, "HOME=" + home.string(),
                         "XDG_CONFIG_HOME=" + (home / ".config").string(),
                         "XDG_CACHE_HOME=" + (home / ".cache").string()};
    child.outputFile = home / "browser.log";
    app->browser_ = ChildProcess::Start(child, error);
    return app->browser_ ? std::move(app) : nullptr;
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
