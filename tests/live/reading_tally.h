#pragma once

// Readings of the game compared with the table's truth: how many cards, ranks, suits, held
// marks, bets and token balances were read, and each one that was read wrong.

#include <set>
#include <string>
#include <vector>

#include "demo/table_truth.h"
#include "snapshot/reading.h"

namespace ventrolo::live {

using demo::ParseTableTruth;
using demo::TableTruth;

// What the reader made of the screen at one moment.
struct Reading {
    int phase = 0;  // the reader's screen phase
    snapshot::StateString state;
    std::vector<std::string> cards;  // as "TH", "JC*", "??"
    int bet = 0;
    int tokens = 0;
};

// The state string of the game's buttons in a table phase: DEAL, BET MAX and BET ONE while
// betting, DRAW after the deal.
snapshot::StateString ButtonsOf(const std::string& tablePhase);

class ReadingTally {
  public:
    // Compares a reading of the card phase; `scene` names it in the faults.
    void Check(const std::string& scene, const Reading& read, const TableTruth& truth);

    int Readings() const { return readings_; }
    int Cards() const { return cards_; }
    int Misreads() const { return static_cast<int>(faults_.size()); }
    const std::vector<std::string>& Faults() const { return faults_; }
    // Face-up cards read right at each position, held and not: "TH@2*".
    const std::set<std::string>& CardsSeenRight() const { return seenRight_; }
    std::string Summary() const;

  private:
    void Fault(const std::string& scene, const std::string& what, const std::string& expected,
               const std::string& read);

    int readings_ = 0;
    int cards_ = 0;
    int rankFaults_ = 0;
    int suitFaults_ = 0;
    int heldFaults_ = 0;
    int betFaults_ = 0;
    int tokenFaults_ = 0;
    int buttonFaults_ = 0;
    std::vector<std::string> faults_;
    std::set<std::string> seenRight_;
};

}  // namespace ventrolo::live
