#pragma once

// Hands played, best win and token change since start-up. A hand counts each time the
// betting buttons light up again after they were seen dark with the game in front; its
// token change is the counter's difference between two such moments. A balance no game
// could have led to counts only once the next hand follows from it.

#include <cstdint>
#include <optional>

#include "game/ui_ports.h"
#include "reader/game_reader.h"
#include "snapshot/reading.h"

namespace ventrolo::game {

class Statistics {
  public:
    void UpdateStatistics(const snapshot::Reading& reading, reader::GameReader& reader,
                          MainWindowPort& window);
    // The game was lost: the next reading sets the token baseline afresh.
    void GameLost() { rereadTokens_ = true; }

    int32_t Games() const { return games_; }
    int32_t Best() const { return best_; }
    int32_t TokenTotal() const { return tokenTotal_; }

  private:
    // A hand's token change, from the balance read at its end.
    int32_t CountTokens(int32_t tokens);

    int32_t games_ = 0;
    int32_t best_ = 0;
    int32_t tokenTotal_ = 0;
    int32_t tokenBaseline_ = 0;  // 0: not read yet
    int32_t handsSinceBaseline_ = 0;
    // A balance too far from the baseline to believe yet.
    std::optional<int32_t> doubtedTokens_;
    bool armed_ = true;
    bool firstPending_ = true;
    bool rereadTokens_ = false;
};

}  // namespace ventrolo::game
