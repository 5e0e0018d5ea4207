#pragma once

// One completed hand as the assistant saw it: what was dealt, what was kept and what that
// hold was worth beside the best one. Unknown parts stay empty rather than guessed.

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/deck_card.h"
#include "game/pay_table.h"

namespace ventrolo::game {

// Who chose the hold: the user's own clicks, a Play Hint, or automatic play; the later
// ones outrank the earlier for a hand both had a part in.
enum class Player : uint8_t { ByHand, Hint, Auto };

// "auto", "hint", "hand".
std::string_view PlayerName(Player player);
std::optional<Player> PlayerFromName(std::string_view name);

struct HandRecord {
    Player player = Player::ByHand;
    PayTable table = kFullPay;
    int32_t bet = 0;
    // Both known, or both empty: a hand not seen dealt, or whose cards could not be read.
    std::optional<DealtHand> dealt;
    std::optional<HoldMask> kept;
    // Filled when `dealt` is: the hold the assistant's strategy advises, the best hold, and
    // the pays per coin bet of the kept and the best hold.
    HoldMask advised = 0;
    HoldMask best = 0;
    double keptPerCoin = 0;
    double bestPerCoin = 0;
    // The final hand; empty when its cards were not read.
    std::optional<DealtHand> drawn;
    // Tokens the hand paid (the bet not taken off), as the balance read showed it.
    std::optional<int32_t> win;
    // The balance read after the draw; empty when not read.
    std::optional<int32_t> tokens;

    bool Known() const { return dealt.has_value() && kept.has_value(); }
    // A hold worth less than the best; the coach makes the two values equal when the holds
    // tie exactly.
    bool Mistake() const { return Known() && keptPerCoin < bestPerCoin; }
    // Coins lost against the best hold at this bet; 0 for the best hold or an unknown hand.
    double Cost() const { return Mistake() ? bet * (bestPerCoin - keptPerCoin) : 0.0; }
};

}  // namespace ventrolo::game
