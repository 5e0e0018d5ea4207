/*
 * Drives the options dialog as a user would and checks three things separately: what the controls
 * show, what OK writes to Ventrolo.ini, and what stays in the live settings. Each test builds the
 * dialog on a temporary program folder, finds controls by object name, clicks or types, and then
 * reads the file through Ini() or LoadSettings. OK changes the file but not the live settings, so
 * a test that needs the saved values loads them again. A modal box holds up the click that opens
 * it, so its answer is queued on a timer beforehand.
 */
#include "ui/options_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <vector>

#include "game/hold_values_cache.h"
#include "game/strategy_returns.h"
#include "platform/files.h"
#include "temp_folder.h"
#include "ui/custom_pay_table_dialog.h"
#include "ui/sound_player.h"

namespace ventrolo::ui {
namespace {

namespace fs = std::filesystem;

class OptionsDialogTest : public testing::Test {
  protected:
    // The new folder holds no settings file, so live starts with the defaults, such as PlaySpeed 4
    // and AlwaysHint on.
    OptionsDialogTest() { live = settings::LoadSettings(settings::CConfig(Executable())); }

    settings::Settings& Live() { return live; }

    // No such file is created: only its folder counts, as Ventrolo.ini is expected beside it.
    fs::path Executable() const { return folder.Path() / "ventrolo"; }
    settings::CConfig Config() const { return settings::CConfig(Executable()); }
    std::vector<fs::path> Sounds() const { return {folder.Path()}; }
    // The raw text, so that the order of sections and keys is checked along with the values. A
    // file that is not there gives <missing>, which cannot be taken for an empty one.
    std::string Ini() const {
        return platform::ReadWholeFile(folder.Path() / "Ventrolo.ini").value_or("<missing>");
    }

    // Matches on both the widget's type and its object name. A miss is reported by name and null
    // is returned, as gtest's ASSERT macros cannot be used in a function that returns a value.
    template <typename Widget>
    static Widget* Find(const CProgramOptions& dialog, const char* name) {
        auto* widget = dialog.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static QCheckBox* Check(const CProgramOptions& d, const char* name) {
        return Find<QCheckBox>(d, name);
    }
    static QComboBox* List(const CProgramOptions& d, const char* name) {
        return Find<QComboBox>(d, name);
    }
    static QPushButton* Button(const CProgramOptions& d, const char* name) {
        return Find<QPushButton>(d, name);
    }
    // As the user picks an item: the list shows it and says it was activated.
    static void ChooseItem(QComboBox* list, int index) {
        // Qt emits activated for a user's choice but not for setCurrentIndex, so it is emitted by
        // hand after the index has changed.
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    static QString SpeedCaption(const CProgramOptions& d) {
        return Find<QGroupBox>(d, "PlaySpeedGroup")->title();
    }

    // Declared first, so it exists before the other members and is removed after them.
    TempFolder folder;
    settings::Settings live;
    game::HoldValuesCache values;
    // Built from values, so it has to stay below it: members are initialised in the order of their
    // declaration.
    game::StrategyReturns returns{values};
};

TEST_F(OptionsDialogTest, ShowsTheLiveSettingsWithTheirRules) {
    live.PlaySpeed = 0;  // out of range: becomes 4, in the live settings too
    live.AlwaysHint = false;
    live.MinimizeToTray = true;
    live.AlwaysOnTop = false;
    live.AlwaysPlayAgain = false;
    live.PlayTime = 9;  // no such item
    live.PlaySoundOnStart = false;
    live.SoundFile = "bell.wav";
    live.EditValue = 5;
    live.BetMax = false;

    const CProgramOptions dialog(Config(), Sounds(), live, returns);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Program options"));
    EXPECT_FALSE(Check(dialog, "AlwaysHint")->isChecked());
    EXPECT_TRUE(Check(dialog, "MinimizeToTray")->isChecked());
    EXPECT_FALSE(Check(dialog, "AlwaysOnTop")->isChecked());
    EXPECT_FALSE(Check(dialog, "AlwaysPlayAgain")->isChecked());
    // Disabled because "Always play again" is off; the index is -1 because 9 matches no item and
    // leaves the list without a selection.
    EXPECT_FALSE(List(dialog, "PlayTimeList")->isEnabled());
    EXPECT_EQ(List(dialog, "PlayTimeList")->currentIndex(), -1);
    EXPECT_EQ(Find<QLineEdit>(dialog, "SoundFile")->text(), QStringLiteral("bell.wav"));
    for (const char* name : {"SoundFile", "TestSound", "BrowseSound"}) {
        EXPECT_FALSE(Find<QWidget>(dialog, name)->isEnabled()) << name;
    }
    EXPECT_EQ(Find<QSlider>(dialog, "PlaySpeedSlider")->value(), 4);
    EXPECT_EQ(Live().PlaySpeed, 4);
    EXPECT_EQ(SpeedCaption(dialog), QStringLiteral("Play Speed        4  "));
    // EditValue counts the list's items from 0 for "Current", so 5 is the item "5" and 6 would be
    // "Random".
    EXPECT_TRUE(Find<QRadioButton>(dialog, "BetPerDealRadio")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(dialog, "BetMaxRadio")->isChecked());
    EXPECT_EQ(List(dialog, "BetPerDealList")->currentText(), QStringLiteral("5"));

    // ControlValues reports what the controls hold, so the PlayTime of 9 comes back as -1, the
    // index of no selection.
    const settings::Settings shown = dialog.ControlValues();
    EXPECT_EQ(shown.PlayTime, -1);
    EXPECT_EQ(shown.EditValue, 5);
    EXPECT_EQ(shown.SoundFile, "bell.wav");  // kept although the sound is off
}

TEST_F(OptionsDialogTest, SoundAndPlayAgainRulesFollowTheClicks) {
    // An item other than "Never Stop", so that the list's later change to it can be seen.
    Live().PlayTime = 1;
    CProgramOptions dialog(Config(), Sounds(), live, returns);
    QCheckBox* playAgain = Check(dialog, "AlwaysPlayAgain");
    QComboBox* playTime = List(dialog, "PlayTimeList");
    ASSERT_TRUE(playAgain->isChecked());
    ASSERT_TRUE(playTime->isEnabled());

    // The sound is off by default, so this click turns it on and has to enable its three controls
    // at once.
    Check(dialog, "PlaySoundOnStart")->click();
    for (const char* name : {"SoundFile", "TestSound", "BrowseSound"}) {
        EXPECT_TRUE(Find<QWidget>(dialog, name)->isEnabled()) << name;
    }

    playAgain->click();  // cleared: "Never Stop", list disabled, and it stays cleared
    // Going to "Never Stop" changes the list's index too. If that counted as choosing a play time,
    // the box would check itself again.
    EXPECT_FALSE(playAgain->isChecked());
    EXPECT_EQ(playTime->currentText(), QStringLiteral("Never Stop"));
    EXPECT_FALSE(playTime->isEnabled());

    playAgain->click();  // checked again: the list comes back with "Never Stop" kept
    EXPECT_TRUE(playTime->isEnabled());
    EXPECT_EQ(playTime->currentText(), QStringLiteral("Never Stop"));

    // Choosing a play time checks "Always play again".
    playAgain->setChecked(false);
    // The box was cleared by setChecked, which emits no clicked signal. The key then picks the
    // item that begins with 2, and the box has to follow that choice.
    QTest::keyClicks(playTime, QStringLiteral("2"));
    EXPECT_EQ(playTime->currentText(), QStringLiteral("2 hour"));
    EXPECT_TRUE(playAgain->isChecked());
}

TEST_F(OptionsDialogTest, OkSavesTheControlsInTheFileOnly) {
    CProgramOptions dialog(Config(), Sounds(), live, returns);
    // live still holds the defaults, so these two clicks turn AlwaysHint off and the start sound
    // on.
    Check(dialog, "AlwaysHint")->click();
    Check(dialog, "PlaySoundOnStart")->click();
    Find<QLineEdit>(dialog, "SoundFile")->setText(QStringLiteral("sounds/x.wav"));
    Find<QSlider>(dialog, "PlaySpeedSlider")->setValue(10);
    EXPECT_EQ(SpeedCaption(dialog), QStringLiteral("Play Speed        10  "));
    Find<QRadioButton>(dialog, "BetPerDealRadio")->click();
    QTest::keyClick(List(dialog, "BetPerDealList"), Qt::Key_Down);  // "Current" -> "1"
    Find<QRadioButton>(dialog, "BestReturnRadio")->click();
    ChooseItem(List(dialog, "PayTableList"), settings::kPayTableNsud);

    // click() runs the dialog's handler before it returns, so the result and the file can be
    // checked straight away.
    Button(dialog, "Ok")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Saved());
    // The whole file is compared, so settings nobody touched must appear with their defaults.
    // BetPerDealList's second item gives EditValue 1, the best-return radio gives Strategy 1, and
    // the pay table is saved by its index, 1. The ten rows under [PAY-TABLE] are the custom pays,
    // written even though another table is chosen.
    EXPECT_EQ(Ini(),
              "[SPEED]\nPlaySpeed:=10\n"
              "[GENERAL]\nAlwaysHint:=0\nMinimizeToTray:=0\nAlwaysOnTop:=1\n"
              "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=6\nEditValue:=1\nBetMax:=0\n"
              "[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=sounds/x.wav\n"
              "[STRATEGY]\nStrategy:=1\nPayTable:=1\n"
              "[PAY-TABLE]\nNaturalRoyal:=800\nFourDeuces:=200\nWildRoyal:=25\n"
              "FiveOfAKind:=15\nStraightFlush:=9\nFourOfAKind:=5\nFullHouse:=3\nFlush:=2\n"
              "Straight:=2\nThreeOfAKind:=1\n"
              "[HISTORY]\nKeepHistory:=1\nFolder:=\n");
    // The main window reloads; until then the running program keeps its settings.
    EXPECT_TRUE(Live().AlwaysHint);
    EXPECT_EQ(Live().PlaySpeed, 4);
}

// The folder field and its Browse button follow the check box; an empty field stands for
// the default folder, shown greyed in it.
TEST_F(OptionsDialogTest, HandHistoryIsKeptWhereTheUserSays) {
    CProgramOptions dialog(Config(), Sounds(), live, returns);
    QCheckBox* keep = Check(dialog, "KeepHistory");
    auto* folderField = Find<QLineEdit>(dialog, "HistoryFolder");
    QPushButton* browse = Button(dialog, "BrowseHistoryFolder");
    EXPECT_EQ(keep->text(), QStringLiteral("Keep a hand history"));
    EXPECT_TRUE(keep->isChecked());
    EXPECT_TRUE(folderField->isEnabled());
    EXPECT_TRUE(browse->isEnabled());
    EXPECT_EQ(folderField->text(), QString());
    EXPECT_TRUE(folderField->placeholderText().endsWith(QStringLiteral("ventrolo")))
        << folderField->placeholderText().toStdString();

    keep->click();
    EXPECT_FALSE(folderField->isEnabled());
    EXPECT_FALSE(browse->isEnabled());
    keep->click();
    EXPECT_TRUE(folderField->isEnabled());
    // Spaces round the path must be trimmed, and the letter outside ASCII must be written as
    // UTF-8, where it takes the two bytes c3 a4.
    folderField->setText(QStringLiteral(" /home/me/Poker h\u00e4nde "));
    keep->click();

    Button(dialog, "Ok")->click();
    EXPECT_TRUE(dialog.Saved());
    // The folder is saved although the history is off, so turning it on later finds the same
    // place.
    EXPECT_NE(Ini().find("[HISTORY]\nKeepHistory:=0\nFolder:=/home/me/Poker h\xc3\xa4nde\n"),
              std::string::npos)
        << Ini();
    // Read back too: the path has to survive loading as well as saving, without its outer spaces.
    settings::Settings saved = settings::LoadSettings(Config());
    EXPECT_FALSE(saved.KeepHistory);
    EXPECT_EQ(saved.HistoryFolder, "/home/me/Poker h\xc3\xa4nde");

    // Shown again from the settings, and back to the defaults by "Default".
    CProgramOptions again(Config(), Sounds(), saved, returns);
    EXPECT_FALSE(Check(again, "KeepHistory")->isChecked());
    EXPECT_FALSE(Find<QLineEdit>(again, "HistoryFolder")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(again, "HistoryFolder")->text(),
              QStringLiteral("/home/me/Poker h\u00e4nde"));
    // Default has to undo both parts, checking the box and emptying the field, which then stands
    // for the default folder again.
    Button(again, "Default")->click();
    EXPECT_TRUE(Check(again, "KeepHistory")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(again, "HistoryFolder")->text(), QString());
}

// Each strategy's return on the chosen table is worked out, not written in: the rules'
// about a second after the table is chosen.
TEST_F(OptionsDialogTest, ShowsEachStrategysReturnOnTheChosenPayTable) {
    CProgramOptions dialog(Config(), Sounds(), live, returns);
    auto* rules = Find<QLabel>(dialog, "RulesReturn");
    auto* best = Find<QLabel>(dialog, "BestReturnReturn");
    // Waits for both labels at once and handles events meanwhile, since the figures arrive after
    // the choice. qWaitFor returns as soon as both texts match, so the limit of 600000 ms, ten
    // minutes, is used up only on failure.
    auto shows = [&](const char* r, const char* b) {
        return QTest::qWaitFor(
            [&] { return rules->text() == QLatin1String(r) && best->text() == QLatin1String(b); },
            600000);
    };
    EXPECT_TRUE(Find<QRadioButton>(dialog, "RulesRadio")->isChecked());
    EXPECT_TRUE(shows("86.329 %", "100.762 %")) << rules->text().toStdString();

    // Both figures fall, the best return from 100.762 to 99.728, so labels left over from the
    // first table cannot pass.
    ChooseItem(List(dialog, "PayTableList"), settings::kPayTableNsud);
    EXPECT_TRUE(shows("84.865 %", "99.728 %")) << rules->text().toStdString();
}

// Custom... opens the table's rows; what OK there keeps is saved, Cancel there keeps the
// table chosen before.
TEST_F(OptionsDialogTest, CustomPayTableIsEditedAndSaved) {
    CProgramOptions dialog(Config(), Sounds(), live, returns);
    QComboBox* table = List(dialog, "PayTableList");
    // Queues the answer before the editor exists. ChooseItem opens the editor as a modal dialog
    // and returns only once it is closed, so the timer fires inside the editor's own event loop.
    // The row picks the spin box by name, Pay3 for row 3. The inner lambda copies its values,
    // because the parameters are gone by the time it runs.
    auto answerEditor = [](int row, int pay, bool keep) {
        QTimer::singleShot(0, [=] {
            auto* editor = qobject_cast<CustomPayTableDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            editor->findChild<QSpinBox*>(QStringLiteral("Pay%1").arg(row))->setValue(pay);
            keep ? editor->accept() : editor->reject();
        });
    };
    answerEditor(3, 16, false);
    ChooseItem(table, settings::kPayTableCustom);
    // The list already showed the custom item when the editor opened, so Cancel has to move it
    // back.
    EXPECT_EQ(table->currentIndex(), settings::kPayTableFull);

    answerEditor(3, 16, true);
    ChooseItem(table, settings::kPayTableCustom);
    EXPECT_EQ(table->currentIndex(), settings::kPayTableCustom);
    Button(dialog, "Ok")->click();
    live = settings::LoadSettings(settings::CConfig(Executable()));
    EXPECT_EQ(Live().PayTable, settings::kPayTableCustom);
    // Rows count from 0, so row 3 is the fourth value: 15 by default, now 16. The other rows keep
    // their defaults.
    EXPECT_EQ(Live().CustomPays,
              (std::array<int32_t, settings::kPayRows>{800, 200, 25, 16, 9, 5, 3, 2, 2, 1}));
}

TEST_F(OptionsDialogTest, TypedBetTextIsNotAnItem) {
    // Text that matches no item is saved as -1, which loading turns into 0, "Current". Text that
    // matches an item is saved as that item's index, 6 for "Random".
    const struct {
        const char* typed;
        int32_t saved;
        int32_t loaded;
    } cases[] = {{"7", -1, 0}, {"Random", 6, 6}};
    for (const auto& c : cases) {
        CProgramOptions dialog(Config(), Sounds(), live, returns);
        QComboBox* bet = List(dialog, "BetPerDealList");
        // Starts from a real item, so that an index left at 3 would show up in the file.
        bet->setCurrentIndex(3);
        // The first key replaces the selected text; without this the typed text would be added to
        // what the item shows.
        bet->lineEdit()->selectAll();
        QTest::keyClicks(bet->lineEdit(), QLatin1String(c.typed));
        Button(dialog, "Ok")->click();
        EXPECT_NE(Ini().find("EditValue:=" + std::to_string(c.saved) + "\n"), std::string::npos)
            << c.typed << "\n"
            << Ini();
        live = settings::LoadSettings(settings::CConfig(Executable()));
        EXPECT_EQ(Live().EditValue, c.loaded) << c.typed;
    }
    // live now holds the 6 of the last case, so a new dialog must show that item. The temporary
    // dialog lives until the end of the whole expression, long enough for its list to be read.
    EXPECT_EQ(
        List(CProgramOptions(Config(), Sounds(), live, returns), "BetPerDealList")->currentText(),
        QStringLiteral("Random"));
}

TEST_F(OptionsDialogTest, DefaultThenCancelChangesNothing) {
    // Each value set here differs from its default, so Default has to move the control that shows
    // it.
    settings::Settings stored;
    stored.PlaySpeed = 8;
    stored.AlwaysHint = false;
    stored.MinimizeToTray = true;
    stored.AlwaysOnTop = false;
    stored.AlwaysPlayAgain = false;
    stored.PlaySoundOnStart = true;
    stored.SoundFile = "/home/me/bell.wav";
    stored.EditValue = 2;
    stored.BetMax = false;
    ASSERT_TRUE(settings::SaveSettings(settings::CConfig(Executable()), stored));
    live = settings::LoadSettings(settings::CConfig(Executable()));
    // Taken after the save, so the later comparison is with a real file and not with <missing>.
    const std::string before = Ini();

    CProgramOptions dialog(Config(), Sounds(), live, returns);
    Button(dialog, "Default")->click();
    EXPECT_TRUE(Check(dialog, "AlwaysHint")->isChecked());
    EXPECT_FALSE(Check(dialog, "MinimizeToTray")->isChecked());
    EXPECT_TRUE(Check(dialog, "AlwaysOnTop")->isChecked());
    EXPECT_TRUE(Check(dialog, "AlwaysPlayAgain")->isChecked());
    // Default checks "Always play again", and the list has to be enabled along with it, as after a
    // click.
    EXPECT_TRUE(List(dialog, "PlayTimeList")->isEnabled());
    EXPECT_EQ(List(dialog, "PlayTimeList")->currentText(), QStringLiteral("Never Stop"));
    EXPECT_FALSE(Check(dialog, "PlaySoundOnStart")->isChecked());
    EXPECT_FALSE(Find<QLineEdit>(dialog, "SoundFile")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(dialog, "SoundFile")->text(), QStringLiteral("Ventrolo.wav"));
    EXPECT_EQ(Find<QSlider>(dialog, "PlaySpeedSlider")->value(), 4);
    EXPECT_EQ(SpeedCaption(dialog), QStringLiteral("Play Speed        4  "));
    EXPECT_TRUE(Find<QRadioButton>(dialog, "BetMaxRadio")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(dialog, "BetPerDealRadio")->isChecked());
    EXPECT_EQ(List(dialog, "BetPerDealList")->currentText(), QStringLiteral("Current"));

    // Default changed the controls alone, so Cancel has nothing to undo: the file and live still
    // hold the stored values, such as the speed of 8.
    Button(dialog, "Cancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Ini(), before);
    EXPECT_EQ(Live().PlaySpeed, 8);
    EXPECT_EQ(Live().SoundFile, "/home/me/bell.wav");
}

// The user's configuration folder holds the old file but takes no new one, as the save needs.
TEST_F(OptionsDialogTest, AFailedSaveSaysWhereAndKeepsTheOldFile) {
    const fs::path file = folder.Path() / "config" / "ventrolo" / "Ventrolo.ini";
    fs::create_directories(file.parent_path());
    const std::string old = "[SPEED]\nPlaySpeed:=2\n";
    std::ofstream(file) << old;
    // A folder under the name of the save's temporary file makes the write fail, even for a user
    // whom file permissions would not stop.
    fs::create_directory(file.string() + ".tmp");

    CProgramOptions dialog(settings::CConfig::UserFile(file), Sounds(), live, returns);
    Find<QSlider>(dialog, "PlaySpeedSlider")->setValue(9);
    QString told;
    // The message box runs its own event loop within the click below, so the answer must be queued
    // first. Capturing by reference is enough, as told is still in scope when the box is closed.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        told = box->text();
        box->accept();
    });
    Button(dialog, "Ok")->click();
    EXPECT_TRUE(told.contains(QString::fromStdString(file.string()))) << told.toStdString();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);  // the options still apply for now
    // Accepted together with an unsaved state tells the caller that the file is out of date; the
    // speed of 9 can then be had only from ControlValues.
    EXPECT_FALSE(dialog.Saved());
    EXPECT_EQ(dialog.ControlValues().PlaySpeed, 9);
    // Not a byte may change: a save that fails must not leave the old file cut short.
    EXPECT_EQ(platform::ReadWholeFile(file), old);
}

TEST_F(OptionsDialogTest, TestButtonPlaysTheTextBelowTheProgramFolder) {
    std::vector<fs::path> played;
    // The player is shared by the whole process. It is put back before the check, so that no later
    // test calls a lambda whose played is gone.
    const SoundPlayer previous =
        ReplaceSoundPlayer([&](const fs::path& file) { played.push_back(file); });
    // The test button is enabled only while the sound is on, and click() does nothing on a
    // disabled button.
    Live().PlaySoundOnStart = true;
    CProgramOptions dialog(Config(), Sounds(), live, returns);
    QLineEdit* text = Find<QLineEdit>(dialog, "SoundFile");
    for (const char* typed : {"", "Ventrolo.wav", "sounds/x.wav", "/abs/x.wav"}) {
        text->setText(QLatin1String(typed));
        Button(dialog, "TestSound")->click();
    }
    ReplaceSoundPlayer(previous);
    // Four clicks give three sounds: the empty text plays nothing, the two relative names are
    // taken below the program folder, and the absolute path stays as it is.
    EXPECT_EQ(played, (std::vector<fs::path>{folder.Path() / "Ventrolo.wav",
                                             folder.Path() / "sounds/x.wav", "/abs/x.wav"}));
}

}  // namespace
}  // namespace ventrolo::ui
