/*
 * Feeds the history review with a fixture file and with strings built from it, then compares the
 * report, the complaints and the status. ReviewHistory takes the bytes and ReviewHistoryFile takes
 * a path; both write the report to one stream and complaints to another. In the cases here the
 * status is 0 when at most a cut-off last line was skipped, and 2 when a line was broken or the
 * file could not be read.
 */
#include "advise/review.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/hand_record.h"
#include "history/hand_line.h"
#include "platform/files.h"

namespace ventrolo::advise {
namespace {

struct Answer {
    std::string out;
    std::string err;
    int status;
};

Answer Review(const std::string& bytes) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = ReviewHistory(bytes, out, err);
    return {out.str(), err.str(), status};
}

const std::string kFixture = VENTROLO_FIXTURES "/history/review.jsonl";

TEST(Review, MistakesByTheDeucesDealtThenTheTotals) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ReviewHistoryFile(kFixture, out, err), 0);
    EXPECT_EQ(err.str(), "");
    // The group costs add up to the total: 1.1080 + 1.7095 + 119.3110 = 122.1285. The return
    // covers all five hands, 30 / 25, while the expected return rests on 20 coins, which fits the
    // four known hands at five coins each.
    EXPECT_EQ(out.str(),
              "Mistakes by the deuces dealt: the cards held, the best hold, and what the\n"
              "hold cost in coins; each group with its total.\n"
              "\n"
              "no deuce: 1 mistake, 1.1080 coins\n"
              "  line 2  JC JD 4H 5S 9C  held JC JD 9C, best JC JD: 1.1080\n"
              "\n"
              "one deuce: 1 mistake, 1.7095 coins\n"
              "  line 1  KC 9D JD 5S 2H  held KC JD 2H, best 2H: 1.7095\n"
              "\n"
              "two deuces: 1 mistake, 119.3110 coins\n"
              "  line 3  2C 2D TH JH QH  held TH JH QH, best 2C 2D TH JH QH: 119.3110\n"
              "\n"
              "Hands: 5, known: 4, mistakes: 3, cost: 122.1285 coins\n"
              "Return: 120.000 % (30 coins won for 25 bet)\n"
              "Expected return of the hands as dealt: 715.267 % (best holds, 20 coins bet)\n");
}

TEST(Review, BadLinesAreReportedAndTheRestStillReviewed) {
    const std::string bytes = *platform::ReadWholeFile(kFixture);
    // Offset of the first byte after the first newline, so the broken line goes in between whole
    // lines.
    const size_t second = bytes.find('\n') + 1;
    // Line 2 broken, and a last line cut short as a crash leaves it.
    const std::string damaged =
        bytes.substr(0, second) + "{\"time\":1}\n" + bytes.substr(second) + bytes.substr(0, 50);
    const Answer run = Review(damaged);
    EXPECT_EQ(run.err,
              "line 2: \"time\" is not text\n"
              "line 7: the line ends before its JSON does; a write cut short, skipped\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("Hands: 5, known: 4, mistakes: 3"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  line 3  JC JD 4H 5S 9C"), std::string::npos) << run.out;

    // A cut-off last line alone is no error.
    const Answer cut = Review(bytes + bytes.substr(0, 50));
    EXPECT_EQ(cut.status, 0);
    EXPECT_EQ(cut.err, "line 6: the line ends before its JSON does; a write cut short, skipped\n");
}

TEST(Review, AFileWithoutMistakesOrHands) {
    EXPECT_EQ(Review("").out,
              "No mistakes.\n"
              "\n"
              "Hands: 0, known: 0, mistakes: 0, cost: 0.0000 coins\n"
              "Return: - (0 coins won for 0 bet)\n"
              "Expected return of the hands as dealt: - (best holds, 0 coins bet)\n");
    // A record with only bet and win set counts as a hand but not as known. Its bet still enters
    // the return, so 0 won for 5 gives 0.000 %, where a bet of 0 gives a dash.
    game::HandRecord unknown;
    unknown.bet = 5;
    unknown.win = 0;
    const Answer run = Review(history::HandLine(unknown, "t") + "\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Hands: 1, known: 0, mistakes: 0"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Return: 0.000 % (0 coins won for 5 bet)"), std::string::npos);
}

TEST(Review, AMissingFileSaysSo) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ReviewHistoryFile("/nonexistent/hands.jsonl", out, err), 2);
    EXPECT_EQ(err.str(), "ventrolo-advise: cannot read '/nonexistent/hands.jsonl'\n");
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace ventrolo::advise
