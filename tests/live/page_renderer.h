#pragma once

// The Chromium process that runs a page and draws it, told from the others by the work it
// does while the page changes, and a process held still as a page that stops answering is.

#include <sys/types.h>

#include <map>
#include <optional>

namespace ventrolo::live {

// The renderers under Chromium's browser process that may hold a page (not the one that
// draws Chromium's own bars, nor an extension's), with the CPU time each has used so far.
std::map<pid_t, long> ChromiumPageRenderers(pid_t browser);

// Of the renderers in `before`, the one that has used the most CPU time since: the page's
// own, when only that page changed meanwhile; a spare renderer kept for the next page
// idles. None when none of them worked.
std::optional<pid_t> BusiestSince(const std::map<pid_t, long>& before);

// Stopped (SIGSTOP) while this lives, and let go on however the test ends.
class PausedProcess {
  public:
    explicit PausedProcess(pid_t pid);
    ~PausedProcess();
    PausedProcess(const PausedProcess&) = delete;
    PausedProcess& operator=(const PausedProcess&) = delete;

  private:
    pid_t pid_;
};

}  // namespace ventrolo::live
