#pragma once

// What the tests under Wine share: the stand-in for the game page started as a process of
// its own and closed again, other programs run for their output, windows of the test's own,
// and waiting for what the desktop shows while this thread's windows keep answering.

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace ventrolo::wine {

// Pumps this thread's messages between looks; true as soon as `done` holds.
bool WaitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(20));

// A program beside the test program, e.g. "table-standin.exe".
std::filesystem::path Beside(const std::string& program);

// The stand-in's frames, its page pictures.
std::filesystem::path StandinFrames();

// The stand-in running with the given options ("--page 900x650 --at 40,30", ...), its window
// shown; closed with it.
class Standin {
  public:
    explicit Standin(const std::string& options = "");
    ~Standin();
    Standin(const Standin&) = delete;
    Standin& operator=(const Standin&) = delete;

    bool Started() const { return window_ != nullptr; }
    HWND Window() const { return window_; }
    platform::WindowId Id() const;
    std::string Title() const;
    // The truth field `name=` of the title ("phase", "last", "zoomresets", ...); empty when
    // absent.
    std::string Field(const std::string& name) const;
    bool WaitForField(const std::string& name, const std::string& value) const;

  private:
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

struct ProgramOutput {
    int exitCode = -1;
    std::string out;
};

// Runs the program with the arguments to its end and gives what it wrote to standard output.
std::optional<ProgramOutput> RunProgram(const std::filesystem::path& program,
                                        const std::string& arguments = "");

// A plain window of this test's own, shown without taking the focus.
class OwnWindow {
  public:
    OwnWindow(const std::wstring& className, const std::wstring& title, RECT at,
              DWORD style = WS_OVERLAPPEDWINDOW, DWORD exStyle = 0);
    ~OwnWindow();
    OwnWindow(const OwnWindow&) = delete;
    OwnWindow& operator=(const OwnWindow&) = delete;
    HWND Window() const { return window_; }
    platform::WindowId Id() const;

  private:
    HWND window_ = nullptr;
};

}  // namespace ventrolo::wine
