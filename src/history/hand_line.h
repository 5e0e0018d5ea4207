#pragma once

// One completed hand as one line of a history file, and back.
//
// The format is JSON Lines: one JSON object per line, ending in a newline. Chosen because
// every field names itself (a reader years later, or a person, needs no column list, and
// fields can be added without breaking old readers, which ignore what they do not know);
// because a line cut off by a crash in the middle of a write is detectably invalid (the
// object is not closed) rather than silently short; and because other tools open it as it
// is: jq, Python, spreadsheets' JSON import, pandas.read_json(lines=True).
//
// The fields, in this order:
//   time     "2026-12-14T00:31:02Z", when the line was written, UTC
//   player   "auto", "hint" or "hand": who chose the hold
//   pays     the ten pays per coin at five coins, natural royal first
//   bet      coins bet
//   dealt    "7H 7C 7D 7S 2H" (ranks 2-9 T J Q K A, suits C S H D), null when unknown
//   kept     "11010": 1 for each card kept, left to right; null when unknown
//   advised  the hold the assistant's strategy advises, in the same form; null when unknown
//   best     the hold of best return, in the same form; null when the deal is unknown
//   keptPay  expected pay per coin of the kept hold; null when unknown
//   bestPay  expected pay per coin of the best hold; null when unknown
//   drawn    the final hand as `dealt`, null when unread
//   result   what the final hand makes with deuces wild ("four of a kind"), null when unread
//   win      tokens the hand paid, null when unread
//   tokens   the balance after the draw, null when unread
// The pays are written so that they read back as the very same double.

#include <string>
#include <string_view>

#include "game/hand_record.h"

namespace ventrolo::history {

// A hand as a history file holds it: the record and when it was written.
struct HistoryEntry {
    std::string time;
    game::HandRecord record;
};

// The line for `record` written at `time` (as UtcTimeText gives it), without the newline.
std::string HandLine(const game::HandRecord& record, std::string_view time);

// How a line failed to read.
enum class LineFault {
    None,
    // The line ends before its JSON does: what a write cut short leaves.
    CutOff,
    // Anything else: not JSON, or fields missing or out of range.
    Bad,
};

// Reads one line (without its newline) into `entry`. On failure says why in `error`.
LineFault ParseHandLine(std::string_view line, HistoryEntry& entry, std::string& error);

}  // namespace ventrolo::history
