#include "game/hand_tracker.h"

#include <chrono>
#include <future>

#include "game/coach.h"
#include "game/deuces_wild.h"
#include "game/kept_cards.h"

namespace ventrolo::game {

namespace {

std::optional<DealtHand> CardsOf(const snapshot::Reading& reading) {
    if (reading.cards.size() != 5) {
        return std::nullopt;
    }
    const auto hand = IndexHand(reading.cards);
    return hand ? std::optional(hand->cards) : std::nullopt;
}

// The balance reads 0 when it was not read.
std::optional<int32_t> TokensOf(const snapshot::Reading& reading) {
    return reading.tokens > 0 ? std::optional(reading.tokens) : std::nullopt;
}

}  // namespace

void HandTracker::Observe(const snapshot::Reading& reading, Player player) {
    const bool betting = snapshot::SlotSeen(reading.state, snapshot::kSlotBetStep);
    const bool dealt = !betting && snapshot::SlotSeen(reading.state, snapshot::kSlotDraw);
    const std::optional<DealtHand> cards = CardsOf(reading);
    if (!cards) {
        return;  // mid-animation, covered or misread: the next look tells
    }
    if (dealt) {
        if (deal_ && deal_->cards == *cards) {
            // Automatic play outranks a hint, and a hint the user's own clicks.
            deal_->player = std::max(deal_->player, player);
            return;
        }
        if (deal_) {
            Finish(deal_, std::nullopt, std::nullopt);  // its draw went by unseen
        }
        deal_ = Deal{*cards, reading.BetDisplayValue, TokensOf(reading), player};
    } else if (betting) {
        if (deal_) {
            Finish(deal_, cards, TokensOf(reading));
            deal_.reset();
        } else if (lastDrawn_ && *lastDrawn_ != *cards) {
            Finish(std::nullopt, cards, TokensOf(reading));  // dealt and drawn between looks
        }
        lastDrawn_ = cards;
    }
}

void HandTracker::Finish(const std::optional<Deal>& deal, const std::optional<DealtHand>& drawn,
                         std::optional<int32_t> tokens) {
    HandRecord record;
    record.player = deal ? deal->player : Player::ByHand;
    record.drawn = drawn;
    record.tokens = tokens;
    if (deal) {
        record.bet = deal->bet;
        if (drawn) {
            record.kept = KeptCards(deal->cards, *drawn);
        }
        if (record.kept) {
            record.dealt = deal->cards;
        }
        if (deal->tokens && tokens && *tokens >= *deal->tokens) {
            record.win = *tokens - *deal->tokens;
        }
    }
    record.table = judging_.table;
    if (record.Known()) {
        Judge(record);
    }
    port_.HandPlayed(record);
}

void HandTracker::Judge(HandRecord& record) const {
    const SharedHoldValues& values =
        record.bet < kMaxBet ? judging_.belowMaxBet : judging_.atMaxBet;
    const bool ready =
        values.valid() && values.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    const bool paidAsDrawn =
        !record.win ||
        *record.win == Payout(record.table, EvaluateDeucesWild(*record.drawn), record.bet);
    if (!ready || !values.get() || !paidAsDrawn) {
        record.dealt.reset();
        record.kept.reset();
        if (!paidAsDrawn) {
            record.drawn.reset();
        }
        return;
    }
    JudgeHold(*values.get(), record);
    record.advised = judging_.adviseBest ? record.best : FifteenRulesHold(*record.dealt);
}

}  // namespace ventrolo::game
