#pragma once

// Follows the hands on the screen from reading to reading and tells of each one completed:
// the five dealt, seen while the draw button is lit, and the five drawn, seen when the
// betting screen returns. What was kept follows from the two (kept_cards.h). A hand drawn
// without its deal seen, or dealt without its draw seen, is told as unknown.

#include <optional>

#include "game/hand_record.h"
#include "game/strategy.h"
#include "game/ui_ports.h"
#include "snapshot/reading.h"

namespace ventrolo::game {

class HandTracker {
  public:
    explicit HandTracker(HandRecordPort& port) : port_(port) {}

    // The table hands are judged on, and whether the assistant advises its best holds
    // (else the fifteen rules).
    void SetJudging(SharedHoldValues values, bool adviseBest);

    // `player` is who would choose a hold at this reading.
    void Observe(const snapshot::Reading& reading, Player player);

  private:
    struct Deal {
        DealtHand cards{};
        int32_t bet = 0;
        std::optional<int32_t> tokens;
        Player player = Player::ByHand;
    };

    void Finish(const std::optional<Deal>& deal, const std::optional<DealtHand>& drawn,
                std::optional<int32_t> tokens);

    HandRecordPort& port_;
    SharedHoldValues values_;
    bool adviseBest_ = false;
    std::optional<Deal> deal_;
    // The last final hand seen on the betting screen.
    std::optional<DealtHand> lastDrawn_;
};

}  // namespace ventrolo::game
