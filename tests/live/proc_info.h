#pragma once

// What Linux's /proc tells of a process: the CPU time and memory it uses, how it was
// started, and the processes it started.

#include <sys/types.h>

#include <string>
#include <vector>

namespace ventrolo::live {

// User and system time together, in clock ticks; 0 once the process is gone.
long CpuTicks(pid_t pid);

// A "Vm...:   1234 kB" line of /proc/<pid>/status, in megabytes; 0 when it has none.
double StatusMb(pid_t pid, const std::string& key);

// Its arguments, separated by NULs.
std::string CommandLine(pid_t pid);

// Its threads that run above normal priority (a realtime policy or a negative nice
// value), each as "pid/tid name"; empty when none does.
std::vector<std::string> RaisedThreads(pid_t pid);

// Every process `pid` started, and those they started, at any depth.
std::vector<pid_t> Descendants(pid_t pid);

}  // namespace ventrolo::live
