/*
 * Tells renderers apart by the flags on their command lines and compares two readings of their CPU
 * ticks, so ChromiumPageRenderers has to run before the page changes and BusiestSince after it.
 */
#include "page_renderer.h"

#include <signal.h>

#include <string>

#include "proc_info.h"

namespace ventrolo::live {

std::map<pid_t, long> ChromiumPageRenderers(pid_t browser) {
    std::map<pid_t, long> renderers;
    for (const pid_t pid : Descendants(browser)) {
        const std::string command = CommandLine(pid);
        if (command.find("--type=renderer") != std::string::npos &&
            command.find("--top-chrome-webui") == std::string::npos &&
            command.find("--extension-process") == std::string::npos) {
            renderers[pid] = CpuTicks(pid);
        }
    }
    return renderers;
}

std::optional<pid_t> BusiestSince(const std::map<pid_t, long>& before) {
    std::optional<pid_t> busiest;
    // Starting at zero with a strict comparison leaves idle processes out; of gains 0, 7 and 7,
    // the first 7 in pid order wins.
    long most = 0;
    for (const auto& [pid, ticks] : before) {
        const long used = CpuTicks(pid) - ticks;
        if (used > most) {
            most = used;
            busiest = pid;
        }
    }
    return busiest;
}

PausedProcess::PausedProcess(pid_t pid) : pid_(pid) {
    kill(pid_, SIGSTOP);
}

PausedProcess::~PausedProcess() {
    kill(pid_, SIGCONT);
}

}  // namespace ventrolo::live
