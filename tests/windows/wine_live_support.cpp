#include "wine_live_support.h"

#include <thread>

#include "platform/files.h"

namespace ventrolo::wine {

namespace {

void PumpMessages() {
    MSG message;
    // PeekMessageW returns at once on an empty queue, where GetMessageW would block the wait loop.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Carries the process to look for into the EnumWindows callback and the window found back out.
struct ProcessWindow {
    DWORD process;
    HWND found = nullptr;
};

BOOL CALLBACK FindShownWindowOf(HWND w, LPARAM context) {
    auto& search = *reinterpret_cast<ProcessWindow*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner == search.process && IsWindowVisible(w) && GetWindowTextLengthW(w) > 0) {
        search.found = w;
        // Returning FALSE ends the enumeration at the first match.
        return FALSE;
    }
    return TRUE;
}

std::wstring Widened(const std::string& s) {
    return std::wstring(s.begin(), s.end());  // our command lines are ASCII
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        PumpMessages();
        // Tested before the deadline, so the condition is tried at least once even with a limit of
        // zero, and once more after the last sleep.
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::filesystem::path Beside(const std::string& program) {
    return platform::ExecutablePath().parent_path() / program;
}

std::filesystem::path StandinFrames() {
    return std::filesystem::path(VENTROLO_FIXTURES) / "standin";
}

Standin::Standin(const std::string& options) {
    // Both paths are quoted because they may contain spaces. CreateProcessW may write into the
    // command line, so it gets the string's own buffer and not a literal.
    std::wstring command = L"\"" + Beside("table-standin.exe").wstring() + L"\" \"" +
                           StandinFrames().wstring() + L"\" " + Widened(options);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process_)) {
        return;
    }
    ProcessWindow search{process_.dwProcessId};
    WaitUntil([&] {
        EnumWindows(FindShownWindowOf, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    });
    // Still null when the wait ran out; the process may be running all the same, and the
    // destructor deals with it.
    window_ = search.found;
}

Standin::~Standin() {
    if (!process_.hProcess) {
        return;
    }
    if (window_) {
        PostMessageW(window_, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) {
        TerminateProcess(process_.hProcess, 1);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

platform::WindowId Standin::Id() const {
    return static_cast<platform::WindowId>(reinterpret_cast<uintptr_t>(window_));
}

std::string Standin::Title() const {
    char text[512];
    const int n = GetWindowTextA(window_, text, sizeof text);
    return std::string(text, n > 0 ? static_cast<size_t>(n) : 0);
}

std::string Standin::Field(const std::string& name) const {
    const std::string title = Title();
    // The leading space keeps a name from matching the tail of a longer one. A field that is not
    // in the title gives an empty string.
    const auto at = title.find(" " + name + "=");
    if (at == std::string::npos) {
        return {};
    }
    // The 2 stands for the space and the equals sign: for bet the value starts 5 characters after
    // at.
    const auto start = at + name.size() + 2;
    // For the last field find returns npos; the count is then huge and substr cuts it at the end
    // of the title.
    return title.substr(start, title.find(' ', start) - start);
}

bool Standin::WaitForField(const std::string& name, const std::string& value) const {
    return WaitUntil([&] { return Field(name) == value; });
}

std::optional<ProgramOutput> RunProgram(const std::filesystem::path& program,
                                        const std::string& arguments) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
        return std::nullopt;
    }
    // Both ends were created inheritable, but the child needs the write end alone.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    // Error output goes to the test's own stream and does not end up in result.out.
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    std::wstring command = L"\"" + program.wstring() + L"\" " + Widened(arguments);
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process);
    // Our copy of the write end must go before reading starts; while it is open the pipe never
    // reports its end and the loop below would not finish.
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        return std::nullopt;
    }
    ProgramOutput result;
    char chunk[4096];
    DWORD n = 0;
    // Reads to the end before waiting for the process: a child that fills the pipe blocks until
    // someone reads, so waiting first could hang both.
    while (ReadFile(readEnd, chunk, sizeof chunk, &n, nullptr) && n > 0) {
        result.out.append(chunk, n);
    }
    CloseHandle(readEnd);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    // Codes above the int range turn negative, so 0xFFFFFFFF reads as -1.
    result.exitCode = static_cast<int>(code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}

// The window belongs to the calling thread, so that thread has to keep dispatching messages, as
// WaitUntil does. The rectangle is the outer one, frame included, given as corners and turned into
// a size.
OwnWindow::OwnWindow(const std::wstring& className, const std::wstring& title, RECT at, DWORD style,
                     DWORD exStyle) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className.c_str();
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    RegisterClassW(&windowClass);  // fails harmlessly when registered before
    window_ = CreateWindowExW(exStyle, className.c_str(), title.c_str(), style, at.left, at.top,
                              at.right - at.left, at.bottom - at.top, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // Shown without activation, so the window that was active before stays so.
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
    PumpMessages();
}

OwnWindow::~OwnWindow() {
    // DestroyWindow works only on the thread that created the window, so the object must be
    // destroyed there too.
    if (window_) {
        DestroyWindow(window_);
        PumpMessages();
    }
}

platform::WindowId OwnWindow::Id() const {
    return static_cast<platform::WindowId>(reinterpret_cast<uintptr_t>(window_));
}

}  // namespace ventrolo::wine
