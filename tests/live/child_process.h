#pragma once

// A program a live test starts and owns. It runs in a process group of its own, dies with
// the test process (also when that crashes or is killed), and is stopped together with
// everything it started in its group when this object goes.

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace ventrolo::live {

struct ChildOptions {
    std::vector<std::string> argv;
    std::vector<std::string> environment;  // "NAME=value", added to or replacing ours
    std::string outputFile = "/dev/null";  // standard output and error
    int inheritedFd = -1;                  // left open in the child under its number
    // Standard input and output become one socket to us (standard error still goes to
    // outputFile): a helper spoken to a line at a time. A socket, so that writing to one
    // that died fails instead of raising SIGPIPE.
    bool talk = false;
};

class ChildProcess {
  public:
    // Null, with `error` set, when the program cannot be started.
    static std::unique_ptr<ChildProcess> Start(const ChildOptions& options, std::string& error);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    // With ChildOptions::talk, our end of its standard input and output; -1 otherwise.
    int Channel() const { return channel_; }
    bool Running();
    // Asks the group to end, insists after `graceMs`, and reaps the program.
    void Stop(int graceMs = 5000);
    // Ends the group at once, as a crash would.
    void Kill() { Stop(0); }

  private:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    pid_t pid_;
    int channel_ = -1;
    bool reaped_ = false;
};

// Ends every process whose command line mentions `marker` (helpers that left our process
// groups, found by the private directory they were given).
void KillProcessesMentioning(const std::string& marker);

}  // namespace ventrolo::live
