/*
 * Checks how hands are added to the files on disk. Append picks the file by UTC month, makes the
 * folder if needed and adds one line; it returns an empty string on success and a message on
 * failure. Bytes already in a file stay as they are, and a cut-off last line only gets a newline
 * put after it. Some tests compare raw bytes and some read the file back with the history reader,
 * which ties the writer's format to the reader's.
 */
#include "history/history_writer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "history/history_folder.h"
#include "history/history_reader.h"
#include "platform/files.h"
#include "sample_records.h"
#include "temp_folder.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#endif

namespace ventrolo::history {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// 2026-12-14T00:31:02Z
const Clock::time_point kDecember = Clock::time_point(sys_days(2026y / December / 14)) + 31min + 2s;

// A file that is not there reads as "<missing>", which shows up plainly in a failed comparison.
// The kill test also relies on it: before the child has made the file, these 9 bytes are below the
// size it waits for.
std::string Contents(const fs::path& path) {
    return platform::ReadWholeFile(path).value_or("<missing>");
}

TEST(HistoryWriter, OneFilePerMonthInUtc) {
    EXPECT_EQ(MonthFileName(kDecember), "hands-2026-12.jsonl");
    // One second before midnight UTC still belongs to December; midnight itself opens the January
    // file.
    EXPECT_EQ(MonthFileName(Clock::time_point(sys_days(2027y / January / 1)) - 1s),
              "hands-2026-12.jsonl");
    EXPECT_EQ(MonthFileName(Clock::time_point(sys_days(2027y / January / 1))),
              "hands-2027-01.jsonl");
    EXPECT_EQ(UtcTimeText(kDecember), "2026-12-14T00:31:02Z");
    // Fractions of a second are cut off, not rounded: 2.999 s is still 02.
    EXPECT_EQ(UtcTimeText(kDecember + 999ms), "2026-12-14T00:31:02Z");
}

TEST(HistoryWriter, MakesTheFolderAndAddsOneLinePerHand) {
    TempFolder temp;
    const HistoryWriter writer(temp.Path() / "a" / "b");
    ASSERT_EQ(writer.Append(KnownRecord(), kDecember), "");
    const fs::path file = temp.Path() / "a" / "b" / "hands-2026-12.jsonl";
    EXPECT_EQ(Contents(file), HandLine(KnownRecord(), "2026-12-14T00:31:02Z") + "\n");
#ifndef _WIN32
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // 0077 selects the permission bits of the group and of others, which must all be clear.
    EXPECT_EQ(info.st_mode & 0077, 0u) << "readable by others";
#endif
    // 31 days after December 14 is January 14, so the same writer has to move on to a new file.
    ASSERT_EQ(writer.Append(UnknownRecord(), kDecember + 31 * 24h), "");
    EXPECT_TRUE(fs::exists(temp.Path() / "a" / "b" / "hands-2027-01.jsonl"));
}

TEST(HistoryWriter, AppendsKeepEarlierLinesByteForByte) {
    TempFolder temp;
    const HistoryWriter writer(temp.Path());
    const fs::path file = temp.Path() / "hands-2026-12.jsonl";
    // Whatever was there stays as it was, even bytes the history would not write itself.
    const std::string earlier = "{\"note\":\"by hand\"}\r\n\xff\n";
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // the first append. Binary mode keeps the line ends unchanged on Windows.
    std::ofstream(file, std::ios::binary) << earlier;
    std::string expected = earlier;
    for (int n = 0; n < 50; ++n) {
        game::HandRecord r = KnownRecord();
        r.tokens = n;
        ASSERT_EQ(writer.Append(r, kDecember + n * 1s), "");
        expected += HandLine(r, UtcTimeText(kDecember + n * 1s)) + "\n";
        ASSERT_EQ(Contents(file), expected) << n;
    }
}

TEST(HistoryWriter, ANewLineAfterACutOffOneStandsOnItsOwn) {
    TempFolder temp;
    const fs::path file = temp.Path() / "hands-2026-12.jsonl";
    const std::string line = HandLine(KnownRecord(), "2026-12-14T00:31:02Z") + "\n";
    // 33 bytes end one letter into the name "player", so the second line is plainly unfinished.
    std::ofstream(file, std::ios::binary) << line << line.substr(0, 33);
    ASSERT_EQ(HistoryWriter(temp.Path()).Append(KnownRecord(), kDecember), "");
    EXPECT_EQ(Contents(file), line + line.substr(0, 33) + "\n" + line);
    const HistoryFile read = ReadHistoryFile(file);
    EXPECT_EQ(read.hands.size(), 2u);
    EXPECT_TRUE(read.errors.empty());
    EXPECT_EQ(read.skipped.size(), 1u);
}

TEST(HistoryWriter, AFailedWriteSaysWhatAndWhere) {
    TempFolder temp;
    // A folder where the month's file should be.
    fs::create_directories(temp.Path() / "hands-2026-12.jsonl");
    const std::string error = HistoryWriter(temp.Path()).Append(KnownRecord(), kDecember);
    // rfind with position 0 can match only at the start, so this checks the beginning of the
    // message and leaves open what follows "cannot open".
    EXPECT_EQ(error.rfind("The hand could not be added to " +
                              Utf8Text(temp.Path() / "hands-2026-12.jsonl") + ": cannot open",
                          0),
              0u)
        << error;

    // A file where the folder should be.
    std::ofstream(temp.Path() / "file") << "x";
    EXPECT_EQ(HistoryWriter(temp.Path() / "file" / "sub").Append(KnownRecord(), kDecember),
              "The hand history folder " + Utf8Text(temp.Path() / "file" / "sub") +
                  " could not be made.");
    EXPECT_EQ(HistoryWriter("").Append(KnownRecord(), kDecember),
              "The hand history has no folder to go in.");
}

#ifndef _WIN32
// A writer killed at any moment leaves every line it finished intact: each reads back,
// and at most a last, unfinished line is skipped with a message.
TEST(HistoryWriter, AWriterKilledMidWayLeavesEveryEarlierLineReadable) {
    TempFolder temp;
    const fs::path file = temp.Path() / "hands-2026-12.jsonl";
    for (int round = 0; round < 3; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child appends until it is killed. If an append fails it leaves through _exit, which
        // runs no destructors or exit handlers in this copy of the test process.
        if (child == 0) {
            const HistoryWriter writer(temp.Path());
            for (int n = 0;; ++n) {
                game::HandRecord r = KnownRecord();
                r.tokens = n;
                if (!writer.Append(r, kDecember).empty()) {
                    ::_exit(1);
                }
            }
        }
        // Let it write some dozens of lines (each waits for the disk), then kill it; a
        // writer that stopped by itself fails the test rather than hanging it.
        int status = 0;
        // All rounds share one file, so the size to wait for grows: 20000, 40000, then 60000
        // bytes. A line is about 280 bytes, so the first round already has some 70 lines, above
        // the 50 asked for below.
        while (Contents(file).size() < static_cast<size_t>(round + 1) * 20000) {
            ASSERT_EQ(::waitpid(child, &status, WNOHANG), 0) << "the writer stopped";
            ::usleep(1000);
        }
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        // Once the child has been waited for, nothing can write to the file any more, so the bytes
        // read below are final.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string bytes = Contents(file);
        const HistoryFile read = ReadHistory(bytes);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(read.errors.empty()) << read.errors.front();
        // Each kill can leave at most one unfinished line, and the next round's first append
        // closes it with a newline.
        EXPECT_LE(read.skipped.size(), static_cast<size_t>(round + 1));
        size_t lines = 0;
        for (char c : bytes) {
            lines += c == '\n';
        }
        // No line may vanish: each newline ends one line, and a last line without a newline adds
        // one more.
        EXPECT_EQ(read.hands.size() + read.skipped.size(), lines + (bytes.back() != '\n'));
        EXPECT_GT(read.hands.size(), 50u);
    }
}
#endif

}  // namespace
}  // namespace ventrolo::history
