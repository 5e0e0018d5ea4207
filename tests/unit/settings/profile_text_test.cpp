#include "settings/profile_text.h"

#include <gtest/gtest.h>

namespace ventrolo::settings {
namespace {

std::string After(std::string text, const char* section, const char* key, const char* value) {
    ProfileText profile(std::move(text));
    profile.Set(section, key, value);
    return profile.Bytes();
}

TEST(ProfileText, FindsFirstMatchIgnoringCaseAndBlanks) {
    const ProfileText text(
        "PlaySpeed:=1\n"  // before any section: belongs to none
        "[other]\nPlaySpeed:=2\n"
        "[ Speed ]\n  playspeed: =  7 \nPlaySpeed:=8\n"
        "[SPEED]\nPlaySpeed:=9\n");
    EXPECT_EQ(text.Find("SPEED", "PlaySpeed:"), "7");
    EXPECT_EQ(text.Find("speed", "PLAYSPEED:"), "7");
    EXPECT_FALSE(text.Find("SPEED", "PlaySpeed"));  // the colon belongs to the key
    EXPECT_FALSE(text.Find("GENERAL", "PlaySpeed:"));
}

TEST(ProfileText, KeysInALaterDuplicateSectionAreNotSeen) {
    const ProfileText text("[SOUND]\nOther=1\n[SOUND]\nSoundFile:=b.wav\n");
    EXPECT_FALSE(text.Find("SOUND", "SoundFile:"));
}

TEST(ProfileText, ReadsCrLfAndAMissingLastNewline) {
    const ProfileText text("[A]\r\nk=1\r\n[B]\r\nk=two");
    EXPECT_EQ(text.Find("A", "k"), "1");
    EXPECT_EQ(text.Find("B", "k"), "two");
}

TEST(ProfileText, EditsInPlaceAndKeepsEveryOtherByte) {
    struct Case {
        const char* before;
        const char* section;
        const char* key;
        const char* after;
    } cases[] = {
        // Existing line rewritten in place, with the caller's spelling of the key.
        {"; mine\n[speed]\n playspeed: = 3 ; x\nUnknown=keep \n", "SPEED",
         "PlaySpeed:", "; mine\n[speed]\nPlaySpeed:=5\nUnknown=keep \n"},
        // New key at the end of its section, before trailing blank lines.
        {"[SPEED]\nA=1\n\n[SOUND]\nB=2\n", "SPEED",
         "PlaySpeed:", "[SPEED]\nA=1\nPlaySpeed:=5\n\n[SOUND]\nB=2\n"},
        {"[SPEED]\n[SOUND]\n", "SPEED", "PlaySpeed:", "[SPEED]\nPlaySpeed:=5\n[SOUND]\n"},
        // New section at the end, also after a last line without newline.
        {"[SOUND]\nB=2", "SPEED", "PlaySpeed:", "[SOUND]\nB=2\n[SPEED]\nPlaySpeed:=5\n"},
        {"[SPEED]\nA=1", "SPEED", "PlaySpeed:", "[SPEED]\nA=1\nPlaySpeed:=5\n"},
        {"", "SPEED", "PlaySpeed:", "[SPEED]\nPlaySpeed:=5\n"},
        // Line ends follow the file's own.
        {"[SPEED]\r\nA=1\r\n", "SPEED", "PlaySpeed:", "[SPEED]\r\nA=1\r\nPlaySpeed:=5\r\n"},
        {"[SPEED]\r\nPlaySpeed:=1\r\n", "SPEED", "PlaySpeed:", "[SPEED]\r\nPlaySpeed:=5\r\n"},
        // Only the first of duplicate keys and sections is touched.
        {"[SPEED]\nPlaySpeed:=1\nPlaySpeed:=2\n[SPEED]\nPlaySpeed:=3\n", "SPEED",
         "PlaySpeed:", "[SPEED]\nPlaySpeed:=5\nPlaySpeed:=2\n[SPEED]\nPlaySpeed:=3\n"},
        // A key without its colon is another key.
        {"[SPEED]\nPlaySpeed=1\n", "SPEED", "PlaySpeed:", "[SPEED]\nPlaySpeed=1\nPlaySpeed:=5\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(After(c.before, c.section, c.key, "5"), c.after) << c.before;
    }
}

TEST(ProfileText, BinaryBytesSurviveAnEdit) {
    std::string garbage("\x00\xff\x1b[\x80\n=\x00=\n\xfe", 12);
    const std::string edited = After(garbage, "SPEED", "PlaySpeed:", "4");
    EXPECT_EQ(edited.substr(0, garbage.size()), garbage);
    EXPECT_EQ(ProfileText(edited).Find("SPEED", "PlaySpeed:"), "4");
}

}  // namespace
}  // namespace ventrolo::settings
