#include "ui/sound_path.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_folder.h"
#include "ui/user_guide_path.h"

namespace ventrolo::ui {
namespace {

namespace fs = std::filesystem;

TEST(ResolveSoundPath, RelativeTextLiesBelowTheProgramFolderAbsoluteTextIsKept) {
    const struct {
        const char* folder;
        const char* text;
        const char* expected;
    } cases[] = {
        {"/opt/vk/bin", "Ventrolo.wav", "/opt/vk/bin/Ventrolo.wav"},
        {"/opt/vk/bin/", "Ventrolo.wav", "/opt/vk/bin/Ventrolo.wav"},
        {"/opt/vk/bin", "sounds/x.wav", "/opt/vk/bin/sounds/x.wav"},
        {"/opt/vk/bin", "/abs/x.wav", "/abs/x.wav"},
        // Kept as typed: no folder is collapsed and nothing is interpreted.
        {"/opt/vk/bin", "../share/x.wav", "/opt/vk/bin/../share/x.wav"},
        {"/opt/vk/bin", "a b; rm -rf $HOME `x`.wav", "/opt/vk/bin/a b; rm -rf $HOME `x`.wav"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveSoundPath(c.folder, c.text), fs::path(c.expected)) << c.text;
    }
}

TEST(StartupSoundPath, OnlyWhenSwitchedOnAndAFileIsNamed) {
    settings::Settings values;
    EXPECT_EQ(StartupSoundPath(values, "/opt/vk/bin"), std::nullopt);  // off by default
    values.PlaySoundOnStart = true;
    EXPECT_EQ(StartupSoundPath(values, "/opt/vk/bin"), fs::path("/opt/vk/bin/Ventrolo.wav"));
    values.SoundFile.clear();
    EXPECT_EQ(StartupSoundPath(values, "/opt/vk/bin"), std::nullopt);
}

TEST(FindUserGuide, BesideTheProgramFirstThenOneFolderUp) {
    const TempFolder root;
    const fs::path bin = root.Path() / "bin";
    fs::create_directories(bin / "docs");
    fs::create_directories(root.Path() / "docs");
    EXPECT_EQ(FindUserGuide(bin), std::nullopt);

    std::ofstream(root.Path() / kUserGuideName) << "above";
    EXPECT_EQ(FindUserGuide(bin), root.Path() / kUserGuideName);

    std::ofstream(bin / kUserGuideName) << "beside";
    EXPECT_EQ(FindUserGuide(bin), bin / kUserGuideName);
}

}  // namespace
}  // namespace ventrolo::ui
