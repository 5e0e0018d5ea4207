#include "history/history_folder.h"

#include <gtest/gtest.h>

namespace ventrolo::history {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
TEST(HistoryFolder, XdgDataHomeThenHome) {
    EXPECT_EQ(DefaultHistoryFolder({"/data/me", "/home/me"}), fs::path("/data/me/ventrolo"));
    EXPECT_EQ(DefaultHistoryFolder({"", "/home/me"}), fs::path("/home/me/.local/share/ventrolo"));
    // The XDG rules ignore a relative $XDG_DATA_HOME.
    EXPECT_EQ(DefaultHistoryFolder({"data", "/home/me"}),
              fs::path("/home/me/.local/share/ventrolo"));
    EXPECT_EQ(DefaultHistoryFolder({"", ""}), fs::path());
    EXPECT_EQ(DefaultHistoryFolder({"", "relative"}), fs::path());
}

TEST(HistoryFolder, FromTheProcessEnvironment) {
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    ::setenv("HOME", "/tmp/home", 1);
    EXPECT_EQ(DefaultHistoryFolder(DataEnvironment::FromProcess()),
              fs::path("/tmp/xdg-data/ventrolo"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultHistoryFolder(DataEnvironment::FromProcess()),
              fs::path("/tmp/home/.local/share/ventrolo"));
}
#else
TEST(HistoryFolder, AppDataThenUserProfile) {
    EXPECT_EQ(DefaultHistoryFolder({"C:\\Users\\me\\AppData\\Roaming", "C:\\Users\\me"}),
              fs::path("C:\\Users\\me\\AppData\\Roaming\\ventrolo"));
    EXPECT_EQ(DefaultHistoryFolder({"", "C:\\Users\\me"}),
              fs::path("C:\\Users\\me\\AppData\\Roaming\\ventrolo"));
}
#endif

TEST(HistoryFolder, TheSettingWinsOverTheDefault) {
    const DataEnvironment environment{"", "/home/me"};
    EXPECT_EQ(ChosenHistoryFolder("", environment), DefaultHistoryFolder(environment));
    EXPECT_EQ(ChosenHistoryFolder("/srv/hände", environment), PathFromUtf8("/srv/h\xc3\xa4nde"));
    EXPECT_EQ(Utf8Text(PathFromUtf8("/srv/h\xc3\xa4nde")), "/srv/h\xc3\xa4nde");
}

}  // namespace
}  // namespace ventrolo::history
