#pragma once

// The practice table's true state, as it writes it into its window title with truth=1:
// "Deuces Wild - Tilko Games | phase=bet bet=1 tokens=1000 hand=- played=0 ...".

#include <optional>
#include <string>

namespace ventrolo::demo {

struct TableTruth {
    std::string phase;  // splash, bet, draw, result, overlay
    int bet = 0;
    int tokens = 0;
    std::string hand;  // "TH,JC*,2D,9S,AH", or "-" before the first deal
    int played = 0;
    int clicks = 0;
    int misses = 0;
    std::string last;   // what the last click hit: "card-2", "deal-draw", "continue", ...
    int viewWidth = 0;  // the browser's viewport, in page pixels
    int viewHeight = 0;
};

// Empty when the title carries no truth.
std::optional<TableTruth> ParseTableTruth(const std::string& title);

}  // namespace ventrolo::demo
