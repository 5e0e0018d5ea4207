#pragma once

// A browser showing one page on a virtual screen, with a fresh profile in a private
// directory. Stopped, helpers and all, when this goes.

#include <memory>
#include <string>

#include "child_process.h"
#include "temp_dir.h"

namespace ventrolo::live {

enum class Browser { Chromium, Firefox };

struct BrowserOptions {
    std::string url{};
    Browser browser = Browser::Chromium;
    bool appWindow = true;  // Chromium's --app=: a window with nothing but the page
    int left = 40;          // where the window goes (Chromium only: Firefox takes no position)
    int top = 30;
    int width = 900;  // the window's size
    int height = 700;
    // Screen pixels per page pixel, as a high-DPI screen has them; place and size are in
    // page pixels then. 0: the browser takes it from the desktop (Xft.dpi).
    double deviceScale = 1;
};

// The program a browser is started as.
const char* BrowserProgram(Browser browser);

class BrowserApp {
  public:
    static std::unique_ptr<BrowserApp> Start(const std::string& display,
                                             const BrowserOptions& options, std::string& error);
    ~BrowserApp();

    // The browser's own process, which started every other process of it.
    pid_t Pid() const { return browser_->Pid(); }

  private:
    BrowserApp() = default;
    TempDir home_;
    std::unique_ptr<ChildProcess> browser_;
};

}  // namespace ventrolo::live
