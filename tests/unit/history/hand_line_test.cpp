/*
 * Checks the text form of a hand record in both directions: HandLine writes a hand as one JSON
 * object, and ParseHandLine reads it back or says why it cannot. Read and Refusal wrap the parser
 * for these two outcomes, and each fails the running test when the LineFault is not the expected
 * one. LineFault keeps a line that is wrong (Bad) apart from one that merely stops early (CutOff).
 */
#include "history/hand_line.h"

#include <gtest/gtest.h>

#include <limits>

#include "sample_records.h"

namespace ventrolo::history {
namespace {

void ExpectSame(const game::HandRecord& a, const game::HandRecord& b) {
    EXPECT_EQ(a.player, b.player);
    EXPECT_EQ(a.table, b.table);
    EXPECT_EQ(a.bet, b.bet);
    EXPECT_EQ(a.dealt, b.dealt);
    EXPECT_EQ(a.kept, b.kept);
    EXPECT_EQ(a.best, b.best);
    EXPECT_EQ(a.keptPerCoin, b.keptPerCoin);  // exactly, not nearly
    EXPECT_EQ(a.bestPerCoin, b.bestPerCoin);
    EXPECT_EQ(a.drawn, b.drawn);
    EXPECT_EQ(a.win, b.win);
    EXPECT_EQ(a.tokens, b.tokens);
}

// A failed parse marks the test as failed but does not stop it; the caller goes on with whatever
// the entry then holds.
HistoryEntry Read(const std::string& line) {
    HistoryEntry entry;
    std::string error;
    EXPECT_EQ(ParseHandLine(line, entry, error), LineFault::None) << line << ": " << error;
    return entry;
}

std::string Refusal(const std::string& line, LineFault expected = LineFault::Bad) {
    HistoryEntry entry;
    std::string error;
    EXPECT_EQ(ParseHandLine(line, entry, error), expected) << line;
    return error;
}

TEST(HandLine, KnownHandIsOneJsonObjectWithEveryField) {
    // The masks are written in card order, lowest bit first: best is 0b10000, bit 4 for the fifth
    // card 2H, so its text is "00001". kept and advised read the same from both ends, so only best
    // shows the order. KnownRecord sets no result; the writer names it from the drawn cards, here
    // a king or jack with two deuces.
    EXPECT_EQ(HandLine(KnownRecord(), "2026-12-14T00:31:02Z"),
              R"({"time":"2026-12-14T00:31:02Z","player":"auto",)"
              R"("pays":[800,200,25,16,10,4,4,3,2,1],"bet":5,"dealt":"KC 9D JD 5S 2H",)"
              R"("kept":"10101","advised":"10001","best":"00001","keptPay":0.691,)"
              R"("bestPay":0.3333333333333333,)"
              R"("drawn":"KC 7H JD 2S 2H","result":"three of a kind","win":5,"tokens":1234})");
}

TEST(HandLine, UnknownPartsAreNull) {
    // Unknown fields are written as null, not left out. UnknownRecord sets no pay table, so the
    // pays are those a fresh HandRecord starts with.
    EXPECT_EQ(
        HandLine(UnknownRecord(), "2026-01-01T00:00:00Z"),
        R"({"time":"2026-01-01T00:00:00Z","player":"hand",)"
        R"("pays":[800,200,25,15,9,5,3,2,2,1],"bet":1,"dealt":null,"kept":null,)"
        R"("advised":null,"best":null,"keptPay":null,"bestPay":null,"drawn":null,"result":null,)"
        R"("win":null,"tokens":null})");
}

TEST(HandLine, RecordsRoundTrip) {
    // The drawn hand may be known while the deal is not; the two are independent.
    game::HandRecord drawnOnly = UnknownRecord();
    drawnOnly.player = game::Player::Hint;
    drawnOnly.drawn = HandOf("2C 2D 2H 2S AD");
    drawnOnly.win = 0;
    drawnOnly.tokens = -3;  // whatever the balance read said
    game::HandRecord tiny = KnownRecord();
    tiny.keptPerCoin = 5e-324;  // the smallest double
    // The next double above 1.0. It needs 17 significant digits, so a writer that rounds to fewer
    // would read back as 1.0.
    tiny.bestPerCoin = 1.0000000000000002;
    tiny.drawn.reset();
    tiny.win.reset();
    for (const game::HandRecord& r : {KnownRecord(), UnknownRecord(), drawnOnly, tiny}) {
        const std::string line = HandLine(r, "2026-12-14T00:31:02Z");
        const HistoryEntry read = Read(line);
        EXPECT_EQ(read.time, "2026-12-14T00:31:02Z");
        ExpectSame(read.record, r);
        // Writing the read record again must give the same bytes, which also covers advised, a
        // field ExpectSame does not compare.
        EXPECT_EQ(HandLine(read.record, read.time), line);
    }
    EXPECT_NE(HandLine(drawnOnly, "t").find(R"("result":"four deuces")"), std::string::npos);
}

// What could not read back is written as unknown: every line the writer makes reads.
TEST(HandLine, ADealThatCannotBeReadBackIsWrittenAsUnknown) {
    game::HandRecord badCard = KnownRecord();
    (*badCard.dealt)[2] = game::kNoCard;
    game::HandRecord badPay = KnownRecord();
    // JSON has no NaN. One unusable pay makes the whole deal unknown, because a known deal is read
    // only with both of its pays.
    badPay.bestPerCoin = std::numeric_limits<double>::quiet_NaN();
    game::HandRecord badDrawn = KnownRecord();
    (*badDrawn.drawn)[0] = (*badDrawn.drawn)[1];
    EXPECT_FALSE(Read(HandLine(badCard, "t")).record.Known());
    EXPECT_FALSE(Read(HandLine(badPay, "t")).record.Known());
    // A drawn hand that names one card twice is dropped alone; the deal before it stays known.
    const HistoryEntry drawn = Read(HandLine(badDrawn, "t"));
    EXPECT_TRUE(drawn.record.Known());
    EXPECT_FALSE(drawn.record.drawn.has_value());
}

TEST(HandLine, ReadsWhatPeopleAndOtherToolsWrite) {
    // Another field order, spaces, fields it does not know, "10" and lower case, CR LF.
    const HistoryEntry e = Read(
        R"({ "bet": 2, "player": "hint", "time": "x", "note": "mine", )"
        R"("pays": [800,200,25,15,9,5,3,2,2,1], "dealt": "10h jh qh kh ah", "kept": "11111",)"
        R"( "advised": "11111", "best": "11111", "keptPay": 800, "bestPay": 800, "drawn": null, "result": null,)"
        R"( "win": null, "tokens": null })"
        "\r");
    EXPECT_EQ(e.record.bet, 2);
    EXPECT_EQ(e.record.dealt, HandOf("TH JH QH KH AH"));
    EXPECT_EQ(e.record.keptPerCoin, 800.0);
    EXPECT_FALSE(e.record.Mistake());
}

TEST(HandLine, BadLinesSayWhy) {
    const std::string good = HandLine(KnownRecord(), "t");
    // Returns the good line with one field's value replaced and the rest untouched, so each
    // refusal below has a single cause. The value ends at the first comma or closing brace outside
    // quotes and brackets; the commas within pays are at depth 1 and do not end it. The field must
    // be one the good line has.
    auto with = [&](const std::string& field, const std::string& value) {
        const size_t at = good.find("\"" + field + "\":");
        // The 3 covers the two quotes and the colon: "bet": is 3 + 3 = 6 characters long.
        const size_t from = at + field.size() + 3;
        size_t to = from;
        int depth = 0;
        bool inText = false;
        for (; to < good.size(); ++to) {
            const char c = good[to];
            if (c == '"') {
                // Each quote toggles the state, which is enough because the good line has no
                // escaped quotes.
                inText = !inText;
            } else if (!inText && c == '[') {
                ++depth;
            } else if (!inText && c == ']') {
                --depth;
            } else if (!inText && depth == 0 && (c == ',' || c == '}')) {
                break;
            }
        }
        return good.substr(0, from) + value + good.substr(to);
    };
    EXPECT_EQ(Refusal("[1,2]"), "not a JSON object");
    EXPECT_EQ(Refusal("hello"), "not JSON (at byte 1)");
    EXPECT_EQ(Refusal(with("player", "\"robot\"")),
              "\"player\" is not \"auto\", \"hint\" or \"hand\"");
    EXPECT_EQ(Refusal(with("bet", "-1")), "\"bet\" is out of range");
    EXPECT_EQ(Refusal(with("bet", "99999999999")), "\"bet\" is out of range");
    EXPECT_EQ(Refusal(with("bet", "2.5")), "\"bet\" is not a whole number");
    EXPECT_EQ(Refusal(with("pays", "[800,200]")), "\"pays\" is not a list of ten pays");
    EXPECT_EQ(Refusal(with("dealt", "\"KC 9D JD 5S\"")), "\"dealt\" expected 5 cards, found 4");
    EXPECT_EQ(Refusal(with("dealt", "\"KC KC JD 5S 2H\"")), "\"dealt\" KC appears twice");
    // The card text itself may hold ? for a part not read, so this gets past the card parser and
    // is refused because a stored deal needs five real cards.
    EXPECT_EQ(Refusal(with("dealt", "\"KC ?D JD 5S 2H\"")),
              "\"dealt\" is not five cards of the deck");
    // The star marks a held card in card text; in a history line the holds belong in "kept" alone.
    EXPECT_EQ(Refusal(with("dealt", "\"KC* 9D JD 5S 2H\"")), "\"dealt\" marks a card held");
    EXPECT_EQ(Refusal(with("kept", "\"1101\"")),
              "\"kept\" is not five of 0 and 1, such as \"11010\"");
    EXPECT_EQ(Refusal(with("kept", "null")),
              "\"dealt\" and \"kept\" are not both known or both null");
    EXPECT_EQ(Refusal(with("bestPay", "null")),
              "a known deal needs \"advised\", \"best\", \"keptPay\" and \"bestPay\"");
    EXPECT_EQ(Refusal(with("keptPay", "-1")), "\"keptPay\" is not a pay");
    EXPECT_EQ(Refusal(with("result", "null")),
              "\"result\" and \"drawn\" are not both known or both null");
    EXPECT_EQ(Refusal(with("win", "\"5\"")), "\"win\" is not a whole number");
    EXPECT_EQ(Refusal(with("time", "null")), "\"time\" is null");
    EXPECT_EQ(Refusal(R"({"time":"t"})"), "no \"player\"");
}

TEST(HandLine, ALineCutShortIsToldApart) {
    const std::string good = HandLine(KnownRecord(), "t");
    // At 1 only the opening brace is left, at 20 the text stops right after the name "player", and
    // at size - 1 just the closing brace is missing.
    for (size_t length : {size_t{1}, size_t{20}, good.size() / 2, good.size() - 1}) {
        EXPECT_EQ(Refusal(good.substr(0, length), LineFault::CutOff),
                  "the line ends before its JSON does")
            << length;
    }
    // Wrong at its last byte is wrong, not short.
    EXPECT_EQ(Refusal(good.substr(0, good.size() - 1) + "]"),
              "not JSON (at byte " + std::to_string(good.size()) + ")");
    EXPECT_EQ(Refusal(std::string(12, '\0'), LineFault::CutOff),
              "NUL bytes, as a power cut during a write leaves");
}

}  // namespace
}  // namespace ventrolo::history
