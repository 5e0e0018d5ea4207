#pragma once

// Reads a hand history file back, line by line.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "history/hand_line.h"

namespace ventrolo::history {

struct HistoryFile {
    // The hands read, in file order, with their line numbers (1 for the first line).
    struct Hand {
        long line = 0;
        HistoryEntry entry;
    };
    std::vector<Hand> hands;
    // "line N: why" for each line that is not a hand: the file is damaged there.
    std::vector<std::string> errors;
    // "line N: ..., skipped" for lines left unfinished by a write cut short (a crash or a
    // power cut): the last line, or a cut-off line that a later write started after.
    std::vector<std::string> skipped;
};

// The hands of `bytes`, the whole text of a history file. Blank lines are passed over.
HistoryFile ReadHistory(std::string_view bytes);

// The hands of the file; an error "cannot read <file>" when it cannot be read.
HistoryFile ReadHistoryFile(const std::filesystem::path& path);

}  // namespace ventrolo::history
