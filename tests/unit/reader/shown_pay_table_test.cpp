/*
 * Scripts of card-phase readings are played against ShownPayTable, which decides when the pay
 * table is due to be read and which rows count as shown. Taken, Between and Join build a script
 * from runs of steps. Play then walks it, asking ReadingDue at each step, handing over a reading
 * only if one is due, and comparing Rows afterwards.
 */
#include "reader/shown_pay_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ventrolo::reader {
namespace {

using snapshot::PayRows;
using Rows = std::optional<PayRows>;

constexpr PayRows kTable{800, 200, 25, 15, 9, 5, 3, 2, 2, 1};
constexpr PayRows kOtherTable{800, 200, 25, 16, 10, 4, 4, 3, 2, 1};
// Differs from kTable in a single row, 8 for 3, so the comparison has to cover the whole table to
// notice it.
constexpr PayRows kMisread{800, 200, 25, 15, 9, 5, 8, 2, 2, 1};

// One card-phase reading: whether the table is due, what it reads then, and the table
// shown after it.
struct Step {
    bool due;
    Rows read;
    Rows shown;
};

// The readings between two due ones, showing `shown`.
std::vector<Step> Between(Rows shown) {
    // The read value is a filler here: Play passes none on while no reading is due. The run's
    // length comes from the class's own constant, so the scripts follow a change of the interval.
    return std::vector<Step>(ShownPayTable::kLookInterval, Step{false, std::nullopt, shown});
}

std::vector<Step> Join(std::initializer_list<std::vector<Step>> runs) {
    std::vector<Step> all;
    for (const auto& run : runs) {
        all.insert(all.end(), run.begin(), run.end());
    }
    return all;
}

void Play(ShownPayTable& table, const std::string& what, const std::vector<Step>& steps) {
    SCOPED_TRACE(what);
    for (size_t i = 0; i < steps.size(); ++i) {
        const bool due = table.ReadingDue();
        // A fatal failure ends this script only, as the later steps would all be out of pace with
        // the table; the caller goes on.
        ASSERT_EQ(due, steps[i].due) << "reading " << i;
        if (due) {
            table.Read(steps[i].read);
        }
        EXPECT_EQ(table.Rows(), steps[i].shown) << "reading " << i;
    }
}

// A table as two readings in a row read it.
std::vector<Step> Taken(const PayRows& rows) {
    // Fits only a table that shows nothing yet, since the first reading is expected to leave Rows
    // empty.
    return Join({{{true, rows, std::nullopt}, {true, rows, rows}}, Between(rows)});
}

TEST(ShownPayTable, ATableIsTakenOnlyOnceTheNextReadingReadsItAlike) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // A reading that differs from the rows shown makes the next one due at once; one that agrees,
    // or finds no table, is followed by a whole interval.
    const std::vector<Case> cases = {
        {"first table, then every interval", Join({Taken(kTable), {{true, kTable, kTable}}})},
        {"a misread once is looked at again at once and dropped",
         Join(
             {Taken(kTable), {{true, kMisread, kTable}, {true, kTable, kTable}}, Between(kTable)})},
        {"another game's table replaces the first",
         Join({Taken(kTable), {{true, kOtherTable, kTable}, {true, kOtherTable, kOtherTable}}})},
        {"a table not read keeps the one before, until the next interval",
         Join({Taken(kTable),
               {{true, std::nullopt, kTable}},
               Between(kTable),
               {{true, kTable, kTable}}})},
        {"the same misread twice, but not in a row, is never taken",
         Join({Taken(kTable),
               {{true, kMisread, kTable}, {true, kTable, kTable}},
               Between(kTable),
               {{true, kMisread, kTable}, {true, kTable, kTable}}})},
        {"two different readings in a row take neither",
         {{true, kTable, std::nullopt},
          {true, kOtherTable, std::nullopt},
          {true, kOtherTable, kOtherTable}}},
    };
    for (const Case& c : cases) {
        ShownPayTable table;
        Play(table, c.what, c.steps);
    }
}

TEST(ShownPayTable, AForgottenTableIsReadAfreshAtOnce) {
    ShownPayTable table;
    Play(table, "before", Taken(kTable));
    table.Forget();
    EXPECT_EQ(table.Rows(), std::nullopt);
    // The first step expects no rows, where without Forget the old kTable would still be shown.
    Play(table, "after", Taken(kOtherTable));
}

}  // namespace
}  // namespace ventrolo::reader
