/*
 * Checks that a window position survives a save and a load through Ventrolo.ini, that unusable
 * values load as no position, and that a save that fails leaves the earlier file readable. The
 * fixture gives each test its own folder; the tests put the starting text there, then compare both
 * the raw file and the loaded point.
 */
#include "settings/window_position.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/files.h"

namespace ventrolo::settings {
namespace {

namespace fs = std::filesystem;

class WindowPositionFile : public testing::Test {
  protected:
    WindowPositionFile()
        : folder(fs::temp_directory_path() /
                 ("ventrolo-position-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Clears what an interrupted run with the same process id and test name may have left.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~WindowPositionFile() override { fs::remove_all(folder); }

    CConfig Config() const { return CConfig(folder / "ventrolo"); }
    fs::path IniPath() const { return folder / "Ventrolo.ini"; }
    void Write(const std::string& bytes) const {
        std::ofstream(IniPath(), std::ios::binary) << bytes;
    }
    std::string Read() const { return platform::ReadWholeFile(IniPath()).value_or("<missing>"); }

    fs::path folder;
};

TEST_F(WindowPositionFile, SavesBothKeysBesideTheOptionsAndReadsThemBack) {
    Write("[SPEED]\nPlaySpeed:=3\n");
    ASSERT_TRUE(SaveWindowPosition(Config(), Point{-1200, 45}));
    EXPECT_EQ(Read(), "[SPEED]\nPlaySpeed:=3\n[WINDOW]\nLeft:=-1200\nTop:=45\n");
    EXPECT_EQ(LoadWindowPosition(Config()), (Point{-1200, 45}));

    // The second save rewrites the two values where they stand: no second [WINDOW] section appears
    // and [SPEED] keeps its line.
    ASSERT_TRUE(SaveWindowPosition(Config(), Point{870, 40}));
    EXPECT_EQ(Read(), "[SPEED]\nPlaySpeed:=3\n[WINDOW]\nLeft:=870\nTop:=40\n");
    EXPECT_EQ(LoadWindowPosition(Config()), (Point{870, 40}));
}

TEST_F(WindowPositionFile, MissingOrMangledValuesGiveNoPosition) {
    EXPECT_EQ(LoadWindowPosition(Config()), std::nullopt);  // no file at all
    const char* files[] = {
        "[SPEED]\nPlaySpeed:=3\n",
        "[WINDOW]\nLeft:=10\n",
        "[WINDOW]\nTop:=10\n",
        "[WINDOW]\nLeft:=\nTop:=10\n",
        "[WINDOW]\nLeft:=abc\nTop:=10\n",
        "[WINDOW]\nLeft:=12px\nTop:=10\n",
        "[WINDOW]\nLeft:=1.5\nTop:=10\n",
        "[WINDOW]\nLeft:=10\nTop:=99999999999\n",
        "[WINDOW]\nLeft=10\nTop=10\n",  // keys without their colon
    };
    for (const char* file : files) {
        Write(file);
        EXPECT_EQ(LoadWindowPosition(Config()), std::nullopt) << file;
    }
    // Letter case, spaces around the value and the carriage return make no difference: "left:= 10
    // \r" still gives 10.
    Write("[window]\r\nleft:= 10 \r\nTOP:=-20\r\n");
    EXPECT_EQ(LoadWindowPosition(Config()), (Point{10, -20}));
}

TEST_F(WindowPositionFile, FailedSaveLeavesTheOldFile) {
    const std::string old = "[WINDOW]\nLeft:=1\nTop:=2\n";
    Write(old);
    // A directory under this name cannot be opened as a file even by root, so the save fails
    // whatever the user's rights.
    fs::create_directory(folder / "Ventrolo.ini.tmp");  // the temporary file cannot be made
    EXPECT_FALSE(SaveWindowPosition(Config(), Point{300, 400}));
    EXPECT_EQ(Read(), old);
    EXPECT_EQ(LoadWindowPosition(Config()), (Point{1, 2}));
}

}  // namespace
}  // namespace ventrolo::settings
