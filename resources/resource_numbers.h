/*
 * Gives each picture, dialog, menu, control and command one compile-time number, so that code and
 * resources agree on a plain integer. The namespaces keep apart names that repeat: About is dialog
 * 100 in one and command 32774 in another. A number is only unique within its own kind, and for
 * controls only within one dialog. The bitmap numbers are what EmbeddedBitmap takes, so changing
 * one means renaming its .bmp file too.
 */
#pragma once

// The numbers by which the program addresses its resources.

#include <cstdint>

namespace ventrolo::resources {

// Bitmaps, resources/bitmaps/NNN.bmp: the reference pictures of the game screen first.
namespace bitmaps {
inline constexpr int32_t LeftGoldStrip = 166;
inline constexpr int32_t MiddleGoldStrip = 167;
inline constexpr int32_t GreenButtonStrip = 168;
// This number lies among the window's own pictures, between Skin (156) and HintMarker (158), and
// differs from CardAreaMarkerB (175) only in the order of its digits. Neither a range of numbers
// nor the A and B pairing tells the two groups apart.
inline constexpr int32_t CardAreaMarkerA = 157;
inline constexpr int32_t HeldMarker = 174;
inline constexpr int32_t CardAreaMarkerB = 175;
inline constexpr int32_t ContinueLabel = 987;
inline constexpr int32_t HomeIcon = 988;
inline constexpr int32_t BackToGameLabelA = 989;
inline constexpr int32_t BackToGameLabelB = 990;
inline constexpr int32_t ContinueGameLabelA = 991;
inline constexpr int32_t ContinueGameLabelB = 992;

// The window's own pictures.
inline constexpr int32_t AppIcon = 128;     // 32 x 32
inline constexpr int32_t PlayIcon = 133;    // 16 x 16, a red play triangle
inline constexpr int32_t FolderIcon = 134;  // 16 x 16, an open folder
inline constexpr int32_t Skin = 156;        // 227 x 328
inline constexpr int32_t HintMarker = 158;  // 23 x 23, white is transparent

// Button pictures, 90 x 29: normal, hover, pressed, disabled.
inline constexpr int32_t CollapseNormal = 138;
inline constexpr int32_t CollapseHover = 139;
inline constexpr int32_t CollapsePressed = 140;
inline constexpr int32_t ExpandNormal = 141;
inline constexpr int32_t ExpandHover = 142;
inline constexpr int32_t ExpandPressed = 143;
inline constexpr int32_t PlayHintNormal = 144;
inline constexpr int32_t PlayHintHover = 145;
inline constexpr int32_t PlayHintPressed = 146;
inline constexpr int32_t ShowHintNormal = 147;
inline constexpr int32_t ShowHintHover = 148;
inline constexpr int32_t ShowHintPressed = 149;
inline constexpr int32_t AutoPlayNormal = 150;
inline constexpr int32_t AutoPlayHover = 151;
inline constexpr int32_t AutoPlayPressed = 152;
inline constexpr int32_t StopNormal = 153;
inline constexpr int32_t StopHover = 154;
inline constexpr int32_t StopPressed = 155;
// The disabled pictures follow no such step: Stop goes from 153 to 159 (+6), Collapse from 138 to
// 160 (+22). Each has to be looked up by name, not computed from the normal picture.
inline constexpr int32_t StopDisabled = 159;
inline constexpr int32_t CollapseDisabled = 160;
inline constexpr int32_t ExpandDisabled = 161;
inline constexpr int32_t PlayHintDisabled = 162;
// One column narrower than its siblings, as the next picture is one row shorter. Code that takes
// 90 x 29 for granted would reach past the edge of both, so sizes have to come from the picture.
inline constexpr int32_t ShowHintDisabled = 163;  // 89 x 29
inline constexpr int32_t AutoPlayDisabled = 164;  // 90 x 28
}  // namespace bitmaps

// Dialogs and menus.
namespace dialogs {
inline constexpr int32_t About = 100;
inline constexpr int32_t Main = 102;
inline constexpr int32_t MainMenu = 129;
inline constexpr int32_t Options = 130;
inline constexpr int32_t TrayMenu = 137;
}  // namespace dialogs

// Controls of the dialogs.
namespace controls {
inline constexpr int32_t Ok = 1;
inline constexpr int32_t Cancel = 2;
// Main window
inline constexpr int32_t AutoPlay = 1003;
inline constexpr int32_t ShowHint = 1004;
inline constexpr int32_t PlayHint = 1005;
inline constexpr int32_t Collapse = 1006;
inline constexpr int32_t Display = 1009;
// Options
inline constexpr int32_t PlaySpeedGroup = 1001;
// The same number as AutoPlay in the main window. This works because a control number is looked up
// within its own dialog; a handler shared by both dialogs could not tell them apart.
inline constexpr int32_t AutoplayGroup = 1003;
inline constexpr int32_t BetPerDealRadio = 1012;
inline constexpr int32_t BetMaxRadio = 1013;
inline constexpr int32_t BetPerDealList = 1016;
inline constexpr int32_t TestSound = 1036;
inline constexpr int32_t BrowseSound = 1037;
inline constexpr int32_t SoundFile = 1040;
inline constexpr int32_t PlayTimeList = 1041;
inline constexpr int32_t AlwaysPlayAgain = 1042;
inline constexpr int32_t AlwaysOnTop = 1043;
inline constexpr int32_t AlwaysHint = 1044;
inline constexpr int32_t PlaySpeedSlider = 1045;
inline constexpr int32_t PlaySoundOnStart = 1047;
inline constexpr int32_t Default = 1161;
inline constexpr int32_t MinimizeToTray = 1263;
// About box
inline constexpr int32_t TrademarkNotice = 999;
inline constexpr int32_t LegalWarning = 1000;
inline constexpr int32_t WebsiteLink = 1062;
inline constexpr int32_t ContactLink = 1063;
}  // namespace controls

// Menu commands.
namespace commands {
// The commands lie above 32767, so they turn negative if squeezed into a signed 16-bit value.
inline constexpr int32_t ProgramOptions = 32771;
inline constexpr int32_t RequestAFeature = 32772;
inline constexpr int32_t About = 32774;
inline constexpr int32_t Website = 32775;
inline constexpr int32_t SubmitBugReport = 32777;
inline constexpr int32_t Tilko = 32778;
inline constexpr int32_t Instructions = 32781;
inline constexpr int32_t TrayRestore = 32789;
inline constexpr int32_t TrayOptions = 32791;
inline constexpr int32_t AppExit = 57665;
}  // namespace commands

}  // namespace ventrolo::resources
