/*
 * Checks how the history folder is picked: a folder from the settings wins, and without one a
 * default is built from environment values. DefaultHistoryFolder takes those values as an
 * argument, so most cases pass them in directly and one test goes through the real process
 * environment. The default paths differ by platform, so Windows has its own cases.
 */
#include "history/history_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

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
    // With no absolute folder to build on, the answer is an empty path, not one relative to the
    // working directory.
    EXPECT_EQ(DefaultHistoryFolder({"", ""}), fs::path());
    EXPECT_EQ(DefaultHistoryFolder({"", "relative"}), fs::path());
}

// Puts the variable back as it was when the test ends.
class EnvironmentKept {
  public:
    explicit EnvironmentKept(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) {
            // Copied, because a later setenv may invalidate the pointer getenv gave. An empty
            // optional means the variable was unset, which differs from set but empty.
            value_ = value;
        }
    }
    ~EnvironmentKept() {
        if (value_) {
            ::setenv(name_, value_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    EnvironmentKept(const EnvironmentKept&) = delete;
    EnvironmentKept& operator=(const EnvironmentKept&) = delete;

  private:
    const char* name_;
    std::optional<std::string> value_;
};

TEST(HistoryFolder, FromTheProcessEnvironment) {
    // Both guards must exist before the first setenv, or they would put back this test's values.
    const EnvironmentKept data("XDG_DATA_HOME");
    const EnvironmentKept home("HOME");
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
#ifdef _WIN32
    const DataEnvironment environment{"C:\\Users\\me\\AppData\\Roaming", ""};
    const std::string absolute = "C:\\srv\\h\xc3\xa4nde";
#else
    const DataEnvironment environment{"", "/home/me"};
    const std::string absolute = "/srv/h\xc3\xa4nde";
#endif
    EXPECT_EQ(ChosenHistoryFolder("", environment), DefaultHistoryFolder(environment));
    EXPECT_EQ(ChosenHistoryFolder(absolute, environment), PathFromUtf8(absolute));
    // A relative one would follow the folder the program was started in.
    EXPECT_EQ(ChosenHistoryFolder("mine", environment), DefaultHistoryFolder(environment) / "mine");
    // The two escaped bytes are one non-ASCII letter in UTF-8; it must survive the way into a path
    // and back.
    EXPECT_EQ(Utf8Text(PathFromUtf8("/srv/h\xc3\xa4nde")), "/srv/h\xc3\xa4nde");
}

}  // namespace
}  // namespace ventrolo::history
