#pragma once

// The moments a history file names, in UTC: a line's time stamp and the month of its file.

#include <chrono>
#include <string>

namespace ventrolo::history {

using Clock = std::chrono::system_clock;

// "2026-12-14T00:31:02Z": ISO 8601, UTC, whole seconds.
std::string UtcTimeText(Clock::time_point when);

// "2026-12": the year and month in UTC.
std::string UtcMonthText(Clock::time_point when);

}  // namespace ventrolo::history
