/*
 * Builds the main window and ties the game session to it: the session calls back through the
 * window to set status panes, arm timers and show hints, while buttons and menu commands go to the
 * session or its play controller. Settings come from the file or the options dialog through
 * UseSettings into the session's live copy, and from there reach the hand history, the topmost
 * flag and the pay table. Timer ticks arrive in timerEvent, which offers them to the play
 * controller before the heartbeat. The construction order matters, since settings write into menu
 * lines and the opening position needs the final size.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QCursor>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimerEvent>
#include <QUrl>
#include <cstdlib>
#include <ctime>

#include "capture/mouse_input.h"
#include "game/chosen_strategy.h"
#include "game/coach.h"
#include "game/session_course.h"
#include "history/history_folder.h"
#include "platform/files.h"
#include "reader/game_window.h"
#include "resources/resource_numbers.h"
#include "settings/settings.h"
#include "settings/window_position.h"
#include "ui/about_dialog.h"
#include "ui/bug_report.h"
#include "ui/opening_position.h"
#include "ui/options_dialog.h"
#include "ui/pixmaps.h"
#include "ui/position_keeper.h"
#include "ui/session_chart_window.h"
#include "ui/sound_path.h"
#include "ui/sound_player.h"
#include "ui/support_services.h"
#include "ui/web_links.h"

namespace ventrolo::ui {

namespace bitmaps = resources::bitmaps;

namespace {

// Wait between minimising and hiding to the tray; changeEvent arms it and timerEvent does the
// hiding.
constexpr uint32_t kToTrayMs = 100;
// How long a moved window must stand still before its position is saved.
constexpr int kPositionQuietMs = 1000;
// Display place at 96 dots per inch, and on high-resolution screens.
const QRect kDisplayPlace(8, 11, 211, 177);
// Replaces kDisplayPlace when AdjustedWindowSize returns something other than the skin's own size.
const QRect kDisplayPlaceHighDpi(8, 11, 220, 180);

}  // namespace

QSize AdjustedWindowSize(int dpiSum, QSize skin) {
    if (dpiSum < 194) {
        return skin;
    }
    // The height factor steps up at sums of 194, 242 and 290, while the width grows by 3 % in
    // these bands. Two axes at 120 dots per inch sum to 240 and take 1.18; at 144 they sum to 288
    // and take 1.21. Results are cut, not rounded: a skin of 230 by 310 at 240 becomes 236 by 365.
    const double tall = dpiSum < 242 ? 1.18 : dpiSum < 290 ? 1.21 : 1.39;
    return QSize(static_cast<int>(skin.width() * 1.03), static_cast<int>(skin.height() * tall));
}

CBaseTemplateDlg::CBaseTemplateDlg(platform::Desktop& desktop, QWidget* parent)
    : CBaseTemplateDlg(desktop, platform::ExecutablePath(),
                       settings::ProgramConfig(platform::ExecutablePath(),
                                               settings::ConfigEnvironment::FromProcess()),
                       nullptr, parent) {}

CBaseTemplateDlg::CBaseTemplateDlg(platform::Desktop& desktop, std::filesystem::path executablePath,
                                   QWidget* parent)
    : CBaseTemplateDlg(desktop, executablePath, settings::CConfig(executablePath), nullptr,
                       parent) {}

// The other two constructors end here. Members are built in the order the header declares them, so
// hands_ exists before session_ receives it, and session_ before display_ receives its settings.
// timers_ and shownPays_ come later still, so the session must not call back into the window while
// it is being constructed.
CBaseTemplateDlg::CBaseTemplateDlg(platform::Desktop& desktop, std::filesystem::path executablePath,
                                   settings::CConfig config, platform::ScreenSharing* sharing,
                                   QWidget* parent)
    : CSkinDialog(bitmaps::Skin, parent),
      programFolder_(executablePath.parent_path()),
      config_(std::move(config)),
      // Waits between clicks keep the window alive.
      session_(desktop, {*this, *this, *this, hands_}, game::StartDetachedThread, sharing),
      display_(new KellupDisplay(session_.Settings(), Surface())) {
    setWindowTitle(QString::fromLatin1(kWindowCaption));
    QPixmap icon = ResourcePixmap(bitmaps::AppIcon);
    icon.setMask(icon.createMaskFromColor(Qt::white));  // a chip, not a white square
    setWindowIcon(QIcon(icon));
    // Replaces the whole set of flags, so it has to run before ApplySettings, whose ApplyTopMost
    // adds the stay-on-top flag.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Before ApplySettings, which writes into the pay table and history lines made here; their
    // pointers are null until then.
    BuildMenus();

    display_->setGeometry(kDisplayPlace);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    ApplySettings();
    // Reads the live settings, so they have to be loaded first.
    PlayStartupSound();

    SetStatusText(game::kPaneGames, "Games: 0", true);
    SetStatusText(game::kPaneBest, "Best: 0", true);
    SetStatusText(game::kPaneTokens, "Tokens: 0", true);

    session_.Screen().SetOwnMainWindow(static_cast<platform::WindowId>(winId()));
    BuildTray();

    autoPlay_->setGeometry(120, 235, 90, 29);
    showHint_->setGeometry(16, 235, 90, 29);
    playHint_->setGeometry(16, 269, 90, 29);
    collapse_->setGeometry(120, 269, 90, 29);
    connect(autoPlay_, &QAbstractButton::clicked, this, [this] { Play().ToggleAutoPlay(); });
    connect(showHint_, &QAbstractButton::clicked, this, [this] { Play().ShowHint(); });
    connect(playHint_, &QAbstractButton::clicked, this, [this] { Play().PlayHint(); });
    connect(collapse_, &QAbstractButton::clicked, this, [this] { ToggleCollapse(); });

    if (const QScreen* s = screen()) {
        // Both axes are added: an ordinary screen of 96 by 96 gives 192, below the first
        // threshold, and keeps the skin's size.
        const int dpiSum = static_cast<int>(s->logicalDotsPerInchX() + s->logicalDotsPerInchY());
        const QSize adjusted = AdjustedWindowSize(dpiSum, Surface()->size());
        if (adjusted != Surface()->size()) {
            display_->setGeometry(kDisplayPlaceHighDpi);
            Surface()->setFixedSize(adjusted);
        }
    }
    // After the size adjustment, because the placement works from sizeHint().
    PlaceAtStart();

    session_.Heartbeat().Start();
}

CBaseTemplateDlg::~CBaseTemplateDlg() = default;

void CBaseTemplateDlg::BuildMenus() {
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(tr("Options"));
    options->addAction(tr("Program options"), this, [this] { RunOptions(); });
    if (session_.Sharing()) {
        options->addAction(tr("Start sharing"), this, [this] { StartSharing(); });
    }
    options->addSeparator();
    options->addAction(tr("Request a feature"), this, [] { RequestAFeature(); });
    QMenu* rooms = bar->addMenu(tr("Rooms"));
    rooms->addAction(QStringLiteral("Tilko"), this,
                     [] { OpenUrl(QUrl(QString::fromLatin1(kPortalGamePage))); });
    rooms->addAction(tr("Practice table"), this, [this] { PracticeTable(programFolder_); });
    QMenu* statistics = bar->addMenu(tr("Statistics"));
    statistics->addAction(tr("Session chart"), this, [this] { ShowSessionChart(); });
    statistics->addSeparator();
    // These two texts show the tally as it stands at construction, and ShowHand renews them. The
    // pay table and history lines stay blank until UseSettings fills them.
    mistakes_ = statistics->addAction(QString::fromStdString(game::MistakesText(hands_.Tally())));
    sessionReturn_ =
        statistics->addAction(QString::fromStdString(game::ReturnText(hands_.Tally())));
    payTable_ = statistics->addAction(QString());
    history_ = statistics->addAction(QString());
    // These lines only inform, so they are greyed out and cannot be chosen.
    for (QAction* line : {mistakes_, sessionReturn_, payTable_, history_}) {
        line->setEnabled(false);
    }
    connect(&hands_, &HandBook::HandAdded, this,
            [this](const game::HandRecord& record) { ShowHand(record); });
    QMenu* help = bar->addMenu(tr("Help"));
    help->addAction(tr("About Vantry Kellup"), this, [this] {
        CAboutDlg(QString::fromStdString(session_.Desktop().Name()), this).exec();
    });
    help->addSeparator();
    help->addAction(tr("Website"), this, [] { Forum(); });
    help->addAction(tr("Instructions"), this, [this] { HelpFile(programFolder_); });
    help->addSeparator();
    help->addAction(tr("&Submit a bug report"), this, [this] { SubmitBugReport(); });
    layout()->setMenuBar(bar);
}

// Makes the chart on the first call and reuses it afterwards. The course is rebuilt from the
// session's records each time, so hands added while the chart was hidden appear when it opens
// again.
void CBaseTemplateDlg::ShowSessionChart() {
    if (!chart_) {
        chart_ = new CSessionChartWindow(AskForPngPath, this);
    }
    chart_->ShowCourse(game::SessionCourseOf(hands_.Records()));
    chart_->show();
    chart_->raise();
}

// Runs when hands_ signals a new hand and rewrites what depends on it. A hidden or unmade chart is
// skipped, since ShowSessionChart rebuilds the course on opening.
void CBaseTemplateDlg::ShowHand(const game::HandRecord& record) {
    if (chart_ && chart_->isVisible()) {
        chart_->ShowCourse(game::SessionCourseOf(hands_.Records()));
    }
    display_->SetVerdict(QString::fromStdString(game::VerdictText(record)));
    mistakes_->setText(QString::fromStdString(game::MistakesText(hands_.Tally())));
    sessionReturn_->setText(QString::fromStdString(game::ReturnText(hands_.Tally())));
    ShowHistoryPlace();
    if (!hands_.HistoryError().empty()) {
        SetStatusText(game::kPaneStatus, "Hand not written to the history", true);
    }
}

void CBaseTemplateDlg::ShowHistoryPlace() {
    const auto& writer = hands_.History();
    std::string text = "History: off";
    // An error outranks the folder, so a writer that exists but has failed shows its error; "off"
    // remains when there is neither an error nor a writer.
    if (!hands_.HistoryError().empty()) {
        text = "History: " + hands_.HistoryError();
    } else if (writer) {
        text = "History: " + history::Utf8Text(writer->Folder());
    }
    history_->setText(QString::fromStdString(text));
}

// Builds the icon but leaves it hidden until HideToTray shows it. It uses windowIcon(), so the
// constructor has to set the window's icon first.
void CBaseTemplateDlg::BuildTray() {
    trayMenu_ = new QMenu(this);
    trayMenu_->addAction(tr("Restore"), this, [this] { RestoreFromTray(); });
    trayMenu_->addSeparator();
    trayMenu_->addAction(tr("Options"), this, [this] { RunOptions(); });
    if (session_.Sharing()) {
        trayMenu_->addAction(tr("Start sharing"), this, [this] { StartSharing(); });
    }
    trayMenu_->addSeparator();
    trayMenu_->addAction(tr("Exit"), this, [this] { close(); });
    tray_ = new QSystemTrayIcon(windowIcon(), this);
    tray_->setToolTip(QString::fromLatin1(kTrayToolTip));
    tray_->setContextMenu(trayMenu_);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::DoubleClick) {
            RestoreFromTray();
        }
    });
}

void CBaseTemplateDlg::ApplySettings() {
    UseSettings(settings::LoadSettings(config_));
}

// Shared by ApplySettings and by RunOptions when saving failed. The live copy is replaced first,
// because ApplyTopMost and UsePayTable read the session's settings, not the argument.
void CBaseTemplateDlg::UseSettings(const settings::Settings& values) {
    session_.Settings() = values;
    // Stays empty when history is off or the chosen folder is empty. SetHistory is called either
    // way, so switching the option off reaches hands_ too.
    std::optional<history::HistoryWriter> writer;
    if (values.KeepHistory) {
        const auto folder = history::ChosenHistoryFolder(values.HistoryFolder,
                                                         history::DataEnvironment::FromProcess());
        if (!folder.empty()) {
            writer.emplace(folder);
        }
    }
    hands_.SetHistory(std::move(writer));
    ShowHistoryPlace();
    ApplyTopMost();
    UsePayTable();
}

// Called after a settings change and when the game shows different pays. Strategy and judging are
// derived here from the same inputs, so that a hand is not judged by another table than the one it
// was played on.
void CBaseTemplateDlg::UsePayTable() {
    const settings::Settings& s = session_.Settings();
    const game::Strategy strategy = game::ChosenStrategy(s, holdValues_, shownPays_);
    session_.GameEngine().SetStrategy(strategy);
    session_.Hands().SetJudging(game::ChosenJudging(s, holdValues_, shownPays_));
    const std::string options = game::PayTableName(game::ChosenPayTable(s));
    std::string text = "Pay table: " + options + " (options)";
    if (shownPays_) {
        const std::string shown = game::PayTableName(*shownPays_);
        // The names are compared, not the pays. With A in the options and B in the game the line
        // reads "Pay table: B (game), options say A"; with A in both it reads "Pay table: A (game
        // and options)".
        text = shown == options ? "Pay table: " + shown + " (game and options)"
                                : "Pay table: " + shown + " (game), options say " + options;
    }
    payTable_->setText(QString::fromStdString(text));
}

void CBaseTemplateDlg::ApplyTopMost() {
    const bool onTop = session_.Settings().AlwaysOnTop;
    // Acts on a difference only, to avoid needless hiding. A window that was not visible before,
    // as during construction, stays hidden.
    if (onTop != windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        const bool wasVisible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (wasVisible) {
            show();  // changing the flag hides the window
        }
    }
    // Runs even when the flag was already set, so applying settings with the option on also brings
    // the window to the front.
    if (onTop) {
        raise();
        activateWindow();
    }
}

void CBaseTemplateDlg::PlaceAtStart() {
    const auto ownWindow = static_cast<platform::WindowId>(winId());
    // Before the first show, so that Qt's -geometry option, applied while showing, wins. By
    // the client area: before the show, move() could not tell where the frame will be.
    if (const auto at = OpeningPosition(session_.Desktop(), settings::LoadWindowPosition(config_),
                                        sizeHint(), ownWindow)) {
        setGeometry(QRect(*at, sizeHint()));
    }
    // Made after setGeometry, so the keeper does not exist yet when the window is put at its
    // opening place.
    new PositionKeeper(*this, config_, kPositionQuietMs, [this] { ShowPositionNotSaved(); });
}

void CBaseTemplateDlg::ShowPositionNotSaved() {
    // Without waiting for an answer: it comes from a timer after a drag, maybe during play.
    auto* box = new QMessageBox(
        QMessageBox::Warning, windowTitle(),
        QStringLiteral("Where the window stands could not be saved in\n%1\n\nCheck that this "
                       "folder can be written to. Until then the window opens beside the game.")
            .arg(QString::fromStdString(config_.Path().string())),
        QMessageBox::Ok, this);
    // open() returns at once and the box outlives this call, so it is made on the heap and deletes
    // itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void CBaseTemplateDlg::PlayStartupSound() {
    const auto folders = SoundFolders(programFolder_, config_.Path());
    if (const auto sound = StartupSoundPath(session_.Settings(), folders)) {
        PlaySoundAsync(*sound);
    }
}

bool CBaseTemplateDlg::SetStatusText(int pane, const std::string& text, bool redraw) {
    return CSkinDialog::SetStatusText(pane, QString::fromStdString(text), redraw);
}

void CBaseTemplateDlg::SetAutoPlayState(bool on) {
    // The class name is needed: without it the function would call itself.
    CSkinDialog::SetAutoPlayState(on);
}

// True when the button is this program's frontmost widget under the pointer; another of its
// widgets lying above the button gives false.
bool CBaseTemplateDlg::IsPointerOnAutoPlayButton() {
    return QApplication::widgetAt(QCursor::pos()) == autoPlay_;
}

bool CBaseTemplateDlg::IsBugReportOpen() {
    // The namespace is needed, as the member hides the free function of the same name.
    return ui::IsBugReportOpen();
}

// Keeps one timer per id: indexing makes the entry on first use, and starting a running timer
// restarts it with the new interval. The timer repeats until it is stopped.
void CBaseTemplateDlg::ArmTimer(int id, uint32_t ms) {
    timers_[id].start(static_cast<int>(ms), this);
}

void CBaseTemplateDlg::KillTimer(int id) {
    timers_[id].stop();
}

void CBaseTemplateDlg::SetText(const snapshot::Reading& reading) {
    display_->SetText(reading);
    // A reading without pays keeps the last known table. The strategy is chosen again only when
    // the pays differ, so repeated readings of one table cost just the comparison.
    if (reading.shownPays && (!shownPays_ || shownPays_->pays != *reading.shownPays)) {
        shownPays_ = game::PayTable{*reading.shownPays};
        UsePayTable();
    }
}

void CBaseTemplateDlg::SetMarkers(const snapshot::ClickList& list, Point clickPoint) {
    display_->SetMarkers(list, clickPoint);
}

// Translates Qt's timer id back to the program's own. An idle timer reports id 0, which no timer
// event carries, so stopped entries do not match. The search ends at the first match, because a
// handler may arm or stop timers in this same map.
void CBaseTemplateDlg::timerEvent(QTimerEvent* event) {
    for (auto& [id, timer] : timers_) {
        if (timer.timerId() != event->timerId()) {
            continue;
        }
        if (id == game::kTimerToTray) {
            // QBasicTimer repeats, and the hiding is wanted once.
            timer.stop();
            HideToTray();
        } else if (!Play().OnTimer(id)) {
            session_.Heartbeat().OnTimer(id);
        }
        return;
    }
    CSkinDialog::timerEvent(event);
}

void CBaseTemplateDlg::ToggleCollapse() {
    // Taken from the state before the change: up when expanded, down when collapsed. Buttons and
    // surface height shift by the same amount, so two calls restore the layout. With an offset of
    // 150, say, a button at y 235 goes to 85 and back to 235.
    const int offset = IsExpanded() ? -kCollapseOffset : kCollapseOffset;
    for (QWidget* button : {static_cast<QWidget*>(autoPlay_), static_cast<QWidget*>(playHint_),
                            static_cast<QWidget*>(showHint_), static_cast<QWidget*>(collapse_)}) {
        button->move(button->x(), button->y() + offset);
    }
    const bool expanding = !IsExpanded();
    display_->setVisible(expanding);
    Surface()->setFixedHeight(Surface()->height() + offset);
    SetExpanded(expanding);
    showHint_->setEnabled(expanding && !Play().AutoPlayRunning());
    SetCollapsed(expanding);
}

void CBaseTemplateDlg::RunOptions() {
    // The dialog gets the live settings by reference and may correct an out-of-range play speed in
    // them, even when it is then cancelled.
    CProgramOptions options(config_, SoundFolders(programFolder_, config_.Path()),
                            session_.Settings(), returns_, this);
    if (options.exec() != QDialog::Accepted) {
        return;
    }
    if (options.Saved()) {
        // Reads the file back instead of taking the dialog's values, so the session runs on what
        // was stored.
        ApplySettings();
    } else {
        // The dialog told the user they are not kept; they hold until the program ends.
        UseSettings(settings::Normalised(options.ControlValues()));
    }
}

void CBaseTemplateDlg::SubmitBugReport() {
    const int32_t phase = Screen().ScreenPhase();
    const Point origin = Screen().GetOrigin();
    // Phase 2 with its origin at 100,50 gives "Screen: 2:100,50".
    const std::string where = "Screen: " + std::to_string(phase) + ":" + std::to_string(origin.x) +
                              "," + std::to_string(origin.y);
    if (phase != reader::kPhaseNone) {
        SetStatusText(game::kPaneBest, where, true);
    }
    BugReport(CollectBugReport(where, Screen().Window(), Screen().LastReading(),
                               Screen().WindowSnapshot()));
    SetStatusText(game::kPaneBest, " ", true);
}

// Needs a session with a sharing object; both menus add the command only when there is one.
void CBaseTemplateDlg::StartSharing() {
    platform::ScreenSharing* sharing = session_.Sharing();
    // The desktop's dialog comes up and this window waits for the answer: say so first.
    SetStatusText(game::kPaneStatus, "Sharing dialog open", true);
    // repaint() draws at once; update() would wait for the event loop, which the call below holds
    // up.
    Surface()->repaint();
    if (!sharing->StartSharing()) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(sharing->Status()));
    }
}

void CBaseTemplateDlg::HideToTray() {
    hide();
    tray_->show();
}

void CBaseTemplateDlg::RestoreFromTray() {
    // Also clears the minimised state that led to the tray; a plain show() would leave the window
    // minimised.
    showNormal();
    tray_->hide();
    raise();
    activateWindow();
}

void CBaseTemplateDlg::changeEvent(QEvent* event) {
    // Without a system tray there would be no icon to bring the window back, so it then just
    // minimises. The hiding is left to a timer, which lets this state change finish first.
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        session_.Settings().MinimizeToTray && QSystemTrayIcon::isSystemTrayAvailable()) {
        ArmTimer(game::kTimerToTray, kToTrayMs);
    }
    CSkinDialog::changeEvent(event);
}

void CBaseTemplateDlg::closeEvent(QCloseEvent* event) {
    tray_->hide();
    CSkinDialog::closeEvent(event);
}

void CBaseTemplateDlg::reject() {
    // Leaving by this route has to take the tray icon away as well.
    tray_->hide();
    CSkinDialog::reject();
}

}  // namespace ventrolo::ui
