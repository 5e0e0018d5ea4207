/*
 * Turns a time point into fixed-width UTC text for history lines and file names. Both formatters
 * share one split into calendar parts, and zero padding makes the texts sort by time for years of
 * four digits.
 */
#include "history/utc_time.h"

#include <cstdio>

namespace ventrolo::history {

namespace {

struct UtcParts {
    int year;
    unsigned month, day;
    long hours, minutes, seconds;
};

// The calendar of <chrono>, not gmtime: the same on every system and thread-safe.
UtcParts Parts(Clock::time_point when) {
    using namespace std::chrono;
    // floor rounds towards the past, where a cast would round towards zero: one second before 1970
    // gives 1969-12-31 and 23:59:59, not a negative time of day.
    const auto day = floor<days>(when);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(when - day)};
    return {static_cast<int>(date.year()),
            static_cast<unsigned>(date.month()),
            static_cast<unsigned>(date.day()),
            static_cast<long>(time.hours().count()),
            static_cast<long>(time.minutes().count()),
            static_cast<long>(time.seconds().count())};
}

}  // namespace

std::string UtcTimeText(Clock::time_point when) {
    const UtcParts p = Parts(when);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ldZ", p.year, p.month, p.day,
                  p.hours, p.minutes, p.seconds);
    return text;
}

std::string UtcMonthText(Clock::time_point when) {
    const UtcParts p = Parts(when);
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%02u", p.year, p.month);
    return text;
}

}  // namespace ventrolo::history
