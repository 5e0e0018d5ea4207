/*
 * Compares each reading of the game with the table's own truth and keeps running counts of what
 * was misread. Check turns the truth into the reader's notation, through ButtonsOf for the buttons
 * and ExpectedCards for the hand, and then compares field by field. Each mismatch becomes one line
 * of text in the fault list, and Summary prints the counters. All counts add up over the life of
 * the tally, as nothing resets them.
 */
#include "reading_tally.h"

#include <sstream>

#include "reader/game_screen.h"

namespace ventrolo::live {

namespace {

constexpr int kCards = 5;

// The table's hand as the reader writes cards; face down before the first deal.
std::vector<std::string> ExpectedCards(const std::string& hand) {
    if (hand == "-") {
        return std::vector<std::string>(kCards, "??");
    }
    std::vector<std::string> cards;
    // Held marks stay on the cards: "TH,JC*" gives "TH" and "JC*". An empty hand gives no cards,
    // which Check reports as a card count fault.
    std::istringstream in(hand);
    for (std::string card; std::getline(in, card, ',');) {
        cards.push_back(card);
    }
    return cards;
}

bool Held(const std::string& card) {
    return card.size() == 3 && card[2] == '*';
}

}  // namespace

snapshot::StateString ButtonsOf(const std::string& tablePhase) {
    // A phase other than "bet" or "draw" leaves every slot not seen.
    snapshot::StateString state(snapshot::kSlotCount, snapshot::kNotSeen);
    if (tablePhase == "bet") {
        for (int slot : {snapshot::kSlotDeal, snapshot::kSlotBetMax, snapshot::kSlotBetStep}) {
            state[slot] = snapshot::kSeen;
        }
    } else if (tablePhase == "draw") {
        state[snapshot::kSlotDraw] = snapshot::kSeen;
    }
    return state;
}

void ReadingTally::Fault(const std::string& scene, const std::string& what,
                         const std::string& expected, const std::string& read) {
    faults_.push_back(scene + ": " + what + " expected " + expected + ", read " + read);
}

void ReadingTally::Check(const std::string& scene, const Reading& read, const TableTruth& truth) {
    ++readings_;
    // Outside the card phase the other fields are not compared, so such a reading adds one fault
    // and no cards.
    if (read.phase != reader::kPhaseCards) {
        Fault(scene, "screen phase", std::to_string(reader::kPhaseCards),
              std::to_string(read.phase));
        return;
    }
    if (read.state != ButtonsOf(truth.phase)) {
        ++buttonFaults_;
        Fault(scene, "state", ButtonsOf(truth.phase), read.state);
    }
    if (read.bet != truth.bet) {
        ++betFaults_;
        Fault(scene, "bet", std::to_string(truth.bet), std::to_string(read.bet));
    }
    if (read.tokens != truth.tokens) {
        ++tokenFaults_;
        Fault(scene, "tokens", std::to_string(truth.tokens), std::to_string(read.tokens));
    }
    const std::vector<std::string> expected = ExpectedCards(truth.hand);
    // The loop below indexes both lists up to kCards, so a list of another length ends the check
    // here.
    if (expected.size() != kCards || read.cards.size() != kCards) {
        Fault(scene, "card count", std::to_string(expected.size()),
              std::to_string(read.cards.size()));
        return;
    }
    for (int k = 0; k < kCards; ++k) {
        ++cards_;
        const std::string& want = expected[k];
        const std::string& got = read.cards[k];
        const bool rankRight = got[0] == want[0];
        const bool suitRight = got[1] == want[1];
        const bool heldRight = Held(got) == Held(want);
        // One card can raise several counters but adds a single fault: "JC*" read as "QC" counts a
        // wrong rank and a wrong held mark.
        rankFaults_ += rankRight ? 0 : 1;
        suitFaults_ += suitRight ? 0 : 1;
        heldFaults_ += heldRight ? 0 : 1;
        if (rankRight && suitRight && heldRight) {
            if (want != "??") {
                // "JC*" at position 1 is kept as "JC@1*"; repeats collapse in the set.
                seenRight_.insert(want.substr(0, 2) + "@" + std::to_string(k) +
                                  (Held(want) ? "*" : ""));
            }
        } else {
            Fault(scene, "card " + std::to_string(k), want, got);
        }
    }
}

std::string ReadingTally::Summary() const {
    std::ostringstream out;
    // Screen phase and card count faults have no counter here; they show only in the fault list.
    out << readings_ << " readings, " << cards_ << " cards (" << seenRight_.size()
        << " distinct card, position and held combinations read right); misread: " << rankFaults_
        << " ranks, " << suitFaults_ << " suits, " << heldFaults_ << " held marks, " << betFaults_
        << " bets, " << tokenFaults_ << " token balances, " << buttonFaults_ << " button states";
    return out.str();
}

}  // namespace ventrolo::live
