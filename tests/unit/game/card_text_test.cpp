/*
 * Tests for reading a line of five cards into a hand, writing cards back as text and quoting bad
 * input for messages. Normalised runs the parser and then the writer, so one string shows both
 * what was read and its canonical spelling, or the error if parsing fails.
 */
#include "game/card_text.h"

#include <gtest/gtest.h>

namespace ventrolo::game {
namespace {

std::string Normalised(const std::string& line) {
    HandCards hand;
    std::string error;
    if (!ParseHand(line, hand, error)) {
        return "error: " + error;
    }
    std::string out;
    for (const snapshot::card& c : hand) {
        AppendCard(out, c);
        out += ' ';
    }
    // Drops the space after the last card; a successful parse has put five cards into out, so it
    // is not empty.
    out.pop_back();
    return out;
}

TEST(CardText, ReadsEveryRankSuitCaseAndHeldMark) {
    EXPECT_EQ(Normalised("2c 3s 4h 5d 6C"), "2C 3S 4H 5D 6C");
    EXPECT_EQ(Normalised("7S 8S 9S 10s tH"), "7S 8S 9S TS TH");
    EXPECT_EQ(Normalised("jc* QD kh As ??"), "JC* QD KH AS ??");
    EXPECT_EQ(Normalised("\t2? ?h  ?? ??*   KD\r"), "2? ?H ?? ??* KD");
}

TEST(CardText, SaysWhatIsWrong) {
    EXPECT_EQ(Normalised("2C 3S 4H 5D"), "error: expected 5 cards, found 4");
    EXPECT_EQ(Normalised("2C 3S 4H 5D 6D 7D"), "error: expected 5 cards, found 6");
    EXPECT_EQ(Normalised("1C 3S 4H 5D 6D"), "error: unknown rank in '1C'");
    EXPECT_EQ(Normalised("2C 3S 4X 5D 6D"), "error: unknown suit in '4X'");
    EXPECT_EQ(Normalised("2C 3S 4H 5D *"), "error: '' is not a card");
    EXPECT_EQ(Normalised("2C 3S 11H 5D 6D"), "error: unknown rank in '11H'");
    // The held mark does not make 2c* a different card from 2C.
    EXPECT_EQ(Normalised("2C 3S 4H 2c* 6D"), "error: 2C appears twice");
    // Unreadable cards may repeat: the screen can show several.
    EXPECT_EQ(Normalised("?C ?C 2? 2? ??"), "?C ?C 2? 2? ??");
}

TEST(CardText, QuotesInputShortAndPrintable) {
    const std::string forty(kQuotedBytes, 'A');
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"11H", "'11H'"},
        {"", "''"},
        {forty, "'" + forty + "'"},
        {forty + "B", "'" + forty + "'..."},
        {"\x1b[2J\t\r\n\x7f", "'\\x1b[2J\\t\\r\\n\\x7f'"},
        {"a\\b'c", "'a\\\\b\\'c'"},
        // UTF-8 characters are kept whole or left out whole; stray bytes are escaped.
        {"7\u00e9 \u2665", "'7\u00e9 \u2665'"},
        {forty.substr(1) + "\u00e9", "'" + forty.substr(1) + "'..."},
        {"\xff\xc3(\xc2\x9b", "'\\xff\\xc3(\\xc2\\x9b'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuotedInput(c.text), c.quoted);
    }
}

}  // namespace
}  // namespace ventrolo::game
