/*
 * Writes a hand record as one line of JSON and reads such a line back into a HistoryEntry.
 * HandLine writes null for what is unknown. ParseHandLine parses the text, makes sure it is an
 * object and passes it to ReadRecord, which takes out the fields through Fields. Fields remembers
 * the first error, so ReadRecord can read several fields in a row and test once. The field names,
 * and the rules on which fields may be null together, must stay the same in HandLine and
 * ReadRecord.
 */
#include "history/hand_line.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/card_text.h"
#include "game/deuces_wild.h"

namespace ventrolo::history {

namespace {

using Json = nlohmann::ordered_json;

// Character k stands for bit k, so the text runs left to right as the cards do: mask 11, with bits
// 0, 1 and 3 set, gives "11010".
std::string MaskText(game::HoldMask mask) {
    std::string text(5, '0');
    for (int k = 0; k < 5; ++k) {
        if (mask & (1u << k)) {
            text[static_cast<size_t>(k)] = '1';
        }
    }
    return text;
}

// The fields of one line's object, read one at a time; the first field that is wrong
// says why, and every later read gives nothing.
class Fields {
  public:
    explicit Fields(const Json& object) : object_(object) {}

    const std::string& Error() const { return error_; }
    // Keeps the first reason, so a later complaint that follows from the same fault cannot replace
    // it. The result is false so that a caller can fail and return in one statement.
    bool Fail(std::string why) {
        if (error_.empty()) {
            error_ = std::move(why);
        }
        return false;
    }

    // The field, or null after a failure; a missing field fails.
    const Json* Field(const char* name) {
        if (!error_.empty()) {
            return nullptr;
        }
        const auto at = object_.find(name);
        if (at == object_.end()) {
            Fail(std::string("no \"") + name + "\"");
            return nullptr;
        }
        return &*at;
    }

    // Both bounds must lie within int32, since the accepted value is narrowed to it at the end.
    std::optional<int32_t> Integer(const char* name, int64_t low, int64_t high) {
        const Json* value = Field(name);
        if (!value) {
            return std::nullopt;
        }
        if (!value->is_number_integer()) {
            Refuse(name, "is not a whole number");
            return std::nullopt;
        }
        // Unsigned numbers above int64 are out of range anyway.
        const bool huge =
            value->is_number_unsigned() && value->get<uint64_t>() > static_cast<uint64_t>(high);
        // An unsigned value above int64 wraps here: 18446744073709551615 becomes -1, which a low
        // bound of -2147483648 would let through without the test for huge.
        const auto n = value->get<int64_t>();
        if (huge || n < low || n > high) {
            Refuse(name, "is out of range");
            return std::nullopt;
        }
        return static_cast<int32_t>(n);
    }

    // Null gives nothing, and is no failure.
    std::optional<int32_t> OptionalInteger(const char* name) {
        const Json* value = Field(name);
        // Null has to be caught before Integer, which would refuse it as not a whole number.
        if (!value || value->is_null()) {
            return std::nullopt;
        }
        return Integer(name, std::numeric_limits<int32_t>::min(),
                       std::numeric_limits<int32_t>::max());
    }

    // Gives nullptr both for null and for a failure; Error() tells the two apart.
    const std::string* OptionalText(const char* name) {
        const Json* value = Field(name);
        if (!value || value->is_null()) {
            return nullptr;
        }
        if (!value->is_string()) {
            Refuse(name, "is not text");
            return nullptr;
        }
        return value->get_ptr<const std::string*>();
    }

    std::optional<game::DealtHand> OptionalHand(const char* name) {
        const std::string* text = OptionalText(name);
        if (text == nullptr) {
            return std::nullopt;
        }
        game::HandCards cards;
        std::string error;
        if (!game::ParseHand(*text, cards, error)) {
            Refuse(name, error);
            return std::nullopt;
        }
        game::DealtHand hand{};
        for (size_t k = 0; k < hand.size(); ++k) {
            // Holds have mask fields of their own in the line, so a held mark within the cards is
            // refused rather than dropped.
            if (cards[k].held) {
                Refuse(name, "marks a card held");
                return std::nullopt;
            }
            hand[k] = game::ToCardIndex(cards[k].rank, cards[k].suit);
        }
        if (!game::IsValidDealtHand(hand)) {
            Refuse(name, "is not five cards of the deck");
            return std::nullopt;
        }
        return hand;
    }

    std::optional<game::HoldMask> OptionalMask(const char* name) {
        const std::string* text = OptionalText(name);
        if (text == nullptr) {
            return std::nullopt;
        }
        // The length is settled here, so the loop below can index five characters without a check.
        if (text->size() != 5 || text->find_first_not_of("01") != std::string::npos) {
            Refuse(name, "is not five of 0 and 1, such as \"11010\"");
            return std::nullopt;
        }
        game::HoldMask mask = 0;
        for (int k = 0; k < 5; ++k) {
            if ((*text)[static_cast<size_t>(k)] == '1') {
                mask = static_cast<game::HoldMask>(mask | 1u << k);
            }
        }
        return mask;
    }

    std::optional<double> OptionalPay(const char* name) {
        const Json* value = Field(name);
        if (!value || value->is_null()) {
            return std::nullopt;
        }
        // Whole numbers are taken too, so 2 reads as 2.0, and zero is a valid pay.
        if (!value->is_number() || !std::isfinite(value->get<double>()) ||
            value->get<double>() < 0) {
            Refuse(name, "is not a pay");
            return std::nullopt;
        }
        return value->get<double>();
    }

  private:
    void Refuse(const char* name, const std::string& why) {
        Fail(std::string("\"") + name + "\" " + why);
    }

    // Held by reference: the object must outlive this reader and the pointers that Field and
    // OptionalText return.
    const Json& object_;
    std::string error_;
};

// The record of a parsed line; false with `fields.Error()` set when a field is wrong.
bool ReadRecord(Fields& fields, HistoryEntry& read) {
    const std::string* time = fields.OptionalText("time");
    // A missing or non-text field comes here as well, but its own message stays, since Fail keeps
    // the first.
    if (time == nullptr) {
        return fields.Fail("\"time\" is null");
    }
    read.time = *time;
    const std::string* player = fields.OptionalText("player");
    const auto named = player ? game::PlayerFromName(*player) : std::nullopt;
    if (!named) {
        return fields.Fail("\"player\" is not \"auto\", \"hint\" or \"hand\"");
    }
    game::HandRecord& r = read.record;
    r.player = *named;
    const Json* pays = fields.Field("pays");
    if (!pays) {
        return false;
    }
    if (!pays->is_array() || pays->size() != r.table.pays.size()) {
        return fields.Fail("\"pays\" is not a list of ten pays");
    }
    for (size_t row = 0; row < r.table.pays.size(); ++row) {
        const Json& pay = (*pays)[row];
        // An unsigned value too large for int64 turns negative in the conversion, so the test
        // against 0 refuses it.
        if (!pay.is_number_integer() || pay.get<int64_t>() < 0 ||
            pay.get<int64_t>() > game::kMaxPay) {
            return fields.Fail("\"pays\" is not a list of ten pays");
        }
        r.table.pays[row] = static_cast<int32_t>(pay.get<int64_t>());
    }
    // The 0 merely fills the place of a failed read; the error test further down then rejects the
    // whole record.
    r.bet = fields.Integer("bet", 0, std::numeric_limits<int32_t>::max()).value_or(0);
    r.dealt = fields.OptionalHand("dealt");
    r.kept = fields.OptionalMask("kept");
    const auto advised = fields.OptionalMask("advised");
    const auto best = fields.OptionalMask("best");
    const auto keptPay = fields.OptionalPay("keptPay");
    const auto bestPay = fields.OptionalPay("bestPay");
    // One test covers the reads since "pays". Past it, an empty optional means that the line said
    // null, not that the read failed.
    if (!fields.Error().empty()) {
        return false;
    }
    if (r.dealt.has_value() != r.kept.has_value()) {
        return fields.Fail("\"dealt\" and \"kept\" are not both known or both null");
    }
    // Without a deal, the advice and pays were still checked for form, but their values are
    // dropped and the record keeps its defaults.
    if (r.dealt) {
        if (!advised || !best || !keptPay || !bestPay) {
            return fields.Fail(
                "a known deal needs \"advised\", \"best\", \"keptPay\" and \"bestPay\"");
        }
        r.advised = *advised;
        r.best = *best;
        r.keptPerCoin = *keptPay;
        r.bestPerCoin = *bestPay;
    }
    r.drawn = fields.OptionalHand("drawn");
    const std::string* result = fields.OptionalText("result");
    // The result must be present exactly when the drawn hand is. Its text is neither stored nor
    // compared with the cards, from which HandLine works it out.
    if (fields.Error().empty() && (result != nullptr) != r.drawn.has_value()) {
        return fields.Fail("\"result\" and \"drawn\" are not both known or both null");
    }
    r.win = fields.OptionalInteger("win");
    r.tokens = fields.OptionalInteger("tokens");
    return fields.Error().empty();
}

// Whether the parser stopped at the end of the line: the JSON was fine so far but
// unfinished, as a write cut short leaves it.
bool EndsEarly(const nlohmann::json::parse_error& e, std::string_view line) {
    // The parser counts bytes from 1 and reports the end of input as size + 1: the six bytes
    // {"a":1 fail at byte 7, past the end, while a stray character inside the line fails at 6 or
    // less.
    return line.empty() || e.byte > line.size();
}

}  // namespace

std::string HandLine(const game::HandRecord& r, std::string_view time) {
    Json line;
    // An ordered_json keeps the order of insertion, so the order of these statements is the order
    // of the fields in the line.
    line["time"] = time;
    line["player"] = game::PlayerName(r.player);
    line["pays"] = r.table.pays;
    line["bet"] = r.bet;
    // A deal that could not be written so that it reads back is written as unknown rather
    // than left as a line no reader takes.
    const bool known = r.Known() && game::IsValidDealtHand(*r.dealt) &&
                       std::isfinite(r.keptPerCoin) && std::isfinite(r.bestPerCoin) &&
                       r.keptPerCoin >= 0 && r.bestPerCoin >= 0;
    // The six fields of a deal share one flag, because ReadRecord refuses a dealt hand without its
    // kept mask, and a known deal that lacks one of the other four.
    line["dealt"] = known ? Json(game::CardsText(*r.dealt)) : Json();
    line["kept"] = known ? Json(MaskText(*r.kept)) : Json();
    line["advised"] = known ? Json(MaskText(r.advised)) : Json();
    line["best"] = known ? Json(MaskText(r.best)) : Json();
    // nlohmann writes the shortest text that reads back as the same double.
    line["keptPay"] = known ? Json(r.keptPerCoin) : Json();
    line["bestPay"] = known ? Json(r.bestPerCoin) : Json();
    // Judged apart from the deal, so a line can carry the final cards though the dealt ones are
    // unknown.
    const bool drawn = r.drawn && game::IsValidDealtHand(*r.drawn);
    line["drawn"] = drawn ? Json(game::CardsText(*r.drawn)) : Json();
    line["result"] = drawn ? Json(game::CategoryName(game::EvaluateDeucesWild(*r.drawn))) : Json();
    line["win"] = r.win ? Json(*r.win) : Json();
    line["tokens"] = r.tokens ? Json(*r.tokens) : Json();
    // Compact, and every control character escaped: never a newline inside the line.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Returns CutOff for a line that looks like an unfinished write and Bad for one that is wrong in
// itself, with the reason in `error`.
LineFault ParseHandLine(std::string_view line, HistoryEntry& entry, std::string& error) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);  // a file that went through a Windows editor
    }
    // Tested ahead of the parser, so that a NUL byte anywhere in the line counts as a cut and not
    // as a JSON fault.
    if (line.find('\0') != std::string_view::npos) {
        error = "NUL bytes, as a power cut during a write leaves";
        return LineFault::CutOff;
    }
    Json object;
    // The parser reports a fault only by throwing; caught here, at its edge.
    try {
        object = Json::parse(line);
    } catch (const nlohmann::json::parse_error& e) {
        // A line that is empty, or was only a carriage return, also counts as cut.
        const bool cut = EndsEarly(e, line);
        error = cut ? "the line ends before its JSON does" : "not JSON";
        if (!cut) {
            error += " (at byte " + std::to_string(e.byte) + ")";
        }
        return cut ? LineFault::CutOff : LineFault::Bad;
    }
    // Valid JSON may still be a bare number or a list, which has no named fields to read.
    if (!object.is_object()) {
        error = "not a JSON object";
        return LineFault::Bad;
    }
    Fields fields(object);
    HistoryEntry read;
    if (!ReadRecord(fields, read)) {
        error = fields.Error();
        return LineFault::Bad;
    }
    // The record is built aside and moved over only now, so a line that fails halfway leaves the
    // caller's entry as it was.
    entry = std::move(read);
    return LineFault::None;
}

}  // namespace ventrolo::history
