/*
 * Exercises the calls that open support pages and the bug report window, from collected data to
 * files on disk. The page calls are judged by the URLs gathered in OpenedUrls, in call order. The
 * bug report tests share a fixture with a temporary folder, a reading and a picture; a callback
 * stands in for the folder dialog, so SaveReport runs without a user, and the folder's contents
 * and the window's message show the outcome. The last test runs the modal window itself and closes
 * it from a timer.
 */
#include "ui/support_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <regex>

#include "capture/window_capture.h"
#include "opened_urls.h"
#include "platform/files.h"
#include "reader/game_screen.h"
#include "snapshot/reading.h"
#include "temp_folder.h"
#include "ui/bug_report_window.h"
#include "ui/user_guide_path.h"

namespace ventrolo::ui {
namespace {

namespace fs = std::filesystem;

TEST(SupportServices, OpenTheMakersPagesAndTheShippedPages) {
    // The build lays the shipped files out beside the test programs as an install does; without
    // them a call would wait on a message box.
    const fs::path programFolder = platform::ExecutablePath().parent_path();
    // These are assertions rather than expectations, so that a missing page ends the test before
    // HelpFile or PracticeTable is called.
    ASSERT_TRUE(FindShippedFile(programFolder, kUserGuideName));
    ASSERT_TRUE(FindShippedFile(programFolder, kPracticeTableName));
    OpenedUrls opened;
    Forum();
    RequestAFeature();
    HelpFile(programFolder);
    PracticeTable(programFolder);
    ASSERT_EQ(opened.urls.size(), 4u);
    EXPECT_EQ(opened.urls[0], QUrl(QStringLiteral("https://www.vantrykellup.example/")));
    EXPECT_EQ(opened.urls[1],
              QUrl(QStringLiteral("https://www.vantrykellup.example/request-a-feature.php")));
    EXPECT_TRUE(opened.urls[2].toLocalFile().endsWith(QStringLiteral("/docs/user-guide.html")));
    EXPECT_TRUE(opened.urls[3].toLocalFile().endsWith(QStringLiteral("/table/index.html")));
    for (const QUrl& page : {opened.urls[2], opened.urls[3]}) {
        EXPECT_TRUE(QFileInfo(page.toLocalFile()).isFile()) << page.toString().toStdString();
    }
}

// Each test gets a fresh object, so the folder starts empty. Set `last` and `windowCopy` before
// calling WindowSavingTo, which passes them on at that moment.
class BugReportTest : public testing::Test {
  protected:
    // A window whose folder dialog answers `target` at once.
    CBugReportWindow WindowSavingTo(const fs::path& target,
                                    platform::WindowId game = platform::kNoWindow) const {
        // The window is built directly in the caller's variable, which is what lets a widget,
        // which cannot be copied, be returned by value. The callback holds its own copy of
        // `target`, since it runs after this function has returned.
        return CBugReportWindow(CollectBugReport("hlpmenu", game, last, windowCopy),
                                [target](QWidget*) { return QString::fromStdString(target); });
    }

    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            names.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified. Once sorted, two files with the same stamp come out as
        // .png, then .txt, which is why the tests read the picture from names[0] and the text from
        // names[1].
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder;
    snapshot::Reading last;
    platform::Bitmap windowCopy;
};

TEST_F(BugReportTest, SavesTheReadingAndThePictureIntoTheChosenFolder) {
    last.state = "................X.....";
    snapshot::card seven;
    seven.rank = 7;
    seven.suit = snapshot::SuitHearts;
    snapshot::card ten;
    ten.rank = 10;
    ten.suit = snapshot::SuitDiamonds;
    ten.held = true;
    // Expected in the report as "7H TD*": a ten is written T to keep the rank to one character,
    // and the star marks a held card.
    last.cards = {seven, ten};
    windowCopy = platform::Bitmap(40, 30);
    // Unequal sides, unequal coordinates and three different colour values make swapped axes or
    // swapped red and blue show up when the picture is read back.
    windowCopy.Set(5, 6, platform::MakePixel(200, 100, 50));

    CBugReportWindow window = WindowSavingTo(folder.Path(), 0x2a);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Send Bug Report"));
    // The editor is found by its object name, so renaming it in the window breaks this test.
    window.findChild<QPlainTextEdit*>(QStringLiteral("Description"))
        ->setPlainText(QStringLiteral("The draw button was never pressed."));
    window.SaveReport();

    const auto names = FileNames();
    ASSERT_EQ(names.size(), 2u);
    const std::regex stamped(R"(ventrolo-bug-report-\d{8}-\d{6}\.(png|txt))");
    EXPECT_TRUE(std::regex_match(names[0], stamped)) << names[0];
    EXPECT_TRUE(std::regex_match(names[1], stamped)) << names[1];

    const std::string text = platform::ReadWholeFile(folder.Path() / names[1]).value_or("");
    // The line ends are part of the search: a third card after "TD*" would make the match fail.
    for (const char* line :
         {"Origin: hlpmenu\n", "Game window: 0x2a\n", "Last state: ................X.....\n",
          "Cards: 7H TD*\n", "The draw button was never pressed.\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    EXPECT_TRUE(
        std::regex_search(text, std::regex(R"(Date and time: \d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")))
        << text;

    const QImage picture(QString::fromStdString(folder.Path() / names[0]));
    EXPECT_EQ(picture.size(), QSize(40, 30));
    EXPECT_EQ(picture.pixelColor(5, 6), QColor(200, 100, 50));
    EXPECT_TRUE(window.Message().contains(QStringLiteral("was saved")))
        << window.Message().toStdString();
}

TEST_F(BugReportTest, WithoutAWindowCopyOnlyTheTextIsSaved) {
    bool asked = false;
    CBugReportWindow cancelled(CollectBugReport("hlpmenu", platform::kNoWindow, last, windowCopy),
                               [&](QWidget*) {
                                   // Shows that SaveReport got as far as asking for a folder;
                                   // without it, an empty directory could also mean that it gave
                                   // up earlier. The empty string returned next plays a cancelled
                                   // dialog.
                                   asked = true;
                                   return QString();
                               });
    cancelled.SaveReport();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(FileNames().empty());
    EXPECT_TRUE(cancelled.Message().isEmpty());

    CBugReportWindow window = WindowSavingTo(folder.Path());
    window.SaveReport();
    const auto names = FileNames();
    ASSERT_EQ(names.size(), 1u);
    const std::string text = platform::ReadWholeFile(folder.Path() / names[0]).value_or("");
    EXPECT_NE(text.find("Game window: (none)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Picture: (none"), std::string::npos) << text;
    EXPECT_TRUE(window.Message().contains(QStringLiteral("no picture")))
        << window.Message().toStdString();
}

TEST_F(BugReportTest, SaysSoWhenTheFolderCannotBeWritten) {
    windowCopy = platform::Bitmap(8, 8);
    const fs::path aFile = folder.Path() / "notes.txt";
    std::ofstream(aFile) << "mine";
    // Two ways to fail: a folder that does not exist, and a path that is a file.
    for (const fs::path& target : {folder.Path() / "missing", aFile}) {
        CBugReportWindow window = WindowSavingTo(target);
        window.SaveReport();
        EXPECT_TRUE(window.Message().contains(QStringLiteral("could not be saved")))
            << target << ": " << window.Message().toStdString();
    }
    // The listing includes folders as well, so this also shows that "missing" was not created and
    // that no half of a report was left behind.
    EXPECT_EQ(FileNames(), std::vector<std::string>{"notes.txt"});
    EXPECT_EQ(platform::ReadWholeFile(aFile), "mine");
}

TEST_F(BugReportTest, IsOpenWhileTheModalWindowRuns) {
    bool openInside = false;
    QString title;
    // The timer has to be set before BugReport, which blocks until its window closes. It fires
    // once events are processed, which here happens inside the modal window's own loop, so the
    // captured locals are still alive.
    QTimer::singleShot(0, [&] {
        openInside = IsBugReportOpen();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // BugReport creates the window itself, so the test holds no pointer to it and has to
            // pick it out of the top-level widgets by type.
            if (auto* window = qobject_cast<CBugReportWindow*>(top);
                window && window->isVisible()) {
                title = window->windowTitle();
                // Ends the modal loop; without this BugReport would not return and the test would
                // hang.
                window->reject();
            }
        }
    });
    EXPECT_FALSE(IsBugReportOpen());
    BugReport(CollectBugReport("hlpmenu", platform::kNoWindow, {}, {}));
    EXPECT_TRUE(openInside);
    EXPECT_EQ(title, QStringLiteral("Send Bug Report"));
    EXPECT_FALSE(IsBugReportOpen());
}

}  // namespace
}  // namespace ventrolo::ui
