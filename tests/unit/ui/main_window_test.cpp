/*
 * Runs the main window against a simulated desktop, whose windows show table pictures from the
 * fixtures, and checks panes, menus, buttons, history, placement and saved options. Time moves
 * only when a test advances the simulated clock and calls the monitor timer's handler, so each
 * look at the game is a deliberate step. Settings live in a temporary folder and must be written
 * before the window that reads them is built. Modal dialogs are answered by timers queued before
 * the call that opens them.
 */
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <fstream>

#include "history/history_reader.h"
#include "pngio/png_io.h"
#include "reader/game_window.h"
#include "scripted_sharing.h"
#include "settings/settings.h"
#include "settings/window_position.h"
#include "sim_desktop_fixture.h"
#include "snapshot/reading.h"
#include "temp_folder.h"
#include "ui/opening_position.h"
#include "ui/options_dialog.h"
#include "ui/session_chart_window.h"

namespace ventrolo::ui {
namespace {

TEST(PaneRects, FollowTheClientAreaAndTheCollapsedHeight) {
    // The results are left, top, right and bottom, the last two exclusive.
    const auto expanded = PaneRects(227, 328);
    EXPECT_EQ(expanded[0], (Rect{9, 307, 152, 324}));
    EXPECT_EQ(expanded[1], (Rect{168, 309, 227, 324}));
    EXPECT_EQ(expanded[2], (Rect{12, 190, 111, 203}));
    EXPECT_EQ(expanded[3], (Rect{112, 190, 222, 203}));
    EXPECT_EQ(expanded[4], (Rect{12, 208, 222, 223}));
    const auto collapsed = PaneRects(227, 96);
    // The strip keeps its distance from the bottom: 328 - 96 = 232, and 307 - 232 = 75. Moved up
    // by the same 232, the statistics pane's bottom of 203 would be at -29.
    EXPECT_EQ(collapsed[0], (Rect{9, 75, 152, 92}));
    EXPECT_LT(collapsed[2].bottom, 0);  // above the client area, out of sight
}

TEST(AdjustedWindowSize, GrowsOnlyOnHighResolutionScreens) {
    const QSize skin(227, 328);
    EXPECT_EQ(AdjustedWindowSize(192, skin), skin);
    // Just above 192 the size is still the skin's.
    EXPECT_EQ(AdjustedWindowSize(193, skin), skin);
    // The three larger resolutions add the same 6 to the width, but the height grows in uneven
    // steps: 59 at 240, 68 at 288 and 127 at 290.
    EXPECT_EQ(AdjustedWindowSize(240, skin), QSize(233, 387));
    EXPECT_EQ(AdjustedWindowSize(288, skin), QSize(233, 396));
    EXPECT_EQ(AdjustedWindowSize(290, skin), QSize(233, 455));
}

// Members are initialised in the order they are declared, and the tests depend on it: the folder
// first, then the settings in it, then the window that loads them.
class MainWindowTest : public SimDesktopTest {
  protected:
    // The practice table's betting screen in a browser window, found by the window.
    void ShowGame(const std::string& scene = "betting") {
        platform::Bitmap page;
        std::string error;
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(pngio::ReadPng(std::string(VENTROLO_FIXTURES) + "/table/" + scene + ".png",
                                   page, error))
            << error;
        platform::sim::SimWindow w;
        w.className = "Chromium";
        w.title = "Deuces Wild - Tilko Games";
        // The size is read before the picture is moved away below. With a window as large as the
        // picture, one screen pixel is one picture pixel.
        w.rect = {0, 0, page.Width(), page.Height()};
        w.content = std::move(page);
        sim->SetForeground(sim->AddWindow(std::move(w)));
        // Locate does its work in the condition: up to six looks, ending at the first that
        // succeeds. The assertion after the loop tells success from running out.
        for (int look = 0; look < 6 && !window.Screen().Locate(); ++look) {
        }
        ASSERT_TRUE(window.Screen().IsLocated());
    }

    // The Statistics menu's entries, joined by "|".
    QString StatisticsEntries() {
        // The texts are collected anew on each call, so a test must call again after a tick to see
        // the menu change.
        QStringList texts;
        for (QMenu* menu : window.findChildren<QMenu*>()) {
            if (menu->title() == QStringLiteral("Statistics")) {
                for (const QAction* action : menu->actions()) {
                    texts << action->text();
                }
            }
        }
        return texts.join(QLatin1Char('|'));
    }
    void Tick() {
        // The clock moves first so that the handler sees a full interval gone by. No event loop
        // runs, so one call is one look.
        sim->AdvanceClock(game::kMonitorMs);
        window.Session().Heartbeat().OnTimer(game::kTimerMonitor);
    }

    // Finds a button by its top left corner within its parent, null if none is there. Collapsing
    // moves buttons, so a test that collapses keeps the pointer from before.
    QAbstractButton* ByPlace(int x, int y) {
        for (auto* b : window.findChildren<QAbstractButton*>()) {
            if (b->geometry().topLeft() == QPoint(x, y)) {
                return b;
            }
        }
        return nullptr;
    }

    // Hands the window is shown go into the test's folder, not the user's history.
    static bool KeepHistoryIn(const std::filesystem::path& folder) {
        // Static and given the folder, because it runs from a member initialiser before the window
        // exists. Its result is kept in historyKept, since an initialiser cannot assert.
        settings::Settings values;
        values.HistoryFolder = (folder / "history").string();
        return settings::SaveSettings(settings::CConfig(folder / "ventrolo"), values);
    }

    TempFolder folder;
    const bool historyKept = KeepHistoryIn(folder.Path());
    CBaseTemplateDlg window{*sim, folder.Path() / "ventrolo"};
};

TEST_F(MainWindowTest, StartsWithItsCaptionPanesAndButtons) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vantry Kellup 2.3 - Tilko version"));
    EXPECT_EQ(window.StatusText(game::kPaneGames), QStringLiteral("Games: 0"));
    EXPECT_EQ(window.StatusText(game::kPaneBest), QStringLiteral("Best: 0"));
    EXPECT_EQ(window.StatusText(game::kPaneTokens), QStringLiteral("Tokens: 0"));
    // The panes are numbered 0 to 4; 5 and -1 lie just outside and are refused.
    EXPECT_FALSE(window.SetStatusText(5, "x", true));
    EXPECT_FALSE(window.SetStatusText(-1, "x", true));
    ASSERT_NE(ByPlace(16, 235), nullptr);   // Show Hint
    ASSERT_NE(ByPlace(120, 269), nullptr);  // Collapse
    EXPECT_EQ(snapshot::StateTemplate(), std::string(22, '.'));
}

TEST_F(MainWindowTest, AHandPlayedShowsItsVerdictAndTheSessionsMistakes) {
    auto entries = [&] { return StatisticsEntries(); };
    EXPECT_TRUE(entries().contains(QStringLiteral("Mistakes: 0, cost 0.00")))
        << entries().toStdString();
    EXPECT_TRUE(window.Display()->Verdict().isEmpty());

    // Hands are judged once the pay table's values are built.
    window.Session().Hands().CurrentJudging().atMaxBet.wait();
    // Waiting for both tables keeps the ticks below from finishing the hand before it can be
    // judged.
    window.Session().Hands().CurrentJudging().belowMaxBet.wait();
    // TH JC 2D 9S AH dealt at a bet of one, the jack and the nine kept: the deuce is gone.
    ShowGame("dealt");
    Tick();
    platform::Bitmap result;
    std::string error;
    ASSERT_TRUE(
        pngio::ReadPng(std::string(VENTROLO_FIXTURES) + "/table/result.png", result, error));
    // Only the content changes, not the window, so the place located for the dealt hand still
    // holds and the second tick sees the same game move on.
    sim->Window(sim->ForegroundWindow()).content = std::move(result);
    Tick();

    ASSERT_EQ(window.Session().GameStatistics().Games(), 1);
    EXPECT_TRUE(window.Display()->Verdict().startsWith(QStringLiteral("Cost ")))
        << window.Display()->Verdict().toStdString();
    EXPECT_TRUE(window.Display()->Verdict().endsWith(QStringLiteral("best was 2D")))
        << window.Display()->Verdict().toStdString();
    EXPECT_TRUE(entries().contains(QStringLiteral("Mistakes: 1, cost ")))
        << entries().toStdString();
    // At a bet of one coin, 200.0 % means that two coins came back.
    EXPECT_TRUE(entries().contains(QStringLiteral("Return 200.0 %, as dealt ")))
        << entries().toStdString();

    // The hand is in the history file of this month, and it says where that is.
    ASSERT_TRUE(historyKept);
    EXPECT_TRUE(entries().contains(QStringLiteral("History: ") +
                                   QString::fromStdString((folder.Path() / "history").string())))
        << entries().toStdString();
    // The month's one file, whichever month the hand fell in.
    const auto file = std::filesystem::directory_iterator(folder.Path() / "history")->path();
    // rfind with a start of 0 can match only at the beginning, so this tests the prefix.
    EXPECT_EQ(file.filename().string().rfind("hands-", 0), 0u) << file;
    const history::HistoryFile written = history::ReadHistoryFile(file);
    ASSERT_EQ(written.hands.size(), 1u) << file;
    // One bit per card: JC and 9S are the second and fourth of the five cards dealt, bits 1 and 3
    // counted from either end.
    EXPECT_EQ(written.hands[0].entry.record.kept, 0b01010);
    EXPECT_TRUE(written.errors.empty());

    window.ShowSessionChart();
    const auto* chart = window.findChild<CSessionChartWindow*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
}

TEST_F(MainWindowTest, TheGamesOwnPayTableIsPlayedAndItsDifferenceShown) {
    // Before the game's table has been read, the one from the options counts.
    EXPECT_TRUE(StatisticsEntries().contains(QStringLiteral("Pay table: full pay (options)")))
        << StatisticsEntries().toStdString();
    ShowGame("paytable-nsud-bet5");
    Tick();
    Tick();  // read alike twice
    EXPECT_TRUE(StatisticsEntries().contains(
        QStringLiteral("Pay table: NSUD (game), options say full pay")))
        << StatisticsEntries().toStdString();
}

TEST_F(MainWindowTest, CollapseMovesTheButtonsAndGuardsShowHint) {
    QAbstractButton* showHint = ByPlace(16, 235);
    ASSERT_NE(showHint, nullptr);
    // Taken before collapsing, as the reference for the height afterwards.
    const int height = window.Display()->parentWidget()->height();

    ShowGame();
    window.Play().ToggleAutoPlay();
    ASSERT_TRUE(window.Play().AutoPlayRunning());
    window.ToggleCollapse();
    EXPECT_EQ(showHint->pos(), QPoint(16, 3));
    // The surface loses as much as the buttons move: 235 - 3 = 232.
    EXPECT_EQ(window.Display()->parentWidget()->height(), height - 232);
    EXPECT_FALSE(window.Display()->isVisibleTo(&window));
    window.ToggleCollapse();
    EXPECT_EQ(showHint->pos(), QPoint(16, 235));
    // Show Hint has two guards, a running auto play and the collapsed window. Here only the first
    // holds, further down only the second, and the button is enabled again when neither does.
    EXPECT_FALSE(showHint->isEnabled());  // still playing

    window.Play().ToggleAutoPlay();
    window.ToggleCollapse();
    EXPECT_FALSE(showHint->isEnabled());
    window.ToggleCollapse();
    EXPECT_TRUE(showHint->isEnabled());
}

TEST_F(MainWindowTest, PaneTextIsCutAtThePaneEdge) {
    QWidget* surface = window.Display()->parentWidget();
    const QImage before = surface->grab().toImage();
    // Eighty wide letters are far more than a pane holds, so uncut text would run over what lies
    // to its right.
    window.SetStatusText(game::kPaneBest, std::string(80, 'W'), true);
    const QImage after = surface->grab().toImage();
    const Rect pane = window.PaneRectangles()[game::kPaneBest];
    bool changedInside = false;
    for (int y = pane.top; y <= pane.bottom; ++y) {
        for (int x = pane.left; x <= pane.right; ++x) {
            changedInside |= before.pixel(x, y) != after.pixel(x, y);
        }
        // Everything right of the pane, up to the surface's edge, must be unchanged in the pane's
        // rows.
        for (int x = pane.right + 1; x < surface->width(); ++x) {
            EXPECT_EQ(before.pixel(x, y), after.pixel(x, y)) << x << "," << y;
        }
    }
    // Without this the test would also pass if no text were drawn.
    EXPECT_TRUE(changedInside);
}

// The titles of the menus that offer "Start sharing", and its actions; the tray's menu
// has no title.
std::vector<std::pair<QString, QAction*>> StartSharingActions(const CBaseTemplateDlg& window) {
    std::vector<std::pair<QString, QAction*>> found;
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Start sharing")) {
                found.emplace_back(menu->title(), action);
            }
        }
    }
    return found;
}

TEST_F(MainWindowTest, OnlyASharingDesktopOffersToStartSharing) {
    EXPECT_TRUE(StartSharingActions(window).empty());

    // Declared before the window that gets its address, so it is destroyed after it.
    ScriptedSharing sharing;
    CBaseTemplateDlg shared{*sim, folder.Path() / "ventrolo",
                            settings::CConfig(folder.Path() / "ventrolo"), &sharing};
    auto actions = StartSharingActions(shared);
    // Sorted by title, which puts the empty title first whatever order the menus are found in.
    std::sort(actions.begin(), actions.end());
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].first, QString());  // the tray's
    EXPECT_EQ(actions[1].first, QStringLiteral("Options"));

    // Shared: nothing to tell but why the window waited.
    actions[1].second->trigger();
    EXPECT_EQ(sharing.starts, 1);
    EXPECT_EQ(shared.StatusText(game::kPaneStatus), QStringLiteral("Sharing dialog open"));

    // Refused: the sharing's own sentence says why and what to do.
    sharing.startSucceeds = false;
    sharing.status = "Screen sharing was not allowed. Start sharing again and allow it.";
    QString told;
    // The message box blocks trigger() in its own event loop. This timer is queued beforehand and
    // fires inside that loop, reads the text and closes the box; without it the test would hang.
    // If no box appears, the text stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    actions[0].second->trigger();
    EXPECT_EQ(sharing.starts, 2);
    EXPECT_EQ(told, QString::fromStdString(sharing.status));
}

// The window opens on Qt's offscreen screen, which the sim desktop's windows share.
class MainWindowPlacementTest : public SimDesktopTest {
  protected:
    // Windows of the desktop and a remembered place must be set up before this call, since the
    // window chooses its position when it is built and shown.
    std::unique_ptr<CBaseTemplateDlg> Open() {
        auto window = std::make_unique<CBaseTemplateDlg>(*sim, folder.Path() / "ventrolo");
        window->show();
        return window;
    }
    void Remember(int left, int top) {
        ASSERT_TRUE(settings::SaveWindowPosition(settings::CConfig(folder.Path() / "ventrolo"),
                                                 Point{left, top}));
    }
    static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    TempFolder folder;
};

TEST_F(MainWindowPlacementTest, OpensBesideTheBrowserAndOffTheGame) {
    const QRect screen = Screen();
    const QRect browser(screen.topLeft(), QSize(500, screen.height()));  // room on its right
    // QRect's right() and bottom() are the last pixel inside, while this rectangle ends one past
    // it: a width of 500 from 0 has right() 499 and is passed as 500.
    AddWindow({browser.left(), browser.top(), browser.right() + 1, browser.bottom() + 1});
    const auto window = Open();
    const QRect frame = window->frameGeometry();
    EXPECT_FALSE(frame.intersects(browser));
    EXPECT_TRUE(screen.contains(frame));
    // A frame that touches the browser gives a difference of 1, so the gap may be no wider than
    // the allowance for the frame's left edge.
    EXPECT_LE(frame.left() - browser.right(), kFrameAllowance.left() + 1);  // beside it
}

TEST_F(MainWindowPlacementTest, OpensWhereTheUserLeftIt) {
    const QRect screen = Screen();
    AddWindow({screen.left(), screen.top(), screen.left() + 500, screen.bottom() + 1});
    Remember(30, 20);
    // On a screen that starts at 0, 0 this point lies over the browser, so the remembered place
    // wins over keeping clear of the game. It is the place of the client area, without the frame.
    EXPECT_EQ(Open()->geometry().topLeft(), QPoint(30, 20));
}

class MainWindowOptionsTest : public SimDesktopTest {
  protected:
    // Runs the options dialog, sets the play speed and presses OK; answers the message a
    // failed save shows, and returns its text.
    QString ChooseSpeed(CBaseTemplateDlg& window, int speed) {
        QString told;
        // Fires once RunOptions has the dialog open and its event loop running; the dialog can be
        // found only then.
        QTimer::singleShot(0, [&] {
            auto* options = window.findChild<CProgramOptions*>();
            options->findChild<QSlider*>(QStringLiteral("PlaySpeedSlider"))->setValue(speed);
            // Queued before the click, because a failed save opens its message inside click() and
            // blocks there. After a good save there is no message box, the cast gives null and the
            // returned text stays empty.
            QTimer::singleShot(0, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    told = box->text();
                    box->accept();
                }
            });
            options->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        });
        window.RunOptions();
        return told;
    }

    TempFolder folder;
};

TEST_F(MainWindowOptionsTest, SavedOptionsAreReloadedUnsavedOnesStillApply) {
    CBaseTemplateDlg saving{*sim, folder.Path() / "ventrolo"};
    EXPECT_EQ(ChooseSpeed(saving, 9), QString());
    // The new speed must be both in the running session and in the file.
    EXPECT_EQ(saving.Session().Settings().PlaySpeed, 9);
    EXPECT_EQ(settings::LoadSettings(settings::CConfig(folder.Path() / "ventrolo")).PlaySpeed, 9);

    // The temporary stream is closed at the end of the statement, so the file exists from here on.
    // A folder cannot be made beneath a plain file, so saving to the path below must fail.
    std::ofstream(folder.Path() / "plain") << "a file where the folder would be";
    const auto file = folder.Path() / "plain" / "ventrolo" / "Ventrolo.ini";
    CBaseTemplateDlg failing{*sim, folder.Path() / "ventrolo", settings::CConfig::UserFile(file)};
    const QString told = ChooseSpeed(failing, 2);
    // The message names the file that could not be written, and the chosen speed still applies to
    // the session.
    EXPECT_TRUE(told.contains(QString::fromStdString(file.string()))) << told.toStdString();
    EXPECT_EQ(failing.Session().Settings().PlaySpeed, 2);
}

}  // namespace
}  // namespace ventrolo::ui
