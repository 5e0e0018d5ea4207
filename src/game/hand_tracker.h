#pragma once

// Follows the hands on the screen from reading to reading and tells of each one completed:
// the five dealt, seen while the draw button is lit, and the five drawn, seen when the
// betting screen returns. What was kept follows from the two (kept_cards.h). A hand drawn
// without its deal seen, or dealt without its draw seen, is told as unknown.

#include <optional>
#include <utility>

#include "game/hand_record.h"
#include "game/strategy.h"
#include "game/ui_ports.h"
#include "snapshot/reading.h"

namespace ventrolo::game {

// What hands are judged by: the game's pay table, its hold values at the maximum bet and
// below it (a smaller natural royal), and whether the assistant advises the best holds
// (else the fifteen rules).
struct Judging {
    PayTable table = kFullPay;
    SharedHoldValues atMaxBet;
    SharedHoldValues belowMaxBet;
    bool adviseBest = false;
};

class HandTracker {
  public:
    explicit HandTracker(HandRecordPort& port) : port_(port) {}

    void SetJudging(Judging judging) { judging_ = std::move(judging); }
    const Judging& CurrentJudging() const { return judging_; }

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

    // A hand seen whole, judged; unknown when its values are not built yet, or when the
    // balance tells another win than its cards (a misread card would fake a hold).
    void Judge(HandRecord& record) const;

    HandRecordPort& port_;
    Judging judging_;
    std::optional<Deal> deal_;
    // The last final hand seen on the betting screen.
    std::optional<DealtHand> lastDrawn_;
};

}  // namespace ventrolo::game
