#pragma once

// Chromium showing one page on a virtual screen, with a fresh profile in a private
// directory. Stopped, helpers and all, when this goes.

#include <memory>
#include <string>

#include "child_process.h"
#include "temp_dir.h"

namespace ventrolo::live {

struct ChromiumOptions {
    std::string url{};
    bool appWindow = true;  // --app=: a window with nothing but the page
    int width = 900;        // --window-size
    int height = 700;
};

class ChromiumApp {
  public:
    static std::unique_ptr<ChromiumApp> Start(const std::string& display,
                                              const ChromiumOptions& options, std::string& error);
    ~ChromiumApp();

  private:
    ChromiumApp() = default;
    TempDir home_;
    std::unique_ptr<ChildProcess> browser_;
};

}  // namespace ventrolo::live
