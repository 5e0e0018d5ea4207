#include "game/coach.h"

#include <cstdio>

#include "game/card_text.h"

namespace ventrolo::game {

void JudgeHold(const HoldValues& values, HandRecord& record) {
    if (!record.Known()) {
        return;
    }
    const HoldValue kept = values.Value(*record.dealt, *record.kept);
    record.best = values.Best(*record.dealt);
    const HoldValue best = values.Value(*record.dealt, record.best);
    record.bestPerCoin = best.PerCoin();
    record.keptPerCoin = CompareValues(kept, best) < 0 ? kept.PerCoin() : record.bestPerCoin;
}

std::string VerdictText(const HandRecord& record) {
    if (!record.Known()) {
        return "Hand not seen whole";
    }
    if (!record.Mistake()) {
        return "Best hold";
    }
    const std::string best = "best was " + HoldText(*record.dealt, record.best);
    if (record.bet <= 0) {
        return "Not the best hold: " + best;  // the bet was not read
    }
    char cost[32];
    std::snprintf(cost, sizeof cost, record.Cost() < 0.005 ? "under 0.01" : "%.2f", record.Cost());
    return std::string("Cost ") + cost + " coins: " + best;
}

}  // namespace ventrolo::game
