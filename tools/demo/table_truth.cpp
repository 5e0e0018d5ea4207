#include "demo/table_truth.h"

#include <cstdlib>
#include <sstream>

namespace ventrolo::demo {

std::optional<TableTruth> ParseTableTruth(const std::string& title) {
    const size_t bar = title.find(" | ");
    if (bar == std::string::npos) {
        return std::nullopt;
    }
    TableTruth truth;
    int found = 0;
    std::istringstream fields(title.substr(bar + 3));
    for (std::string field; fields >> field;) {
        const size_t eq = field.find('=');
        if (eq == std::string::npos) {
            continue;
        }
        const std::string key = field.substr(0, eq);
        const std::string value = field.substr(eq + 1);
        if (key == "phase") {
            truth.phase = value, ++found;
        } else if (key == "tokens") {
            truth.tokens = std::atoi(value.c_str()), ++found;
        } else if (key == "played") {
            truth.played = std::atoi(value.c_str()), ++found;
        } else if (key == "misses") {
            truth.misses = std::atoi(value.c_str()), ++found;
        }
    }
    return found == 4 ? std::optional<TableTruth>(truth) : std::nullopt;
}

}  // namespace ventrolo::demo
