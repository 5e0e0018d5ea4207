/*
 * Pins down how the sound text from the settings becomes a path, which folders are searched in
 * which order, and where shipped pages are looked for. Cases with fixed folders such as
 * /opt/vk/bin expect a path without any file being made, while those with a TempFolder write real
 * files, because there the answer depends on what exists. Files stay in place until a test ends,
 * so each expectation there holds for the state left by the steps before it.
 */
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
        // Nothing exists there: the first folder is the one named.
        EXPECT_EQ(ResolveSoundPath({c.folder, "/nowhere/share/ventrolo"}, c.text),
                  fs::path(c.expected))
            << c.text;
    }
}

TEST(SoundFolders, TheProgramsThenTheSettingsThenTheDataFolder) {
    // The data folder is share/ventrolo next to the program folder, so /usr/bin gives
    // /usr/share/ventrolo. In the portable case the trailing slash has to go first: fs::path does
    // not treat /opt/vk/bin/ and /opt/vk/bin as equal, and the same folder would be listed twice.
    EXPECT_EQ(
        SoundFolders("/usr/bin", "/home/u/.config/ventrolo/Ventrolo.ini"),
        (std::vector<fs::path>{"/usr/bin", "/home/u/.config/ventrolo", "/usr/share/ventrolo"}));
    // A portable copy keeps its settings beside the program: that folder once.
    EXPECT_EQ(SoundFolders("/opt/vk/bin/", "/opt/vk/bin/Ventrolo.ini"),
              (std::vector<fs::path>{"/opt/vk/bin", "/opt/vk/share/ventrolo"}));
}

TEST(ResolveSoundPath, TheFirstFolderThatHasTheFileWins) {
    const TempFolder root;
    const std::vector<fs::path> folders{root.Path() / "bin", root.Path() / "config",
                                        root.Path() / "share"};
    // Folders without files make the first lookup fall back to folders[0]. The file is then added
    // to 2, 1 and 0 in turn, so each new copy must take over from a lower-ranked one; starting at
    // 0 would leave the order of the others untested.
    for (const auto& folder : folders) {
        fs::create_directories(folder / "sounds");
    }
    auto put = [](const fs::path& file) { std::ofstream(file) << "RIFF"; };
    EXPECT_EQ(ResolveSoundPath(folders, "sounds/x.wav"), folders[0] / "sounds/x.wav");
    put(folders[2] / "sounds/x.wav");
    EXPECT_EQ(ResolveSoundPath(folders, "sounds/x.wav"), folders[2] / "sounds/x.wav");
    put(folders[1] / "sounds/x.wav");
    EXPECT_EQ(ResolveSoundPath(folders, "sounds/x.wav"), folders[1] / "sounds/x.wav");
    put(folders[0] / "sounds/x.wav");
    EXPECT_EQ(ResolveSoundPath(folders, "sounds/x.wav"), folders[0] / "sounds/x.wav");
    fs::create_directories(folders[0] / "dir.wav");  // a folder is not a sound file
    put(folders[1] / "dir.wav");
    EXPECT_EQ(ResolveSoundPath(folders, "dir.wav"), folders[1] / "dir.wav");
}

TEST(ResolveSoundPath, SettingsTextIsUtf8) {
    const TempFolder root;
    const fs::path named = root.Path() / fs::path(u8"Zo\u00eb.wav");
    std::ofstream(named) << "RIFF";
    // U+00EB is the bytes C3 AB in UTF-8, so this text must name the file made above. A lone EB
    // would have to be followed by two continuation bytes, and the full stop after it is none.
    EXPECT_EQ(ResolveSoundPath({root.Path()}, "Zo\xc3\xab.wav"), named);
    // Not UTF-8: still a name, read as the system reads char text.
    EXPECT_EQ(ResolveSoundPath({root.Path()}, "Zo\xeb.wav"),
              root.Path() / fs::path(std::string("Zo\xeb.wav")));
}

TEST(StartupSoundPath, OnlyWhenSwitchedOnAndAFileIsNamed) {
    const std::vector<fs::path> folders{"/opt/vk/bin"};
    settings::Settings values;
    EXPECT_EQ(StartupSoundPath(values, folders), std::nullopt);  // off by default
    values.PlaySoundOnStart = true;
    EXPECT_EQ(StartupSoundPath(values, folders), fs::path("/opt/vk/bin/Ventrolo.wav"));
    values.SoundFile.clear();
    EXPECT_EQ(StartupSoundPath(values, folders), std::nullopt);
}

TEST(FindShippedFile, BesideTheProgramFirstThenInTheDataFolder) {
    EXPECT_EQ(DataFolder("/usr/bin"), fs::path("/usr/share/ventrolo"));
    const TempFolder root;
    const fs::path bin = root.Path() / "bin";
    const fs::path data = root.Path() / "share" / "ventrolo";
    for (const char* name : {kUserGuideName, kPracticeTableName}) {
        fs::create_directories((bin / name).parent_path());
        fs::create_directories((data / name).parent_path());
        // Unlike ResolveSoundPath, which falls back to the first folder, a miss here gives no
        // path.
        EXPECT_EQ(FindShippedFile(bin, name), std::nullopt) << name;
        EXPECT_EQ(ShippedFileCandidates(bin, name),
                  (std::vector<fs::path>{bin / name, data / name}));

        std::ofstream(data / name) << "installed";
        EXPECT_EQ(FindShippedFile(bin, name), data / name);
        std::ofstream(bin / name) << "unpacked";
        EXPECT_EQ(FindShippedFile(bin, name), bin / name);
    }
}

}  // namespace
}  // namespace ventrolo::ui
