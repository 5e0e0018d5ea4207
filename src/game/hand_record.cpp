#include "game/hand_record.h"

#include <array>
#include <utility>

namespace ventrolo::game {

namespace {

constexpr std::array<std::pair<Player, std::string_view>, 3> kPlayerNames{{
    {Player::Auto, "auto"},
    {Player::Hint, "hint"},
    {Player::ByHand, "hand"},
}};

}  // namespace

std::string_view PlayerName(Player player) {
    for (const auto& [p, name] : kPlayerNames) {
        if (p == player) {
            return name;
        }
    }
    return "hand";
}

std::optional<Player> PlayerFromName(std::string_view name) {
    for (const auto& [p, text] : kPlayerNames) {
        if (text == name) {
            return p;
        }
    }
    return std::nullopt;
}

}  // namespace ventrolo::game
