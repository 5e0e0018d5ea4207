#pragma once

// The practice table's true state, as its window title carries it with truth=1:
// "Deuces Wild - Tilko Games | phase=bet bet=1 tokens=1000 hand=- played=0 ...".

#include <optional>
#include <string>

namespace ventrolo::demo {

struct TableTruth {
    std::string phase;
    int tokens = 0;
    int played = 0;
    int misses = 0;
};

std::optional<TableTruth> ParseTableTruth(const std::string& title);

}  // namespace ventrolo::demo
