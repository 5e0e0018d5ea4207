#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <tuple>

#include "platform/files.h"
#include "settings/config.h"
#include "settings/settings.h"

namespace ventrolo::settings {
namespace {

namespace fs = std::filesystem;

TEST(UserSettingsFile, FollowsXdgConfigHomeThenHome) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows paths need a drive; the application-data case is below";
#endif
    const struct {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/x/cfg", "/home/u", "/x/cfg/ventrolo/Ventrolo.ini"},
        {"", "/home/u", "/home/u/.config/ventrolo/Ventrolo.ini"},
        {"cfg", "/home/u", "/home/u/.config/ventrolo/Ventrolo.ini"},  // relative: ignored
        {"/x/cfg", "", "/x/cfg/ventrolo/Ventrolo.ini"},
        {"", "", ""},
        {"", "home/u", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserSettingsFile({c.xdg, c.home}), fs::path(c.expected))
            << "XDG_CONFIG_HOME=" << c.xdg << " HOME=" << c.home;
    }
}

// A program folder and a home in a temporary folder. A folder below a regular file can take
// no files for anyone, root included, which permission bits alone would not promise.
class SettingsPlace : public testing::Test {
  protected:
    SettingsPlace()
        : root(fs::temp_directory_path() /
               ("ventrolo-place-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        std::ofstream(root / "plain") << "a file, not a folder";
    }
    ~SettingsPlace() override { fs::remove_all(root); }

    std::string Read(const fs::path& file) const {
        return platform::ReadWholeFile(file).value_or("<missing>");
    }

    fs::path root;
    const fs::path unwritable = root / "plain" / "below";
    const ConfigEnvironment environment{(root / "xdg").string(), (root / "home").string()};
    const fs::path xdgFile = root / "xdg" / "ventrolo" / "Ventrolo.ini";
};

TEST_F(SettingsPlace, AWritableProgramFolderKeepsTheFileBesideTheExecutable) {
    const CConfig config = ProgramConfig(root / "bin" / "ventrolo", environment);
    EXPECT_EQ(config.Path(), root / "bin" / "Ventrolo.ini");
    Settings values;
    values.PlaySpeed = 7;
    ASSERT_TRUE(SaveSettings(config, values));
    EXPECT_EQ(LoadSettings(CConfig(root / "bin" / "ventrolo")).PlaySpeed, 7);
    EXPECT_FALSE(fs::exists(root / "xdg"));
    // The writability probe leaves nothing behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "bin"), fs::directory_iterator()), 1);
}

TEST_F(SettingsPlace, AnUnwritableProgramFolderUsesTheUserFileInTheSameFormat) {
    const CConfig config = ProgramConfig(unwritable / "bin" / "ventrolo", environment);
    EXPECT_EQ(config.Path(), xdgFile);
    EXPECT_EQ(LoadSettings(config).PlaySpeed, Settings{}.PlaySpeed);  // no file yet

    Settings values;
    values.PlaySpeed = 9;
    values.SoundFile = "bell.wav";
    ASSERT_TRUE(SaveSettings(config, values));  // makes the missing folders
    const std::string text = Read(xdgFile);
    EXPECT_EQ(text.rfind("[SPEED]\nPlaySpeed:=9\n[GENERAL]\nAlwaysHint:=1\n", 0), 0u) << text;
    EXPECT_NE(text.find("SoundFile:=bell.wav\n"), std::string::npos) << text;
    EXPECT_EQ(LoadSettings(ProgramConfig(unwritable / "bin" / "ventrolo", environment)).PlaySpeed,
              9);
#ifndef _WIN32
    // Private to the user, as the XDG rules ask of a folder they make.
    struct stat info {};
    ASSERT_EQ(::stat(xdgFile.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
#endif
}

#ifdef _WIN32
// A program installed where it may not write keeps its settings in the user's application
// data, as Windows programs do.
TEST(UserSettingsFile, OnWindowsIsInTheApplicationData) {
    const char* appData = std::getenv("APPDATA");
    ASSERT_NE(appData, nullptr);
    EXPECT_EQ(UserSettingsFile(ConfigEnvironment::FromProcess()),
              fs::path(appData) / "ventrolo" / "Ventrolo.ini");
}

// A user name outside the ANSI code page: the narrow environment would hand over question
// marks in its place.
TEST(UserSettingsFile, OnWindowsKeepsAUserFolderOfAnyName) {
    const std::wstring kept = _wgetenv(L"APPDATA");
    const std::wstring greek =
        L"C:\\users\\\u0394\u03b7\u03bc\u03ae\u03c4\u03c1\u03b7\u03c2\\AppData";
    ASSERT_EQ(_wputenv_s(L"APPDATA", greek.c_str()), 0);
    const fs::path file = UserSettingsFile(ConfigEnvironment::FromProcess());
    _wputenv_s(L"APPDATA", kept.c_str());
    EXPECT_EQ(file.wstring(), greek + L"\\ventrolo\\Ventrolo.ini");
}
#endif

TEST_F(SettingsPlace, WithNoUserFolderTheFileStaysBesideTheProgramAndSavesFail) {
    const CConfig config = ProgramConfig(unwritable / "ventrolo", ConfigEnvironment{});
    EXPECT_EQ(config.Path(), unwritable / "Ventrolo.ini");
    EXPECT_FALSE(SaveSettings(config, Settings{}));
}

TEST_F(SettingsPlace, AnUnwritableUserFolderFailsTheSaveAndKeepsTheOldFile) {
    const ConfigEnvironment blocked{(unwritable / "xdg").string(), ""};
    const CConfig config = ProgramConfig(unwritable / "bin" / "ventrolo", blocked);
    EXPECT_EQ(config.Path(), unwritable / "xdg" / "ventrolo" / "Ventrolo.ini");
    EXPECT_FALSE(SaveSettings(config, Settings{}));

    // A user folder that holds a file but takes no new one: the save goes through a new file.
    const std::string old = "[SPEED]\nPlaySpeed:=2\n";
    fs::create_directories(xdgFile.parent_path());
    std::ofstream(xdgFile, std::ios::binary) << old;
    fs::create_directory(xdgFile.string() + ".tmp");
    EXPECT_FALSE(SaveSettings(ProgramConfig(unwritable / "bin" / "ventrolo", environment), {}));
    EXPECT_EQ(Read(xdgFile), old);
}

// Values kept for the running program after a failed save are the ones the next start would
// load, had the save worked.
TEST_F(SettingsPlace, NormalisedValuesAreWhatALoadMakesOfThem) {
    auto fields = [](const Settings& s) {
        return std::tuple(s.PlaySpeed, s.AlwaysHint, s.MinimizeToTray, s.AlwaysOnTop,
                          s.AlwaysPlayAgain, s.PlayTime, s.PlaySoundOnStart, s.SoundFile,
                          s.EditValue, s.BetMax, s.Strategy, s.PayTable, s.CustomPays);
    };
    Settings odd;
    odd.PlaySpeed = 11;
    odd.AlwaysPlayAgain = false;
    odd.PlayTime = 2;  // a play time ends the play: play again is on
    odd.EditValue = kNoSelection;
    odd.Strategy = 5;
    odd.PayTable = -2;
    odd.CustomPays[3] = kMaxPay + 1;
    odd.CustomPays[4] = 7;
    Settings plain;
    plain.PlaySpeed = 1;
    plain.EditValue = kBetRandom;
    plain.Strategy = kStrategyBestReturn;
    plain.PayTable = kPayTableCustom;
    const CConfig config(root / "bin" / "ventrolo");
    for (const Settings& values : {odd, plain, Settings{}}) {
        ASSERT_TRUE(SaveSettings(config, values));
        EXPECT_EQ(fields(Normalised(values)), fields(LoadSettings(config)));
    }
    EXPECT_EQ(Normalised(odd).PlaySpeed, Settings{}.PlaySpeed);  // not merely unchanged
    EXPECT_TRUE(Normalised(odd).AlwaysPlayAgain);
}

}  // namespace
}  // namespace ventrolo::settings
