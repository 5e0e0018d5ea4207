/*
 * Settings go through real ini files here: tests write raw bytes and load them, or save a Settings
 * value and compare the file or a fresh load with it. Loading is where odd values are brought into
 * range, while saving writes what it is given. The fixture gives each test an empty temporary
 * folder, and each call of Config builds a new CConfig on the same file, so values pass from save
 * to load by way of the disk.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/files.h"

namespace ventrolo::settings {
namespace {

namespace fs = std::filesystem;

class SettingsFile : public testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("ventrolo-settings-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    CConfig Config() const { return CConfig(folder / "ventrolo"); }
    fs::path IniPath() const { return folder / "Ventrolo.ini"; }

    void Write(const std::string& bytes) const {
        // Binary mode keeps the line ends as given on every platform. Opening also empties the
        // file, so nothing of an earlier case is left.
        std::ofstream(IniPath(), std::ios::binary) << bytes;
    }
    std::string Read() const { return platform::ReadWholeFile(IniPath()).value_or("<missing>"); }

    Settings LoadFrom(const std::string& bytes) const {
        Write(bytes);
        return LoadSettings(Config());
    }

    fs::path folder;
};

TEST_F(SettingsFile, FileLiesBesideTheExecutable) {
    EXPECT_EQ(CConfig("/opt/vk/bin/ventrolo").Path(), fs::path("/opt/vk/bin/Ventrolo.ini"));
    // Without a program path the test does not set the folder, so only the file name is compared.
    EXPECT_EQ(CConfig().Path().filename(), "Ventrolo.ini");
}

TEST_F(SettingsFile, NoFileGivesTheDefaultsAndReplacesTheStartValue) {
    // The start value 1 differs from the 0 a load gives, which shows that loading sets the field
    // even when there is no file.
    EXPECT_EQ(StartValues().EditValue, 1);
    const Settings s = LoadSettings(Config());
    EXPECT_EQ(s.PlaySpeed, 4);
    EXPECT_TRUE(s.AlwaysHint);
    EXPECT_FALSE(s.MinimizeToTray);
    EXPECT_TRUE(s.AlwaysOnTop);
    EXPECT_TRUE(s.AlwaysPlayAgain);
    EXPECT_EQ(s.PlayTime, 6);
    EXPECT_FALSE(s.PlaySoundOnStart);
    EXPECT_EQ(s.SoundFile, "Ventrolo.wav");
    EXPECT_EQ(s.EditValue, 0);
    EXPECT_TRUE(s.BetMax);
}

TEST_F(SettingsFile, LoadNormalisesStoredValues) {
    // Each row lists the fields after loading. A speed of 0 or 11 falls back to 4 while 10 stands,
    // and EditValue 6 stands while 7 and -1 become 0. PlayTime 3 or -1 turns AlwaysPlayAgain on
    // although the file says 0; with 6 or 9 the stored 0 is kept.
    struct Case {
        const char* file;
        int32_t speed, playTime, editValue;
        bool playAgain, hint;
    } cases[] = {
        {"[SPEED]\nPlaySpeed:=0\n", 4, 6, 0, true, true},
        {"[SPEED]\nPlaySpeed:=11\n", 4, 6, 0, true, true},
        {"[SPEED]\nPlaySpeed:=10\n", 10, 6, 0, true, true},
        {"[SPEED]\nPlaySpeed:=-3\n", 4, 6, 0, true, true},
        {"[SPEED]\nPlaySpeed:=99999999999999999999\n", 4, 6, 0, true, true},
        {"[SPEED]\nPlaySpeed:=7 fast\n", 7, 6, 0, true, true},
        {"[speed]\nplayspeed:=2\n", 2, 6, 0, true, true},
        {"[SPEED]\nPlaySpeed=2\n", 4, 6, 0, true, true},
        {"[AUTO-PLAY]\nEditValue:=7\n", 4, 6, 0, true, true},
        {"[AUTO-PLAY]\nEditValue:=-1\n", 4, 6, 0, true, true},
        {"[AUTO-PLAY]\nEditValue:=6\n", 4, 6, 6, true, true},
        {"[AUTO-PLAY]\nPlayTime:=3\nAlwaysPlayAgain:=0\n", 4, 3, 0, true, true},
        {"[AUTO-PLAY]\nPlayTime:=-1\nAlwaysPlayAgain:=0\n", 4, -1, 0, true, true},
        {"[AUTO-PLAY]\nPlayTime:=6\nAlwaysPlayAgain:=0\n", 4, 6, 0, false, true},
        {"[AUTO-PLAY]\nPlayTime:=9\nAlwaysPlayAgain:=0\n", 4, 9, 0, false, true},
        // Not a number: reads as 0.
        {"[GENERAL]\nAlwaysHint:=yes\n", 4, 6, 0, true, false},
        {"[GENERAL]\nAlwaysHint:=2\n", 4, 6, 0, true, true},
        // An empty value is as good as missing.
        {"[GENERAL]\nAlwaysHint:=\n", 4, 6, 0, true, true},
        {"[SPEED]\r\nPlaySpeed:=3\r\n[AUTO-PLAY]\r\nEditValue:=2", 3, 6, 2, true, true},
        {"[SPEED]\nPlaySpeed:=3\nPlaySpeed:=5\n[SPEED]\nPlaySpeed:=6\n", 3, 6, 0, true, true},
    };
    for (const auto& c : cases) {
        // LoadFrom rewrites the file for each case, and the text printed on failure tells which
        // case it was.
        const Settings s = LoadFrom(c.file);
        EXPECT_EQ(s.PlaySpeed, c.speed) << c.file;
        EXPECT_EQ(s.PlayTime, c.playTime) << c.file;
        EXPECT_EQ(s.EditValue, c.editValue) << c.file;
        EXPECT_EQ(s.AlwaysPlayAgain, c.playAgain) << c.file;
        EXPECT_EQ(s.AlwaysHint, c.hint) << c.file;
    }
}

TEST_F(SettingsFile, SoundFileIsKeptAsTypedUpToTheLongestValue) {
    EXPECT_EQ(LoadFrom("[SOUND]\nSoundFile:=sounds/My Bell.wav\n").SoundFile, "sounds/My Bell.wav");
    EXPECT_EQ(LoadFrom(std::string("[SOUND]\nSoundFile:=a\0b\n", 20)).SoundFile, "a");
    // An overlong value is cut rather than dropped: of 40000 characters the first 32767 come back.
    const std::string longName(40000, 'x');
    EXPECT_EQ(LoadFrom("[SOUND]\nSoundFile:=" + longName).SoundFile, longName.substr(0, 32767));
}

TEST_F(SettingsFile, HostileFilesLoadWithoutHarm) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string garbage(1 << 16, '\0');
    for (char& c : garbage) {
        c = static_cast<char>(random());
    }
    EXPECT_EQ(LoadFrom(garbage).PlaySpeed, 4);
    // One line of 1048576 brackets holds no key, so the default sound file is expected. The next
    // check puts a proper section after an equally long line, which must still be found.
    EXPECT_EQ(LoadFrom(std::string(1 << 20, '[')).SoundFile, "Ventrolo.wav");
    EXPECT_EQ(LoadFrom(std::string(1 << 20, '=') + "\n[SPEED]\nPlaySpeed:=9").PlaySpeed, 9);
    EXPECT_EQ(LoadFrom("[SPEED\nPlaySpeed:=9\n").PlaySpeed, 9);  // an unclosed bracket
    fs::remove(IniPath());
    // The file has to be removed first, as a folder cannot be made over it. LoadSettings is then
    // called directly, because LoadFrom would try to write there.
    fs::create_directory(IniPath());  // a folder where the file should be
    EXPECT_EQ(LoadSettings(Config()).PlaySpeed, 4);
}

TEST_F(SettingsFile, SaveIntoNothingWritesTheKeysInTheirOrder) {
    Settings values;
    values.PlayTime = -1;
    // Saved as -1 although a load turns it into 0: the range is applied on reading, so the
    // expected text below holds the raw number.
    values.EditValue = -1;
    ASSERT_TRUE(SaveSettings(Config(), values));
    EXPECT_EQ(Read(),
              "[SPEED]\nPlaySpeed:=4\n"
              "[GENERAL]\nAlwaysHint:=1\nMinimizeToTray:=0\nAlwaysOnTop:=1\n"
              "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=-1\nEditValue:=-1\nBetMax:=1\n"
              "[SOUND]\nPlaySoundOnStart2:=0\nSoundFile:=Ventrolo.wav\n"
              "[STRATEGY]\nStrategy:=0\nPayTable:=0\n"
              "[PAY-TABLE]\nNaturalRoyal:=800\nFourDeuces:=200\nWildRoyal:=25\n"
              "FiveOfAKind:=15\nStraightFlush:=9\nFourOfAKind:=5\nFullHouse:=3\nFlush:=2\n"
              "Straight:=2\nThreeOfAKind:=1\n"
              "[HISTORY]\nKeepHistory:=1\nFolder:=\n");
    const Settings loaded = LoadSettings(Config());
    EXPECT_EQ(loaded.EditValue, 0);  // no selection reads back as "Current"
    EXPECT_EQ(loaded.PlayTime, -1);
}

// A row the user mistyped keeps the full-pay value; the rest of the custom table stands.
TEST_F(SettingsFile, StrategyAndCustomPayTableAreReadAndNormalised) {
    // Rows missing from the file and rows out of range both take the full-pay value: FourDeuces is
    // absent and gives 200, FullHouse -4 gives 3 and Flush 100001 gives 2, while 940 and 16 are
    // kept.
    const Settings s = LoadFrom(
        "[STRATEGY]\nStrategy:=1\nPayTable:=2\n"
        "[PAY-TABLE]\nNaturalRoyal:=940\nFiveOfAKind:=16\nFullHouse:=-4\nFlush:=100001\n");
    EXPECT_EQ(s.Strategy, kStrategyBestReturn);
    EXPECT_EQ(s.PayTable, kPayTableCustom);
    EXPECT_EQ(s.CustomPays, (std::array<int32_t, kPayRows>{940, 200, 25, 16, 9, 5, 3, 2, 2, 1}));

    // The numbers lie just past both ends of what is accepted: Strategy 1 and PayTable 2 were
    // taken above, so 2 and 3 are tried here, then -1 for both.
    for (const char* bad :
         {"[STRATEGY]\nStrategy:=2\nPayTable:=3\n", "[STRATEGY]\nStrategy:=-1\nPayTable:=-1\n"}) {
        const Settings n = LoadFrom(bad);
        EXPECT_EQ(n.Strategy, kStrategyRules) << bad;
        EXPECT_EQ(n.PayTable, kPayTableFull) << bad;
    }
}

TEST_F(SettingsFile, SaveKeepsForeignLinesAndRoundTrips) {
    // The file starts with CRLF line ends, a comment and a key the program does not know, in a
    // section that the save also adds keys to.
    Write("; notes of the user\r\n[SOUND]\r\nVolume:=3\r\n");
    Settings values;
    values.PlaySpeed = 9;
    values.MinimizeToTray = true;
    // AlwaysPlayAgain is left on, as a play time this short would switch it on when loaded. The
    // other values are within their ranges too, so each must come back unchanged.
    values.PlayTime = 2;
    values.SoundFile = "C:\\Sounds\\bell.wav";
    values.EditValue = 6;
    values.BetMax = false;
    ASSERT_TRUE(SaveSettings(Config(), values));
    const std::string saved = Read();
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // file still begins with the old text.
    EXPECT_EQ(saved.rfind("; notes of the user\r\n[SOUND]\r\nVolume:=3\r\n", 0), 0u) << saved;
    // Checks the line ends of the added lines as well as the old ones. The file opens with a
    // semicolon, so there is a byte before the first line feed.
    for (size_t at = saved.find('\n'); at != std::string::npos; at = saved.find('\n', at + 1)) {
        EXPECT_EQ(saved[at - 1], '\r') << "bare line feed at " << at;
    }

    const Settings s = LoadSettings(Config());
    EXPECT_EQ(s.PlaySpeed, 9);
    EXPECT_TRUE(s.MinimizeToTray);
    EXPECT_EQ(s.PlayTime, 2);
    EXPECT_EQ(s.SoundFile, "C:\\Sounds\\bell.wav");
    EXPECT_EQ(s.EditValue, 6);
    EXPECT_FALSE(s.BetMax);
}

TEST_F(SettingsFile, HandHistoryOptionsRoundTrip) {
    const Settings defaults = LoadSettings(Config());
    EXPECT_TRUE(defaults.KeepHistory);
    EXPECT_EQ(defaults.HistoryFolder, "");

    Settings values;
    values.KeepHistory = false;
    // Holds a space and a two-byte UTF-8 letter, both of which must reach the file byte for byte.
    values.HistoryFolder = "/home/me/Poker hands/h\xc3\xa4nde";
    ASSERT_TRUE(SaveSettings(Config(), values));
    EXPECT_NE(Read().find("[HISTORY]\nKeepHistory:=0\nFolder:=/home/me/Poker hands/h\xc3\xa4nde\n"),
              std::string::npos)
        << Read();
    const Settings s = LoadSettings(Config());
    EXPECT_FALSE(s.KeepHistory);
    EXPECT_EQ(s.HistoryFolder, values.HistoryFolder);

    values.KeepHistory = true;
    // Saved over the first folder, so the old value must be replaced; the backslashes are plain
    // characters and not escapes.
    values.HistoryFolder = "C:\\Users\\me\\Hands";
    ASSERT_TRUE(SaveSettings(Config(), values));
    EXPECT_TRUE(LoadSettings(Config()).KeepHistory);
    EXPECT_EQ(LoadSettings(Config()).HistoryFolder, "C:\\Users\\me\\Hands");
    EXPECT_EQ(LoadFrom("[history]\nkeephistory:=0\n").KeepHistory, false);
}

TEST_F(SettingsFile, FailedSaveLeavesTheOldFileAndSaysSo) {
    const std::string old = "[SPEED]\nPlaySpeed:=2\n";
    Write(old);
    // A save writes its new text to this name first, so a folder in its place stops it before the
    // real file is touched.
    fs::create_directory(folder / "Ventrolo.ini.tmp");  // the temporary file cannot be made
    EXPECT_FALSE(SaveSettings(Config(), Settings{}));
    EXPECT_EQ(Read(), old);

    // A config built straight from a program path does not make that program's folder, so the save
    // fails and leaves nothing behind.
    EXPECT_FALSE(SaveSettings(CConfig(folder / "missing" / "ventrolo"), Settings{}));
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_F(SettingsFile, TextThatWouldForgeKeysIsRefused) {
    Write("[SOUND]\nSoundFile:=a.wav\n");
    const CConfig config = Config();
    // Taken as it stands, the value would bring in a SPEED section of its own. The whole write is
    // refused, so not even the harmless b.wav replaces a.wav.
    EXPECT_FALSE(config.WriteString("SOUND", "SoundFile:", "b.wav\n[SPEED]\nPlaySpeed:=1"));
    EXPECT_EQ(Read(), "[SOUND]\nSoundFile:=a.wav\n");
    EXPECT_TRUE(config.WriteInt("SPEED", "PlaySpeed:", -7));
    // CConfig hands back the stored number as it is; a speed of -7 would become the default only
    // in LoadSettings.
    EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 0), -7);
}

}  // namespace
}  // namespace ventrolo::settings
