#pragma once

// The session's token balance hand by hand, and beside it the course the same hands would
// have been expected to take had each been played best.

#include <cstdint>
#include <span>
#include <vector>

namespace ventrolo::game {

struct HandRecord;

struct CoursePoint {
    // The balance after the hand.
    int64_t actual = 0;
    // The expected balance after the hand, had every hand so far been held best.
    double expected = 0;
    // A hand whose win was not read counts as not won.
    bool won = false;
};

struct SessionCourse {
    // The balance before the first hand, where both courses start.
    int64_t start = 0;
    // One for each hand, in the order played.
    std::vector<CoursePoint> points;
};

// `records` in the order the hands were played.
SessionCourse SessionCourseOf(std::span<const HandRecord> records);

}  // namespace ventrolo::game
