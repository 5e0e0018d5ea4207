#include "history/hand_line.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/card_text.h"
#include "game/deuces_wild.h"

namespace ventrolo::history {

namespace {

using Json = nlohmann::ordered_json;

std::string HandText(const game::DealtHand& hand) {
    std::string text;
    for (size_t k = 0; k < hand.size(); ++k) {
        if (k > 0) {
            text += ' ';
        }
        snapshot::card c;
        c.rank = game::RankOf(hand[k]);
        c.suit = game::SuitOf(hand[k]);
        game::AppendCard(text, c);
    }
    return text;
}

std::string MaskText(game::HoldMask mask) {
    std::string text(5, '0');
    for (int k = 0; k < 5; ++k) {
        if (mask & (1u << k)) {
            text[static_cast<size_t>(k)] = '1';
        }
    }
    return text;
}

// Reading fails by throwing this; ParseHandLine turns it into the error text.
struct Refusal {
    std::string why;
};

const Json& Field(const Json& object, const char* name) {
    const auto at = object.find(name);
    if (at == object.end()) {
        throw Refusal{std::string("no \"") + name + "\""};
    }
    return *at;
}

[[noreturn]] void Refuse(const char* name, const std::string& why) {
    throw Refusal{std::string("\"") + name + "\" " + why};
}

int32_t Integer(const Json& object, const char* name, int64_t low, int64_t high) {
    const Json& value = Field(object, name);
    if (!value.is_number_integer()) {
        Refuse(name, "is not a whole number");
    }
    // Unsigned numbers above int64 come as number_unsigned; they are out of range anyway.
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(high)) {
        Refuse(name, "is out of range");
    }
    const auto n = value.get<int64_t>();
    if (n < low || n > high) {
        Refuse(name, "is out of range");
    }
    return static_cast<int32_t>(n);
}

std::optional<int32_t> OptionalInteger(const Json& object, const char* name) {
    if (Field(object, name).is_null()) {
        return std::nullopt;
    }
    return Integer(object, name, std::numeric_limits<int32_t>::min(),
                   std::numeric_limits<int32_t>::max());
}

const std::string* OptionalText(const Json& object, const char* name) {
    const Json& value = Field(object, name);
    if (value.is_null()) {
        return nullptr;
    }
    if (!value.is_string()) {
        Refuse(name, "is not text");
    }
    return value.get_ptr<const std::string*>();
}

std::optional<game::DealtHand> OptionalHand(const Json& object, const char* name) {
    const std::string* text = OptionalText(object, name);
    if (text == nullptr) {
        return std::nullopt;
    }
    game::HandCards cards;
    std::string error;
    if (!game::ParseHand(*text, cards, error)) {
        Refuse(name, error);
    }
    game::DealtHand hand{};
    for (size_t k = 0; k < hand.size(); ++k) {
        if (cards[k].held) {
            Refuse(name, "marks a card held");
        }
        hand[k] = game::ToCardIndex(cards[k].rank, cards[k].suit);
    }
    if (!game::IsValidDealtHand(hand)) {
        Refuse(name, "is not five cards of the deck");
    }
    return hand;
}

std::optional<game::HoldMask> OptionalMask(const Json& object, const char* name) {
    const std::string* text = OptionalText(object, name);
    if (text == nullptr) {
        return std::nullopt;
    }
    if (text->size() != 5 || text->find_first_not_of("01") != std::string::npos) {
        Refuse(name, "is not five of 0 and 1, such as \"11010\"");
    }
    game::HoldMask mask = 0;
    for (int k = 0; k < 5; ++k) {
        if ((*text)[static_cast<size_t>(k)] == '1') {
            mask = static_cast<game::HoldMask>(mask | 1u << k);
        }
    }
    return mask;
}

std::optional<double> OptionalPay(const Json& object, const char* name) {
    const Json& value = Field(object, name);
    if (value.is_null()) {
        return std::nullopt;
    }
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0) {
        Refuse(name, "is not a pay");
    }
    return value.get<double>();
}

// Whether the parser stopped at the end of the line: the JSON was fine so far but
// unfinished, as a write cut short leaves it.
bool EndsEarly(const nlohmann::json::parse_error& e, std::string_view line) {
    return line.empty() || e.byte > line.size();
}

}  // namespace

std::string HandLine(const game::HandRecord& r, std::string_view time) {
    Json line;
    line["time"] = time;
    line["player"] = game::PlayerName(r.player);
    line["pays"] = r.table.pays;
    line["bet"] = r.bet;
    // A deal that could not be written so that it reads back is written as unknown rather
    // than left as a line no reader takes.
    const bool known = r.Known() && game::IsValidDealtHand(*r.dealt) &&
                       std::isfinite(r.keptPerCoin) && std::isfinite(r.bestPerCoin) &&
                       r.keptPerCoin >= 0 && r.bestPerCoin >= 0;
    line["dealt"] = known ? Json(HandText(*r.dealt)) : Json();
    line["kept"] = known ? Json(MaskText(*r.kept)) : Json();
    line["best"] = known ? Json(MaskText(r.best)) : Json();
    // nlohmann writes the shortest text that reads back as the same double.
    line["keptPay"] = known ? Json(r.keptPerCoin) : Json();
    line["bestPay"] = known ? Json(r.bestPerCoin) : Json();
    const bool drawn = r.drawn && game::IsValidDealtHand(*r.drawn);
    line["drawn"] = drawn ? Json(HandText(*r.drawn)) : Json();
    line["result"] = drawn ? Json(game::CategoryName(game::EvaluateDeucesWild(*r.drawn))) : Json();
    line["win"] = r.win ? Json(*r.win) : Json();
    line["tokens"] = r.tokens ? Json(*r.tokens) : Json();
    // Compact, and every control character escaped: never a newline inside the line.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

LineFault ParseHandLine(std::string_view line, HistoryEntry& entry, std::string& error) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);  // a file that went through a Windows editor
    }
    if (line.find('\0') != std::string_view::npos) {
        error = "NUL bytes, as a power cut during a write leaves";
        return LineFault::CutOff;
    }
    Json object;
    try {
        object = Json::parse(line);
    } catch (const nlohmann::json::parse_error& e) {
        const bool cut = EndsEarly(e, line);
        error = cut ? "the line ends before its JSON does" : "not JSON";
        if (!cut) {
            error += " (at byte " + std::to_string(e.byte) + ")";
        }
        return cut ? LineFault::CutOff : LineFault::Bad;
    }
    try {
        if (!object.is_object()) {
            throw Refusal{"not a JSON object"};
        }
        HistoryEntry read;
        const std::string* time = OptionalText(object, "time");
        if (time == nullptr) {
            throw Refusal{"\"time\" is null"};
        }
        read.time = *time;
        const std::string* player = OptionalText(object, "player");
        const auto named = player ? game::PlayerFromName(*player) : std::nullopt;
        if (!named) {
            throw Refusal{"\"player\" is not \"auto\", \"hint\" or \"hand\""};
        }
        game::HandRecord& r = read.record;
        r.player = *named;
        const Json& pays = Field(object, "pays");
        if (!pays.is_array() || pays.size() != r.table.pays.size()) {
            throw Refusal{"\"pays\" is not a list of ten pays"};
        }
        for (size_t row = 0; row < r.table.pays.size(); ++row) {
            const Json& pay = pays[row];
            if (!pay.is_number_integer() || pay.get<int64_t>() < 0 ||
                pay.get<int64_t>() > game::kMaxPay) {
                throw Refusal{"\"pays\" is not a list of ten pays"};
            }
            r.table.pays[row] = static_cast<int32_t>(pay.get<int64_t>());
        }
        r.bet = Integer(object, "bet", 0, std::numeric_limits<int32_t>::max());
        r.dealt = OptionalHand(object, "dealt");
        r.kept = OptionalMask(object, "kept");
        const auto best = OptionalMask(object, "best");
        const auto keptPay = OptionalPay(object, "keptPay");
        const auto bestPay = OptionalPay(object, "bestPay");
        if (r.dealt.has_value() != r.kept.has_value()) {
            throw Refusal{"\"dealt\" and \"kept\" are not both known or both null"};
        }
        if (r.dealt) {
            if (!best || !keptPay || !bestPay) {
                throw Refusal{"a known deal needs \"best\", \"keptPay\" and \"bestPay\""};
            }
            r.best = *best;
            r.keptPerCoin = *keptPay;
            r.bestPerCoin = *bestPay;
        }
        r.drawn = OptionalHand(object, "drawn");
        const std::string* result = OptionalText(object, "result");
        if ((result != nullptr) != r.drawn.has_value()) {
            throw Refusal{"\"result\" and \"drawn\" are not both known or both null"};
        }
        r.win = OptionalInteger(object, "win");
        r.tokens = OptionalInteger(object, "tokens");
        entry = std::move(read);
    } catch (const Refusal& refusal) {
        error = refusal.why;
        return LineFault::Bad;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return LineFault::Bad;
    }
    return LineFault::None;
}

}  // namespace ventrolo::history
