#pragma once

// ventrolo-advise --review: the mistakes of a hand history file, what they cost, and how
// the session went beside what its hands were worth.

#include <filesystem>
#include <iosfwd>
#include <string_view>

namespace ventrolo::advise {

// Reviews the text of a history file. Prints, on `out`, the mistakes (hands whose hold was
// worth less than the best one) grouped by the number of deuces dealt, then the totals.
// Bad lines are reported on `err` as "line N: why"; a line cut short by a crash is skipped
// with a message there too. Returns the exit status: 0, or 2 when any line was bad.
int ReviewHistory(std::string_view bytes, std::ostream& out, std::ostream& err);

// The same for a file; status 2 with a message when it cannot be read.
int ReviewHistoryFile(const std::filesystem::path& path, std::ostream& out, std::ostream& err);

}  // namespace ventrolo::advise
