#pragma once

// An X server of the test's own (Xvfb on a free display number), with openbox as window
// manager unless asked otherwise. Everything it started is stopped when it goes.

#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "temp_dir.h"

namespace ventrolo::live {

struct ScreenOptions {
    int width = 1280;
    int height = 1024;
    int depth = 24;
    bool windowManager = true;
    // The desktop's font resolution (Xft.dpi), which browsers take their device scale from
    // (144 for 150 %); 0 leaves it unset.
    int xftDpi = 0;
    std::vector<std::string> disabledExtensions;  // e.g. "MIT-SHM", "XTEST"
};

// Installed programs, for skipping where the live packages are missing.
bool HaveProgram(const std::string& name);

class VirtualScreen {
  public:
    // Null, with `error` set, when the server or the window manager does not come up.
    static std::unique_ptr<VirtualScreen> Start(const ScreenOptions& options, std::string& error);
    ~VirtualScreen();

    const std::string& Name() const { return name_; }  // ":N"
    const TempDir& Home() const { return home_; }
    // Ends the server at once, as if it crashed.
    void KillServer();

  private:
    VirtualScreen() = default;
    bool StartServer(const ScreenOptions& options, std::string& error);
    bool StartWindowManager(std::string& error);
    bool SetXftDpi(int dpi, std::string& error);

    TempDir home_;
    std::string name_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
};

}  // namespace ventrolo::live
