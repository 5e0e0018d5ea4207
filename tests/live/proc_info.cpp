/*
 * Answers questions about processes by reading the text files under /proc afresh on each call; no
 * state is kept between calls. Numbers from a stat file are taken from the fields after the
 * command, where field n of the whole line sits at index n - 3. A process or thread may end
 * between two reads, so short or empty text is an expected case that yields 0 or is passed over.
 */
#include "proc_info.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace ventrolo::live {

namespace {

// A file that cannot be opened gives an empty string, since a failed stream's iterators are at the
// end from the start.
std::string ProcFile(pid_t pid, const char* name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fields of /proc/<pid>/stat after the command, which may hold spaces and parentheses:
// the state first, then the parent.
std::vector<std::string> StatFieldsAfterCommand(pid_t pid, const std::string& file = "stat") {
    const std::string text = ProcFile(pid, file.c_str());
    // The last ')' ends the command even when its name holds one: "7 (a) b) S 1" gives the fields
    // S and 1.
    const size_t close = text.rfind(')');
    std::vector<std::string> fields;
    if (close == std::string::npos) {
        return fields;
    }
    std::istringstream in(text.substr(close + 1));
    for (std::string field; in >> field;) {
        fields.push_back(field);
    }
    return fields;
}

}  // namespace

long CpuTicks(pid_t pid) {
    // utime and stime are fields 14 and 15 of the whole line, the state being field 3.
    const auto fields = StatFieldsAfterCommand(pid);
    if (fields.size() < 13) {
        return 0;
    }
    return std::atol(fields[11].c_str()) + std::atol(fields[12].c_str());
}

double StatusMb(pid_t pid, const std::string& key) {
    std::istringstream in(ProcFile(pid, "status"));
    for (std::string line; std::getline(in, line);) {
        // The colon stops a key from matching a longer name that begins with it.
        if (line.rfind(key + ":", 0) == 0) {
            return std::atof(line.c_str() + key.size() + 1) / 1024.0;
        }
    }
    return 0;
}

std::string CommandLine(pid_t pid) {
    return ProcFile(pid, "cmdline");
}

std::vector<std::string> RaisedThreads(pid_t pid) {
    std::vector<std::string> raised;
    std::error_code error;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& entry : std::filesystem::directory_iterator(tasks, error)) {
        const std::string tid = entry.path().filename();
        // nice and policy are fields 19 and 41 of the whole line, the state being field 3.
        const auto fields = StatFieldsAfterCommand(pid, "task/" + tid + "/stat");
        // A thread that ended since the listing has no fields left to read; index 38 needs 39 of
        // them.
        if (fields.size() < 39) {
            continue;
        }
        const int nice = std::atoi(fields[16].c_str());
        const int policy = std::atoi(fields[38].c_str());
        // SCHED_OTHER, SCHED_BATCH and SCHED_IDLE are 0, 3 and 5.
        if (nice < 0 || !(policy == 0 || policy == 3 || policy == 5)) {
            std::string comm = ProcFile(pid, ("task/" + tid + "/comm").c_str());
            if (!comm.empty() && comm.back() == '\n') {
                comm.pop_back();
            }
            raised.push_back(std::to_string(pid) + "/" + tid + " " + comm + " (nice " +
                             std::to_string(nice) + ", policy " + std::to_string(policy) + ")");
        }
    }
    return raised;
}

std::vector<pid_t> Descendants(pid_t pid) {
    std::multimap<pid_t, pid_t> children;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const pid_t child = std::atoi(name.c_str());
        const auto fields = StatFieldsAfterCommand(child);
        if (fields.size() > 1) {
            children.emplace(std::atoi(fields[1].c_str()), child);
        }
    }
    std::vector<pid_t> found;
    std::vector<pid_t> parents{pid};
    // Walks the parent-to-child map built above from a stack: with 10 the parent of 11 and 12, and
    // 12 of 13, the result is 11, 12, 13, without 10 itself.
    while (!parents.empty()) {
        const pid_t parent = parents.back();
        parents.pop_back();
        const auto [first, last] = children.equal_range(parent);
        for (auto it = first; it != last; ++it) {
            found.push_back(it->second);
            parents.push_back(it->second);
        }
    }
    return found;
}

}  // namespace ventrolo::live
