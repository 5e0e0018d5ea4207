#include "game/coach_tally.h"

#include <cstdio>

namespace ventrolo::game {

void CoachTally::Add(const HandRecord& record) {
    ++hands_;
    if (record.win && record.bet > 0) {
        paidBets_ += record.bet;
        wins_ += *record.win;
    }
    if (!record.Known()) {
        return;
    }
    ++knownHands_;
    knownBets_ += record.bet;
    expectedPay_ += record.bet * record.bestPerCoin;
    if (record.Mistake()) {
        ++mistakes_;
        cost_ += record.Cost();
    }
}

std::optional<double> CoachTally::Return() const {
    if (paidBets_ == 0) {
        return std::nullopt;
    }
    return static_cast<double>(wins_) / static_cast<double>(paidBets_);
}

std::optional<double> CoachTally::ExpectedReturn() const {
    if (knownBets_ == 0) {
        return std::nullopt;
    }
    return expectedPay_ / static_cast<double>(knownBets_);
}

std::string MistakesText(const CoachTally& tally) {
    char text[64];
    std::snprintf(text, sizeof text, "Mistakes: %d, cost %.2f", tally.Mistakes(), tally.Cost());
    return text;
}

std::string ReturnText(const CoachTally& tally) {
    auto percent = [](std::optional<double> value) {
        if (!value) {
            return std::string("-");
        }
        char text[32];
        std::snprintf(text, sizeof text, "%.1f %%", *value * 100.0);
        return std::string(text);
    };
    return "Return " + percent(tally.Return()) + ", as dealt " + percent(tally.ExpectedReturn());
}

}  // namespace ventrolo::game
