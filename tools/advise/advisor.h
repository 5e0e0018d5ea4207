#pragma once

// The hold advisor behind ventrolo-advise: a hand per line in, the click walk out.

#include <iosfwd>
#include <string>

#include "game/card_text.h"

namespace ventrolo::advise {

struct AdvisorOptions {
    bool showRule = false;  // add the number of the rule that decided the first click
};

// Appends the walk: positions 1-5 in click order, then "D" for the draw button, and the
// first run's rule after a tab when asked for.
void AppendAdvice(std::string& out, const game::HandCards& hand, AdvisorOptions options);

// Answers every hand of `in`; a bad line is reported on `err` and skipped. Returns the
// exit status: 0, or 2 when any line was not a hand.
int RunAdvisor(std::istream& in, std::ostream& out, std::ostream& err, AdvisorOptions options);

}  // namespace ventrolo::advise
