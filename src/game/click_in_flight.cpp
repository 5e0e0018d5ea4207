#include "game/click_in_flight.h"

#include "game/engine.h"

namespace ventrolo::game {

ClickInFlight::Seen ClickInFlight::Of(const snapshot::Reading& reading) {
    return {reading.state, reading.cards, reading.BetDisplayValue, reading.tokens};
}

void ClickInFlight::Sent(const snapshot::Reading& before, uint32_t now) {
    before_ = Of(before);
    sentAt_ = now;
}

ClickInFlight::Answer ClickInFlight::Judge(const snapshot::Reading& now, uint32_t tick) {
    if (!sentAt_) {
        return Answer::Answered;
    }
    const Seen seen = Of(now);
    const bool changed = snapshot::ShowsGame(now) &&
                         (seen.state != before_.state || CardsDiffer(seen.cards, before_.cards) ||
                          seen.bet != before_.bet || seen.tokens != before_.tokens);
    const uint32_t waited = tick - *sentAt_;
    if (changed || waited >= kClickForgottenMs) {
        sentAt_.reset();
        return Answer::Answered;
    }
    return waited >= kAnswerBoundMs ? Answer::NotAnswering : Answer::Waiting;
}

}  // namespace ventrolo::game
