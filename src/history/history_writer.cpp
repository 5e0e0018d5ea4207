/*
 * Adds a hand to its month's file and turns each failed step into a sentence for the user. The
 * folder is checked on every append, so one deleted meanwhile is made again.
 */
#include "history/history_writer.h"

#include "history/hand_line.h"
#include "history/history_folder.h"
#include "platform/files.h"

namespace ventrolo::history {

std::string MonthFileName(Clock::time_point when) {
    return "hands-" + UtcMonthText(when) + ".jsonl";
}

std::string HistoryWriter::Append(const game::HandRecord& record, Clock::time_point when) const {
    if (folder_.empty()) {
        return "The hand history has no folder to go in.";
    }
    if (!platform::MakeFolders(folder_)) {
        return "The hand history folder " + Utf8Text(folder_) + " could not be made.";
    }
    // File name and time stamp come from the same `when`, so they agree at a month's end.
    const std::filesystem::path file = folder_ / MonthFileName(when);
    const std::string error =
        platform::AppendLine(file, HandLine(record, UtcTimeText(when)) + '\n');
    if (!error.empty()) {
        return "The hand could not be added to " + Utf8Text(file) + ": " + error + ".";
    }
    return {};
}

}  // namespace ventrolo::history
