#pragma once

// A browser showing one page on a virtual screen, an X client or a native Wayland one, with
// a fresh profile in a private directory. Stopped, helpers and all, when this goes.

#include <memory>
#include <optional>
#include <string>

#include "child_process.h"
#include "temp_dir.h"

namespace ventrolo::live {

enum class Browser { Chromium, Firefox };

struct BrowserOptions {
    std::string url{};
    Browser browser = Browser::Chromium;
    bool appWindow = true;  // Chromium's --app=: a window with nothing but the page
    // Where the window goes (Chromium on X only: Firefox, and every Wayland client, take no
    // position; the test's window manager or compositor puts them there).
    int left = 40;
    int top = 30;
    int width = 900;  // the window's size
    int height = 700;
    // Screen pixels per page pixel, as a high-DPI screen has them; place and size are in
    // page pixels then. 0: the browser takes it from the desktop (Xft.dpi).
    double deviceScale = 1;
    // Chromium answers DevTools' HTTP requests on a port of its choosing, so that the
    // page's title can be read where the desktop lists no windows (mutter).
    bool devTools = false;
};

// The program a browser is started as.
const char* BrowserProgram(Browser browser);

class BrowserApp {
  public:
    static std::unique_ptr<BrowserApp> Start(const std::string& display,
                                             const BrowserOptions& options, std::string& error);
    // A native client of the Wayland compositor listening on `waylandSocket` (a path), with
    // no X display to fall back to.
    static std::unique_ptr<BrowserApp> StartOnWayland(const std::string& waylandSocket,
                                                      const BrowserOptions& options,
                                                      std::string& error);
    ~BrowserApp();

    // The browser's own process, which started every other process of it.
    pid_t Pid() const { return browser_->Pid(); }
    // The title of its page, through DevTools; none before the page has one, or without
    // BrowserOptions::devTools.
    std::optional<std::string> PageTitle();

  private:
    BrowserApp() = default;
    static std::unique_ptr<BrowserApp> Launch(const std::string& display,
                                              const std::string& waylandSocket,
                                              const BrowserOptions& options, std::string& error);
    TempDir home_;
    std::unique_ptr<ChildProcess> browser_;
    bool devTools_ = false;
    int devToolsPort_ = 0;
};

}  // namespace ventrolo::live
