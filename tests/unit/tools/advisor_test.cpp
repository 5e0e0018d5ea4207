/*
 * Runs the advisor on text held in string streams and checks the answers, the error lines and the
 * exit status together. Most tests go through Advise, which builds an advisor from the given
 * options for each call; the listing of every hold calls RunHoldValues directly. Lines that cannot
 * be read go to the error stream and make the status 2, without stopping the lines after them.
 */
#include "advise/advisor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace ventrolo::advise {
namespace {

struct Answer {
    std::string out;
    std::string err;
    int status;
};

Answer Advise(const std::string& input, AdvisorOptions options = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunAdvisor(in, out, err, MakeAdvisor(options));
    return {out.str(), err.str(), status};
}

TEST(Advisor, AnswersEachHandWithItsClickWalk) {
    const Answer run = Advise(
        "# deuces wild\n"
        "7H 7C 7D 7S 2H\n"
        "\n"
        "   \t\n"
        "2h 5c 7d 9s 10h\r\n"
        "kc 9d th* qs jc\n");
    // Comments and blank lines give no output, and cards are written back in one form, so "10h"
    // becomes TH. In the last hand card 3 is already held, so the walk clicks only the other four
    // before drawing.
    EXPECT_EQ(run.out,
              "7H 7C 7D 7S 2H\t1 2 3 4 5 D\n"
              "2H 5C 7D 9S TH\tD\n"
              "KC 9D TH* QS JC\t2 5 4 1 D\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

TEST(Advisor, RuleFieldNamesTheRuleOfTheFirstRun) {
    // The last hand has no newline after it and must still be answered.
    EXPECT_EQ(Advise("TD JD KD 4D 6C\n2H 5C 7D 9S TH", {.showRule = true}).out,
              "TD JD KD 4D 6C\t1 2 3 D\t9\n"
              "2H 5C 7D 9S TH\tD\t15\n");
}

TEST(Advisor, BadLinesAreReportedAndTheRestStillAnswered) {
    const Answer run = Advise(
        "7H 7C 7D 7S\n"
        "JC JD 2H 5S 9C\n"
        "# a comment counts as a line\n"
        "7H 7C 7D 7S ZZ\n"
        "7H 7C 7D 7S 7h\n"
        "7H 7C 7D 7S 2H\n");
    EXPECT_EQ(run.out, "JC JD 2H 5S 9C\t1 2 3 D\n7H 7C 7D 7S 2H\t1 2 3 4 5 D\n");
    EXPECT_EQ(run.err,
              "line 1: expected 5 cards, found 4\n"
              "line 4: unknown rank in 'ZZ'\n"
              "line 5: 7H appears twice\n");
    EXPECT_EQ(run.status, 2);
}

// The rules keep the high cards of a lone deuce and break a made wild royal; the best
// return does neither. The values column shows what that costs, per coin.
TEST(Advisor, BestReturnAndTheValuesOfBothHolds) {
    const std::string hands =
        "KC 9D JD 5S 2H\n"
        "2C 2D TH JH QH\n"
        "JC* JD 2H 5S 9C\n"
        "KC ?D JD 5S 2H\n";
    // The first value is that of the advised hold and the second that of the best one: the first
    // hand gives 0.6910 against 1.0329. A hand with an unknown card has no values, yet the rules
    // still answer it; asking for the best return gives "-" instead.
    EXPECT_EQ(Advise(hands, {.showValues = true}).out,
              "KC 9D JD 5S 2H\t1 3 5 D\t0.6910 1.0329\n"
              "2C 2D TH JH QH\t3 4 5 D\t1.1378 25.0000\n"
              "JC* JD 2H 5S 9C\t2 3 D\t2.0176 2.0176\n"
              "KC ?D JD 5S 2H\t1 3 5 D\t- -\n");
    EXPECT_EQ(Advise(hands, {.showValues = true, .bestReturn = true}).out,
              "KC 9D JD 5S 2H\t5 D\t1.0329 1.0329\n"
              "2C 2D TH JH QH\t1 2 3 4 5 D\t25.0000 25.0000\n"
              "JC* JD 2H 5S 9C\t2 3 D\t2.0176 2.0176\n"
              "KC ?D JD 5S 2H\t-\t- -\n");
}

TEST(Advisor, EveryHoldBestFirst) {
    std::istringstream in("KC 9D JD 5S 2H\n7C 7D\n");
    std::ostringstream out;
    std::ostringstream err;
    const auto values = game::HoldValues::Build(game::kFullPay);
    // The status is 2 because of the second line, though the first hand is listed in full.
    EXPECT_EQ(RunHoldValues(in, out, err, *values), 2);
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("KC 9D JD 5S 2H\n\t5\t1.0329\n\t2 3 5\t0.9991\n", 0), 0u) << text;
    // One line for the hand and one for each of the 2^5 = 32 ways to hold five cards.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 32);
    EXPECT_NE(text.find("\t-\t"), std::string::npos) << "drawing five is a hold too";
    EXPECT_EQ(err.str(), "line 2: expected 5 cards, found 2\n");
}

TEST(Advisor, AHugeBadLineIsQuotedShort) {
    const Answer run =
        Advise("7H 7C 7D 7S \x1b" + std::string(5 << 20, 'Z') + "\n7H 7C 7D 7S 2H\n");
    // The quote stops after 40 bytes of the word: the escape byte, written out as visible text,
    // and 39 of the Zs.
    EXPECT_EQ(run.err, "line 1: unknown rank in '\\x1b" + std::string(39, 'Z') + "'...\n");
    EXPECT_EQ(run.out, "7H 7C 7D 7S 2H\t1 2 3 4 5 D\n");
    EXPECT_EQ(run.status, 2);
}

TEST(Advisor, LongInputStreamsThrough) {
    std::string input;
    for (int i = 0; i < 20000; ++i) {
        input += "JC JD 2H 5S 9C\n";
    }
    const Answer run = Advise(input);
    EXPECT_EQ(run.status, 0);
    // Each answer is 23 bytes long, so 460000 are expected; a lost or doubled line changes the
    // total.
    EXPECT_EQ(run.out.size(), 20000 * std::string("JC JD 2H 5S 9C\t1 2 3 D\n").size());
}

}  // namespace
}  // namespace ventrolo::advise
