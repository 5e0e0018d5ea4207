/*
 * Turns the part of a window title after the first " | " into a TableTruth, splitting it on
 * whitespace and matching each key=value field to a member. The result is all or nothing: the
 * struct is returned only when nine recognised fields were counted.
 */
#include "demo/table_truth.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace ventrolo::demo {

std::optional<TableTruth> ParseTableTruth(const std::string& title) {
    const size_t bar = title.find(" | ");
    if (bar == std::string::npos) {
        return std::nullopt;
    }
    TableTruth t;
    int found = 0;
    std::istringstream fields(title.substr(bar + 3));
    for (std::string field; fields >> field;) {
        const size_t eq = field.find('=');
        if (eq == std::string::npos) {
            continue;
        }
        const std::string key = field.substr(0, eq);
        const std::string value = field.substr(eq + 1);
        // Worked out for each field but used only by the numeric keys; a text value such as "draw"
        // just gives 0 here.
        const int number = std::atoi(value.c_str());
        if (key == "phase") {
            t.phase = value;
        } else if (key == "bet") {
            t.bet = number;
        } else if (key == "tokens") {
            t.tokens = number;
        } else if (key == "hand") {
            t.hand = value;
        } else if (key == "played") {
            t.played = number;
        } else if (key == "clicks") {
            t.clicks = number;
        } else if (key == "misses") {
            t.misses = number;
        } else if (key == "last") {
            t.last = value;
        } else if (key == "view") {
            // "1280x720" fills both sizes and counts as one field; a value without two numbers is
            // passed over uncounted.
            if (std::sscanf(value.c_str(), "%dx%d", &t.viewWidth, &t.viewHeight) != 2) {
                continue;
            }
        } else {
            continue;
        }
        ++found;
    }
    return found == 9 ? std::optional<TableTruth>(t) : std::nullopt;
}

}  // namespace ventrolo::demo
