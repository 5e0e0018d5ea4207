/*
 * Checks how the text of a history file is sorted into hands, errors and skipped lines. A line
 * that does not parse is an error, unless it looks like a write cut short, which is skipped with a
 * message; neither stops the lines after it from being read. Lines builds valid input with each
 * line's index as its token count, so a test can tell which hand came back.
 */
#include "history/history_reader.h"

#include <gtest/gtest.h>

#include "sample_records.h"

namespace ventrolo::history {
namespace {

std::string Lines(int count) {
    std::string text;
    for (int n = 0; n < count; ++n) {
        game::HandRecord r = KnownRecord();
        r.tokens = n;
        text += HandLine(r, "2026-12-14T00:31:02Z") + '\n';
    }
    return text;
}

TEST(HistoryReader, ReadsEveryLineWithItsNumber) {
    const HistoryFile file = ReadHistory(Lines(2) + "\n" + HandLine(UnknownRecord(), "t") + "\n");
    ASSERT_EQ(file.hands.size(), 3u);
    EXPECT_EQ(file.hands[0].line, 1);
    EXPECT_EQ(file.hands[1].entry.record.tokens, 1);
    EXPECT_EQ(file.hands[2].line, 4);  // the blank line counts
    EXPECT_FALSE(file.hands[2].entry.record.Known());
    EXPECT_TRUE(file.errors.empty());
    EXPECT_TRUE(file.skipped.empty());
}

TEST(HistoryReader, ATruncatedLastLineIsSkippedWithAMessage) {
    const std::string whole = Lines(3);
    // Takes the last newline and the 29 characters before it, so the third line's JSON stays open.
    const std::string cut = whole.substr(0, whole.size() - 30);
    const HistoryFile file = ReadHistory(cut);
    EXPECT_EQ(file.hands.size(), 2u);
    EXPECT_TRUE(file.errors.empty());
    EXPECT_EQ(file.skipped,
              std::vector<std::string>{
                  "line 3: the line ends before its JSON does; a write cut short, skipped"});

    // Garbage without a newline at the end: also what a cut-off write leaves.
    const HistoryFile garbage = ReadHistory(Lines(1) + "\x7f\x45LF");
    // The missing newline decides here: text that is not JSON but ends in a newline, like "not
    // json" further down, is an error.
    EXPECT_EQ(garbage.hands.size(), 1u);
    EXPECT_TRUE(garbage.errors.empty());
    EXPECT_EQ(garbage.skipped.size(), 1u);

    // A whole last line that only lacks its newline is a hand.
    const std::string noNewline = whole.substr(0, whole.size() - 1);
    EXPECT_EQ(ReadHistory(noNewline).hands.size(), 3u);
}

// The writer puts a newline before the next line when the file ends in a cut-off one.
TEST(HistoryReader, ACutOffLineThatALaterWriteClosedIsSkippedToo) {
    const std::string one = Lines(1);
    // The first 40 bytes stop inside the JSON. The line is skipped for being cut short, although
    // it is neither last nor without a newline.
    const HistoryFile file = ReadHistory(one + one.substr(0, 40) + "\n" + one);
    EXPECT_EQ(file.hands.size(), 2u);
    EXPECT_EQ(file.hands[1].line, 3);
    EXPECT_TRUE(file.errors.empty());
    EXPECT_EQ(file.skipped.size(), 1u);
}

TEST(HistoryReader, ABadMiddleLineIsAnError) {
    const std::string one = Lines(1);
    const HistoryFile file = ReadHistory(one + "{\"time\":\"t\"}\n" + one + "not json\n" + one);
    EXPECT_EQ(file.hands.size(), 3u);
    // Bytes count from 1: the n of "not" could still begin null, and the o at byte 2 cannot.
    EXPECT_EQ(file.errors,
              (std::vector<std::string>{"line 2: no \"player\"", "line 4: not JSON (at byte 2)"}));
    EXPECT_TRUE(file.skipped.empty());
}

TEST(HistoryReader, AMissingFileSaysSo) {
    const HistoryFile file = ReadHistoryFile("/nonexistent/hands.jsonl");
    EXPECT_TRUE(file.hands.empty());
    EXPECT_EQ(file.errors, std::vector<std::string>{"cannot read /nonexistent/hands.jsonl"});
}

}  // namespace
}  // namespace ventrolo::history
