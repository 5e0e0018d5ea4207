#include "advise/advisor.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ventrolo::advise {
namespace {

struct Answer {
    std::string out;
    std::string err;
    int status;
};

Answer Advise(const std::string& input, bool showRule = false) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunAdvisor(in, out, err, {showRule});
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
    EXPECT_EQ(run.out,
              "7H 7C 7D 7S 2H\t1 2 3 4 5 D\n"
              "2H 5C 7D 9S TH\tD\n"
              "KC 9D TH* QS JC\t2 5 4 1 D\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

TEST(Advisor, RuleFieldNamesTheRuleOfTheFirstRun) {
    EXPECT_EQ(Advise("TD JD KD 4D 6C\n2H 5C 7D 9S TH", true).out,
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

TEST(Advisor, LongInputStreamsThrough) {
    std::string input;
    for (int i = 0; i < 20000; ++i) {
        input += "JC JD 2H 5S 9C\n";
    }
    const Answer run = Advise(input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.size(), 20000 * std::string("JC JD 2H 5S 9C\t1 2 3 D\n").size());
}

}  // namespace
}  // namespace ventrolo::advise
