/*
 * Splits the text of a history file into lines and sorts each one into hands, errors or skipped
 * lines. Damage on one line does not stop the reading of those after it, and a file that cannot be
 * read comes back as a result holding one error.
 */
#include "history/history_reader.h"

#include "history/history_folder.h"
#include "platform/files.h"

namespace ventrolo::history {

HistoryFile ReadHistory(std::string_view bytes) {
    HistoryFile file;
    std::string error;
    long number = 0;
    while (!bytes.empty()) {
        ++number;
        const size_t end = bytes.find('\n');
        const bool finished = end != std::string_view::npos;
        const std::string_view line = bytes.substr(0, finished ? end : bytes.size());
        bytes.remove_prefix(finished ? end + 1 : bytes.size());
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
            continue;
        }
        HistoryEntry entry;
        const LineFault fault = ParseHandLine(line, entry, error);
        const std::string where = "line " + std::to_string(number) + ": ";
        if (fault == LineFault::None) {
            // A last line that lacks its newline but parses whole is still kept as a hand.
            file.hands.push_back({number, std::move(entry)});
        } else if (fault == LineFault::CutOff || !finished) {
            // A write cut short: its line is unfinished, and is either the last one or was
            // closed by the newline the next write put first (platform::AppendLine).
            file.skipped.push_back(where + error + "; a write cut short, skipped");
        } else {
            file.errors.push_back(where + error);
        }
    }
    return file;
}

HistoryFile ReadHistoryFile(const std::filesystem::path& path) {
    const auto bytes = platform::ReadWholeFile(path);
    if (!bytes) {
        HistoryFile file;
        file.errors.push_back("cannot read " + Utf8Text(path));
        return file;
    }
    return ReadHistory(*bytes);
}

}  // namespace ventrolo::history
