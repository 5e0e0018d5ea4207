#pragma once

// The coach's totals over many hands: the mistakes and what they cost, and the return the
// hands paid beside the return they were worth as dealt.

#include <cstdint>
#include <optional>
#include <string>

#include "game/hand_record.h"

namespace ventrolo::game {

class CoachTally {
  public:
    void Add(const HandRecord& record);

    int32_t Hands() const { return hands_; }
    int32_t KnownHands() const { return knownHands_; }
    int32_t Mistakes() const { return mistakes_; }
    // Coins lost against the best holds.
    double Cost() const { return cost_; }
    // Tokens won, and bet, over the hands whose win was read.
    int64_t Wins() const { return wins_; }
    int64_t PaidBets() const { return paidBets_; }
    // Tokens bet over the hands seen whole.
    int64_t KnownBets() const { return knownBets_; }
    // Tokens paid per token bet, over the hands whose win was read.
    std::optional<double> Return() const;
    // The best holds' expected pay per token bet, over the hands seen whole.
    std::optional<double> ExpectedReturn() const;

  private:
    int32_t hands_ = 0;
    int32_t knownHands_ = 0;
    int32_t mistakes_ = 0;
    double cost_ = 0;
    int64_t paidBets_ = 0;
    int64_t wins_ = 0;
    int64_t knownBets_ = 0;
    double expectedPay_ = 0;
};

// "Mistakes: 2, cost 0.84"
std::string MistakesText(const CoachTally& tally);
// "Return 97.1 %, as dealt 100.8 %"; a dash for what no hand told yet.
std::string ReturnText(const CoachTally& tally);

}  // namespace ventrolo::game
