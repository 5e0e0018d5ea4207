#pragma once

// The hold advisor behind ventrolo-advise: a hand per line in, the click walk out; and the
// exact values behind the advice.

#include <iosfwd>
#include <string>

#include "game/card_text.h"
#include "game/hold_values.h"
#include "game/strategy.h"

namespace ventrolo::advise {

struct AdvisorOptions {
    bool showRule = false;    // add the number of the rule that decided the first click
    bool showValues = false;  // add the expected pay per coin of the advised and the best hold
    bool bestReturn = false;  // advise the best return instead of the fifteen rules
    game::PayTable payTable = game::kFullPay;
};

// What the advice draws on; the values only where the options need them.
struct Advisor {
    AdvisorOptions options;
    std::shared_ptr<const game::HoldValues> values;
    game::Strategy strategy;
};
Advisor MakeAdvisor(const AdvisorOptions& options);

// Appends the walk: positions 1-5 in click order, then "D" for the draw button, or "-" when
// the strategy gives no advice; then the fields asked for, each after a tab.
void AppendAdvice(std::string& out, const game::HandCards& hand, const Advisor& advisor);

// Answers every hand of `in`; a bad line is reported on `err` and skipped. Returns the
// exit status: 0, or 2 when any line was not a hand.
int RunAdvisor(std::istream& in, std::ostream& out, std::ostream& err, const Advisor& advisor);

// Every hold of every hand of `in`, best first: the positions kept ("-" for none) and the
// expected pay per coin. Bad lines as RunAdvisor.
int RunHoldValues(std::istream& in, std::ostream& out, std::ostream& err,
                  const game::HoldValues& values);

// The exact long-run return of the advisor's strategy over every deal, as one line.
std::string ReturnLine(const Advisor& advisor);

}  // namespace ventrolo::advise
