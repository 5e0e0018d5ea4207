#include "game/session_course.h"

#include "game/hand_record.h"

namespace ventrolo::game {

namespace {

// A hand's change to the balance when the balance after it was not read: what it paid less
// its bet, or nothing when its win was not read either.
int64_t ChangeWithoutBalance(const HandRecord& record) {
    return record.win ? int64_t{*record.win} - record.bet : 0;
}

// The first balance read, taken back through the hands before it by the changes they are
// counted with going forward, so that both ways agree. A session with no balance read
// starts at 0: the chart then shows its change alone.
int64_t StartBalance(std::span<const HandRecord> records) {
    int64_t changes = 0;
    for (const HandRecord& record : records) {
        changes += ChangeWithoutBalance(record);
        if (record.tokens) {
            return *record.tokens - changes;
        }
    }
    return 0;
}

}  // namespace

SessionCourse SessionCourseOf(std::span<const HandRecord> records) {
    SessionCourse course;
    course.start = StartBalance(records);
    course.points.reserve(records.size());
    int64_t actual = course.start;
    double expected = static_cast<double>(course.start);
    for (const HandRecord& record : records) {
        const int64_t before = actual;
        actual = record.tokens ? int64_t{*record.tokens} : before + ChangeWithoutBalance(record);
        // Nothing better than what happened is known of a hand not read.
        expected += record.Known() ? record.bet * (record.bestPerCoin - 1)
                                   : static_cast<double>(actual - before);
        course.points.push_back({actual, expected, record.win.value_or(0) > 0});
    }
    return course;
}

}  // namespace ventrolo::game
