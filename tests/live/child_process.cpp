/*
 * Starts programs by fork and exec, each leading a process group of its own, and ends whole groups
 * by signal. Start prepares everything that allocates, forks into RunChild, and learns from a pipe
 * whether the exec worked. Stop signals the group and reaps the leader last, since the unreaped
 * leader's pid is what keeps the group id valid. KillProcessesMentioning works apart from this and
 * finds its targets through /proc.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace ventrolo::live {

namespace {

// Overrides go in first, then those inherited entries whose name no override has. With
// "HOME=/tmp/a" given, an inherited "HOME=/root" is dropped and "PATH=..." is kept.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& overrides) {
    std::vector<std::string> merged = overrides;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& o : overrides) {
            replaced = replaced || o.substr(0, o.find('=')) == name;
        }
        if (!replaced) {
            merged.push_back(entry);
        }
    }
    return merged;
}

// The pointers lead into the strings' own buffers, so the vector must outlive them and stay
// unchanged. The closing null is how exec finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void RunChild(pid_t parent, const ChildOptions& options, int output, char* const* argv,
                           char* const* envp, int errorPipe, int channel) {
    // The parent makes the same call after fork. Whichever runs first, the group exists before
    // either side relies on it.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) {
        _exit(127);  // the test died before we could ask to follow it
    }
    // dup2 leaves close-on-exec off on the new descriptor, so the standard streams survive the
    // exec although their sources close.
    dup2(channel >= 0 ? channel : output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    dup2(channel >= 0 ? channel : open("/dev/null", O_RDONLY), STDIN_FILENO);
    if (options.inheritedFd >= 0) {
        // Clearing the flag here, after fork, leaves the parent's own descriptor flags as they
        // were.
        fcntl(options.inheritedFd, F_SETFD, 0);
    }
    execvpe(argv[0], argv, envp);
    // Reached only when exec failed. The errno travels through the pipe, which a successful exec
    // would have closed without a byte.
    const int failure = errno;
    (void)!write(errorPipe, &failure, sizeof failure);
    _exit(127);
}

}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::Start(const ChildOptions& options, std::string& error) {
    // Built before fork because the child may not allocate. These two vectors own the text that
    // argv and envp point to.
    std::vector<std::string> args = options.argv;
    std::vector<std::string> environment = MergedEnvironment(options.environment);
    const auto argv = Pointers(args);
    const auto envp = Pointers(environment);
    const int output =
        open(options.outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    int errorPipe[2];
    int channel[2] = {-1, -1};
    if (options.talk && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0) {
        error = "cannot make a socket for " + args.front() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (output < 0 || pipe2(errorPipe, O_CLOEXEC) != 0) {
        error = "cannot prepare to start " + args.front() + ": " + std::strerror(errno);
        return nullptr;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        RunChild(parent, options, output, argv.data(), envp.data(), errorPipe[1], channel[1]);
    }
    close(output);
    // The parent's copy of the write end must go before the read below, or the pipe would never
    // reach its end and the read would block for good.
    close(errorPipe[1]);
    if (channel[1] >= 0) {
        close(channel[1]);
    }
    if (pid < 0) {
        close(errorPipe[0]);
        if (channel[0] >= 0) {
            close(channel[0]);
        }
        error = std::string("fork failed: ") + std::strerror(errno);
        return nullptr;
    }
    setpgid(pid, pid);
    int failure = 0;
    // Blocks until the child execs or fails: 0 bytes mean the exec closed the pipe, a whole int is
    // the child's errno.
    const ssize_t n = read(errorPipe[0], &failure, sizeof failure);
    close(errorPipe[0]);
    std::unique_ptr<ChildProcess> child(new ChildProcess(pid));
    child->channel_ = channel[0];
    if (n == sizeof failure) {
        // The child is exiting by itself, so this mainly reaps it and closes our end of the
        // channel.
        child->Stop();
        error = "cannot run " + args.front() + ": " + std::strerror(failure);
        return nullptr;
    }
    return child;
}

ChildProcess::~ChildProcess() {
    Stop();
}

bool ChildProcess::Running() {
    if (reaped_) {
        return false;
    }
    // With WNOHANG, waitid also returns 0 when nothing has ended. The zeroed si_pid tells that
    // case from an ended program.
    siginfo_t info{};
    // WNOWAIT leaves an ended program a zombie, so its group id stays ours until Stop.
    return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
}

void ChildProcess::Stop(int graceMs) {
    if (reaped_) {
        return;
    }
    if (graceMs > 0) {
        kill(-pid_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
        // Only the leader is watched. Once it ends the wait is over, and whatever is left of the
        // group gets SIGKILL.
        while (Running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // The leader is still ours (alive or a zombie), so the group id cannot have been reused.
    kill(-pid_, SIGKILL);
    // Reaping frees the pid, so it has to follow the last signal to the group. From here reaped_
    // turns further Stop calls, the destructor's included, into no-ops.
    waitpid(pid_, nullptr, 0);
    reaped_ = true;
    if (channel_ >= 0) {
        close(channel_);
        channel_ = -1;
    }
}

void KillProcessesMentioning(const std::string& marker) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename();
        // Only the all-digit names in /proc are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream cmdline(entry.path() / "cmdline", std::ios::binary);
        // Arguments are separated by NUL bytes here, so a marker can match only within one
        // argument.
        const std::string text((std::istreambuf_iterator<char>(cmdline)), {});
        if (text.find(marker) != std::string::npos) {
            kill(static_cast<pid_t>(std::stoi(name)), SIGKILL);
        }
    }
}

}  // namespace ventrolo::live
