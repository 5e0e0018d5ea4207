#include "chromium_app.h"

namespace ventrolo::live {

std::unique_ptr<ChromiumApp> ChromiumApp::Start(const std::string& display,
                                                const ChromiumOptions& options,
                                                std::string& error) {
    std::unique_ptr<ChromiumApp> app(new ChromiumApp);
    const auto home = app->home_.Path();
    if (home.empty()) {
        error = "cannot make a temporary directory";
        return nullptr;
    }
    ChildOptions child;
    child.argv = {
        "chromium", "--no-sandbox",
        // Without it a bar warning of --no-sandbox sits above the page.
        "--test-type", "--no-first-run", "--no-default-browser-check",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--disable-gpu", "--password-store=basic", "--force-device-scale-factor=1",
        "--user-data-dir=" + (home / "profile").string(), "--window-position=40,30",
        "--window-size=" + std::to_string(options.width) + "," + std::to_string(options.height)};
    child.argv.push_back(options.appWindow ? "--app=" + options.url : options.url);
    // The crash reporter and caches go under HOME; keep them in the private directory.
    child.environment = {"DISPLAY=" + display, "HOME=" + home.string(),
                         "XDG_CONFIG_HOME=" + (home / ".config").string(),
                         "XDG_CACHE_HOME=" + (home / ".cache").string()};
    child.outputFile = home / "chromium.log";
    app->browser_ = ChildProcess::Start(child, error);
    return app->browser_ ? std::move(app) : nullptr;
}

ChromiumApp::~ChromiumApp() {
    if (browser_) {
        browser_->Stop();
    }
    // The crash reporter leaves the process group on purpose; it is found by its database
    // path in our directory.
    KillProcessesMentioning(home_.Path().string());
}

}  // namespace ventrolo::live
