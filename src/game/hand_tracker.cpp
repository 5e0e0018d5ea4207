#include "game/hand_tracker.h"

#include <utility>

#include "game/coach.h"
#include "game/kept_cards.h"

namespace ventrolo::game {

namespace {

// Automatic play outranks a hint, and a hint the user's own clicks, for the hand as a whole.
Player Busier(Player a, Player b) {
    auto rank = [](Player p) { return p == Player::Auto ? 2 : p == Player::Hint ? 1 : 0; };
    return rank(a) >= rank(b) ? a : b;
}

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

void HandTracker::SetJudging(SharedHoldValues values, bool adviseBest) {
    values_ = std::move(values);
    adviseBest_ = adviseBest;
}

void HandTracker::Observe(const snapshot::Reading& reading, Player player) {
    const bool betting = snapshot::SlotSeen(reading.state, snapshot::kSlotBetStep);
    const bool dealt = !betting && snapshot::SlotSeen(reading.state, snapshot::kSlotDraw);
    const std::optional<DealtHand> cards = CardsOf(reading);
    if (!cards) {
        return;  // mid-animation, covered or misread: the next look tells
    }
    if (dealt) {
        if (deal_ && deal_->cards == *cards) {
            deal_->player = Busier(deal_->player, player);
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
    const std::shared_ptr<const HoldValues> values =
        values_.valid() ? values_.get() : std::shared_ptr<const HoldValues>();
    if (values) {
        record.table = values->Table();
        JudgeHold(*values, record);
    }
    if (record.Known()) {
        record.advised = adviseBest_ ? record.best : FifteenRulesHold(*record.dealt);
    }
    port_.HandPlayed(record);
}

}  // namespace ventrolo::game
