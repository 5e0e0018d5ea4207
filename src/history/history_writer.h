#pragma once

// Writes the hand history: one line per completed hand, added at the end of a file per month
// ("hands-2026-12.jsonl") in the history folder. Nothing written is ever rewritten; each line
// is on the disk before Append returns, so a crash or power cut loses at most the line being
// written, and a reader skips that one.

#include <filesystem>
#include <string>

#include "game/hand_record.h"
#include "history/utc_time.h"

namespace ventrolo::history {

// "hands-2026-12.jsonl": the file of the month of `when`, in UTC.
std::string MonthFileName(Clock::time_point when);

class HistoryWriter {
  public:
    explicit HistoryWriter(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Adds the line of `record`, stamped with `when`, to the file of that month, making the
    // folder first when it is missing. Empty on success, otherwise what failed, naming the
    // file, for the user to read; the history then simply lacks this hand.
    std::string Append(const game::HandRecord& record, Clock::time_point when) const;

    const std::filesystem::path& Folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

}  // namespace ventrolo::history
