#pragma once

// Hands played, best win and token change since start-up. A hand counts each time the
// betting buttons light up again after they were seen dark with the game in front; its
// token change is the counter's difference between two such moments.

#include <cstdint>

#include "game/snapshot.h"
#include "game/ui_ports.h"
#include "reader/game_reader.h"

namespace ventrolo::game {

struct StatisticsValues {
    int32_t games = 0;
    int32_t best = 0;
    int32_t tokenTotal = 0;
    int32_t tokenBaseline = 0;  // 0: not read yet
    bool armed = true;
    bool firstPending = true;
    // The game was lost: read the baseline afresh.
    bool rereadTokens = false;
};

StatisticsValues& Statistics();
void ResetStatistics();

void UpdateStatistics(const snapshot::StateString& state, reader::GameReader& reader,
                      MainWindowPort& window);

}  // namespace ventrolo::game
