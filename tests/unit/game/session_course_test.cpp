#include "game/session_course.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/hand_record.h"

namespace ventrolo::game {
namespace {

// A hand seen dealt and held, worth `bestPerCoin` per coin held best.
HandRecord KnownHand(int32_t bet, double bestPerCoin, std::optional<int32_t> win,
                     std::optional<int32_t> tokens) {
    HandRecord record;
    record.bet = bet;
    record.dealt = DealtHand{};
    record.kept = HoldMask{0};
    record.bestPerCoin = bestPerCoin;
    record.keptPerCoin = bestPerCoin;
    record.win = win;
    record.tokens = tokens;
    return record;
}

// A hand whose cards were not read.
HandRecord UnknownHand(int32_t bet, std::optional<int32_t> win, std::optional<int32_t> tokens) {
    HandRecord record;
    record.bet = bet;
    record.bestPerCoin = 5;  // not filled for such a hand: must not count
    record.win = win;
    record.tokens = tokens;
    return record;
}

TEST(SessionCourseTest, BalancesExpectedCourseAndWinsHandByHand) {
    const std::vector<HandRecord> records = {
        KnownHand(5, 1.2, 0, 995),                   // a loss, worth 1 more held best
        KnownHand(5, 0.8, 10, std::nullopt),         // balance not read: win less bet
        UnknownHand(5, std::nullopt, 1020),          // cards not read: what happened
        UnknownHand(1, std::nullopt, std::nullopt),  // nothing read: no change
        KnownHand(1, 2.0, 3, 1022),
    };
    const struct {
        int64_t actual;
        double expected;
        bool won;
    } expected[] = {
        {995, 1001, false},  {1000, 1000, true}, {1020, 1020, false},
        {1020, 1020, false}, {1022, 1021, true},
    };

    const SessionCourse course = SessionCourseOf(records);
    EXPECT_EQ(course.start, 1000);
    ASSERT_EQ(course.points.size(), std::size(expected));
    for (size_t i = 0; i < course.points.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "hand " << i + 1);
        EXPECT_EQ(course.points[i].actual, expected[i].actual);
        EXPECT_DOUBLE_EQ(course.points[i].expected, expected[i].expected);
        EXPECT_EQ(course.points[i].won, expected[i].won);
    }
}

TEST(SessionCourseTest, StartsWhereTheFirstBalanceReadLeadsBackTo) {
    const struct {
        const char* name;
        std::vector<HandRecord> records;
        int64_t start;
        std::vector<int64_t> actuals;
    } cases[] = {
        {"first balance read with its win", {KnownHand(5, 1, 250, 1245)}, 1000, {1245}},
        {"first balance read on the second hand",
         {KnownHand(5, 1, 0, std::nullopt), KnownHand(5, 1, 20, 1010)},
         1000,
         {995, 1010}},
        {"first win not read: its hand counts as no change",
         {UnknownHand(5, std::nullopt, 1000), UnknownHand(5, 0, 995)},
         1000,
         {1000, 995}},
        {"no balance ever read: the change from 0",
         {KnownHand(5, 1, 0, std::nullopt), KnownHand(5, 1, 10, std::nullopt)},
         0,
         {-5, 0}},
        {"no hands", {}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SessionCourse course = SessionCourseOf(c.records);
        EXPECT_EQ(course.start, c.start);
        std::vector<int64_t> actuals;
        for (const CoursePoint& point : course.points) {
            actuals.push_back(point.actual);
        }
        EXPECT_EQ(actuals, c.actuals);
    }
}

}  // namespace
}  // namespace ventrolo::game
