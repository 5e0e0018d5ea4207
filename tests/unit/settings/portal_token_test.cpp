/*
 * Portal restore tokens are saved through IniRestoreTokenStore into a real Ventrolo.ini, then
 * checked both by loading them again and by looking at the file's bytes and permissions. Each test
 * works in a temporary folder of its own, which the fixture makes and removes.
 */
#include "settings/portal_token.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/files.h"

namespace ventrolo::settings {
namespace {

namespace fs = std::filesystem;

class PortalTokenFile : public testing::Test {
  protected:
    // The process id and test name keep parallel runs apart; leftovers under the same name are
    // cleared before the folder is made.
    PortalTokenFile()
        : folder(fs::temp_directory_path() /
                 ("ventrolo-token-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~PortalTokenFile() override { fs::remove_all(folder); }

    // The path names a program that need not exist: only its folder matters, as the ini file lies
    // beside it.
    CConfig Config() const { return CConfig(folder / "ventrolo"); }
    fs::path IniPath() const { return folder / "Ventrolo.ini"; }
    std::string Read() const { return platform::ReadWholeFile(IniPath()).value_or("<missing>"); }

    fs::path folder;
};

TEST_F(PortalTokenFile, ANewTokenReplacesTheSpentOneBesideTheOtherSettings) {
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // the store reads it.
    std::ofstream(IniPath(), std::ios::binary) << "[SPEED]\nPlaySpeed:=3\n";
    IniRestoreTokenStore store(Config());
    EXPECT_EQ(store.Load(), "");
    store.Save("4b1e-first");
    // A second store with its own config can know the token only from the file.
    EXPECT_EQ(IniRestoreTokenStore(Config()).Load(), "4b1e-first");
    store.Save("77aa-second");
    EXPECT_EQ(Read(), "[SPEED]\nPlaySpeed:=3\n[DESKTOP]\nPortalRestoreToken=77aa-second\n");
    store.Save("");
    EXPECT_EQ(IniRestoreTokenStore(Config()).Load(), "");
}

#ifndef _WIN32
TEST_F(PortalTokenFile, TheFileThatKeepsATokenIsTheUsersAlone) {
    const auto mode = [&] { return fs::status(IniPath()).permissions() & fs::perms::all; };
    // A file made by the token, and one that was there before, readable by all.
    IniRestoreTokenStore(Config()).Save("4b1e-first");
    EXPECT_EQ(mode(), fs::perms::owner_read | fs::perms::owner_write);
    // Replaces the whole mode, so the next save meets a file that group and others can read and
    // has to narrow it.
    fs::permissions(IniPath(), fs::perms::owner_read | fs::perms::owner_write |
                                   fs::perms::group_read | fs::perms::others_read);
    IniRestoreTokenStore(Config()).Save("77aa-second");
    EXPECT_EQ(mode(), fs::perms::owner_read | fs::perms::owner_write);
    // A later save of other settings keeps it so.
    ASSERT_TRUE(Config().WriteString("SPEED", "PlaySpeed:", "3"));
    EXPECT_EQ(mode(), fs::perms::owner_read | fs::perms::owner_write);
}
#endif

TEST_F(PortalTokenFile, ATokenThatWouldForgeKeysForgetsTheOldOne) {
    IniRestoreTokenStore store(Config());
    store.Save("good");
    // Written as it stands, this value would end its line early and add a WINDOW section with a
    // Left: key.
    store.Save("bad\n[WINDOW]\nLeft:=1");
    EXPECT_EQ(store.Load(), "");
    EXPECT_EQ(Read().find("WINDOW"), std::string::npos);
}

}  // namespace
}  // namespace ventrolo::settings
