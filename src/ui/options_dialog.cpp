/*
 * Lets the user edit the program's settings in a fixed-size dialog. ShowValues fills the controls
 * from a settings object and ControlValues reads them back into a new one, so the two have to
 * cover the same fields; the pay table choice and the custom pays are kept in members beside the
 * controls. Small rule methods grey out controls that depend on a check box. The strategies'
 * returns are worked out elsewhere and polled by a timer until they are ready. Nothing is written
 * to the file until accept, and the caller then asks whether the saving worked.
 */
#include "ui/options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "game/chosen_strategy.h"
#include "history/history_folder.h"
#include "resources/resource_numbers.h"
#include "ui/custom_pay_table_dialog.h"
#include "ui/dialog_units.h"
#include "ui/pixmaps.h"
#include "ui/sound_path.h"
#include "ui/sound_player.h"

namespace ventrolo::ui {

namespace {

namespace bitmaps = resources::bitmaps;

// The stored number grows as play gets slower, so the "fast" label stands at the slider's low end.
constexpr int kFastest = 1;
constexpr int kSlowest = 10;
constexpr char kSpeedCaption[] = "Play Speed        %d  ";
// How often ShowReturns looks again while a return is still being worked out.
constexpr int kReturnsPollMs = 100;

template <typename Widget, typename... Args>
Widget* Place(QWidget* parent, QRect rect, const char* name, Args&&... args) {
    // The parent goes last, after the forwarded arguments, so a widget type used here needs a
    // constructor of that shape, such as QCheckBox(text, parent). The parent then owns the widget.
    // A null name leaves the widget without an object name.
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setGeometry(rect);
    if (name != nullptr) {
        widget->setObjectName(QLatin1String(name));
    }
    return widget;
}

QComboBox* PlaceList(QWidget* parent, QRect rect, const char* name, const QStringList& items) {
    auto* list = Place<QComboBox>(parent, rect, name);
    list->addItems(items);
    return list;
}

QPushButton* PlaceIconButton(QWidget* parent, QRect rect, const char* name, int icon) {
    auto* button = Place<QPushButton>(parent, rect, name);
    button->setIcon(QIcon(ResourcePixmap(icon)));
    button->setIconSize(QSize(16, 16));
    return button;
}

// Only an item counts: typed text that names none stands for no selection.
int SelectedItem(const QComboBox* list) {
    // Looks up the text instead of using currentIndex(), which can still point at the earlier item
    // after typing. In the bet list "Random" gives 6, while "7" gives -1.
    return list->findText(list->currentText());
}

// An index outside the list, as a settings file might hold, clears the selection instead of
// picking a wrong item.
void SelectItem(QComboBox* list, int index) {
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

// "100.762 %" once worked out, "..." until then.
QString ReturnText(const std::shared_future<double>& worked) {
    // A wait of zero only asks for the state, so the dialog does not freeze; get() on an
    // unfinished result would block. A result of 1.00762 is shown as "100.762 %".
    if (worked.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return QStringLiteral("...");
    }
    return QString::asprintf("%.3f %%", worked.get() * 100.0);
}

bool IsReady(const std::shared_future<double>& worked) {
    return worked.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

// The two reference arguments differ in lifetime: `live` is used during construction only, while
// `returns` is kept and must outlive the dialog. The window flags leave out a close button, so the
// title bar shows just the caption.
CProgramOptions::CProgramOptions(settings::CConfig config,
                                 std::vector<std::filesystem::path> soundFolders,
                                 settings::Settings& live, game::StrategyReturns& returns,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      config_(std::move(config)),
      soundFolders_(std::move(soundFolders)),
      returns_(returns) {
    setWindowTitle(QStringLiteral("Program options"));
    setFont(DialogFont());
    setFixedSize(DluX(214), DluY(276));
    // The interval and the connection are set before LoadValues, which ends in ShowReturns and may
    // start this timer at once.
    returnsPending_.setInterval(kReturnsPollMs);
    connect(&returnsPending_, &QTimer::timeout, this, &CProgramOptions::ShowReturns);
    BuildControls();
    LoadValues(live);
}

void CProgramOptions::BuildControls() {
    // Creation order is the tab order; frames first so the controls lie above them.
    Place<QGroupBox>(this, DluRect(7, 7, 83, 43), nullptr, QStringLiteral("General"));
    alwaysOnTop_ = Place<QCheckBox>(this, DluRect(13, 16, 66, 10), "AlwaysOnTop",
                                    QStringLiteral("Always on top"));
    alwaysHint_ = Place<QCheckBox>(this, DluRect(13, 27, 66, 10), "AlwaysHint",
                                   QStringLiteral("Always hint"));
    minimizeToTray_ = Place<QCheckBox>(this, DluRect(13, 38, 71, 8), "MinimizeToTray",
                                       QStringLiteral("Minimize to tray"));

    Place<QGroupBox>(this, DluRect(93, 7, 112, 43), nullptr, QStringLiteral("Auto play"));
    alwaysPlayAgain_ = Place<QCheckBox>(this, DluRect(99, 18, 79, 10), "AlwaysPlayAgain",
                                        QStringLiteral("Always play again"));
    Place<QLabel>(this, DluRect(100, 33, 33, 10), nullptr, QStringLiteral("Play Time"));
    // The position in this list is the value stored as PlayTime, so reordering the items would
    // change the meaning of saved settings.
    playTime_ =
        PlaceList(this, DluRect(139, 31, 57, 12), "PlayTimeList",
                  {"1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"});

    Place<QGroupBox>(this, DluRect(7, 52, 198, 39), nullptr, QStringLiteral("Sound"));
    playSoundOnStart_ = Place<QCheckBox>(this, DluRect(18, 61, 88, 10), "PlaySoundOnStart",
                                         QStringLiteral("Play sound on startup"));
    soundFile_ = Place<QLineEdit>(this, DluRect(17, 74, 138, 12), "SoundFile");
    testSound_ = PlaceIconButton(this, DluRect(162, 74, 15, 13), "TestSound", bitmaps::PlayIcon);
    browseSound_ =
        PlaceIconButton(this, DluRect(182, 74, 15, 13), "BrowseSound", bitmaps::FolderIcon);

    speedGroup_ = Place<QGroupBox>(this, DluRect(7, 95, 198, 28), "PlaySpeedGroup");
    speed_ = Place<QSlider>(this, DluRect(37, 104, 140, 14), "PlaySpeedSlider", Qt::Horizontal);
    speed_->setRange(kFastest, kSlowest);
    speed_->setTickInterval(1);
    speed_->setTickPosition(QSlider::TicksBelow);
    speed_->setPageStep(1);
    Place<QLabel>(this, DluRect(21, 108, 14, 8), nullptr, QStringLiteral("fast"));
    Place<QLabel>(this, DluRect(177, 108, 14, 8), nullptr, QStringLiteral("slow"));

    Place<QGroupBox>(this, DluRect(7, 128, 198, 31), "AutoplayGroup", QStringLiteral("Autoplay"));
    betPerDeal_ = Place<QRadioButton>(this, DluRect(16, 140, 54, 10), "BetPerDealRadio",
                                      QStringLiteral("Bet per deal"));
    // The position is stored as EditValue: "Current" is 0, "1" to "5" match their own numbers and
    // "Random" is 6.
    betList_ = PlaceList(this, DluRect(74, 139, 48, 12), "BetPerDealList",
                         {"Current", "1", "2", "3", "4", "5", "Random"});
    // Text can be typed, but NoInsert keeps it from becoming a new item and the missing completer
    // keeps it from being completed to one.
    betList_->setEditable(true);
    betList_->setInsertPolicy(QComboBox::NoInsert);
    betList_->setCompleter(nullptr);
    betMax_ = Place<QRadioButton>(this, DluRect(148, 140, 42, 10), "BetMaxRadio",
                                  QStringLiteral("Bet Max"));

    Place<QGroupBox>(this, DluRect(7, 162, 198, 44), "StrategyGroup", QStringLiteral("Strategy"));
    rules_ = Place<QRadioButton>(this, DluRect(16, 174, 60, 10), "RulesRadio",
                                 QStringLiteral("Fifteen rules"));
    rulesReturn_ = Place<QLabel>(this, DluRect(78, 175, 40, 8), "RulesReturn");
    bestReturn_ = Place<QRadioButton>(this, DluRect(16, 189, 60, 10), "BestReturnRadio",
                                      QStringLiteral("Best return"));
    bestReturnReturn_ = Place<QLabel>(this, DluRect(78, 190, 40, 8), "BestReturnReturn");
    Place<QLabel>(this, DluRect(126, 174, 70, 8), nullptr, QStringLiteral("Pay table"));
    // The order has to agree with the settings' pay table numbers, since ChoosePayTable compares
    // the chosen position with kPayTableCustom.
    payTable_ = PlaceList(
        this, DluRect(126, 186, 70, 12), "PayTableList",
        {QStringLiteral("Full pay"), QStringLiteral("NSUD"), QStringLiteral("Custom\u2026")});

    Place<QGroupBox>(this, DluRect(7, 209, 198, 40), "HistoryGroup",
                     QStringLiteral("Hand history"));
    keepHistory_ = Place<QCheckBox>(this, DluRect(16, 220, 120, 10), "KeepHistory",
                                    QStringLiteral("Keep a hand history"));
    historyFolder_ = Place<QLineEdit>(this, DluRect(17, 233, 160, 12), "HistoryFolder");
    // An empty field stands for the default folder, which it shows greyed.
    const auto defaultFolder =
        history::DefaultHistoryFolder(history::DataEnvironment::FromProcess());
    historyFolder_->setPlaceholderText(QString::fromStdString(history::Utf8Text(defaultFolder)));
    browseHistory_ = PlaceIconButton(this, DluRect(182, 233, 15, 13), "BrowseHistoryFolder",
                                     bitmaps::FolderIcon);

    // The two pairs of radio buttons share the dialog, so each pair says it is one choice.
    for (QRadioButton* pair : {betPerDeal_, rules_}) {
        auto* choice = new QButtonGroup(this);
        choice->addButton(pair);
        choice->addButton(pair == rules_ ? bestReturn_ : betMax_);
    }

    auto* ok = Place<QPushButton>(this, DluRect(23, 255, 50, 14), "Ok", QStringLiteral("OK"));
    auto* defaults =
        Place<QPushButton>(this, DluRect(83, 255, 50, 14), "Default", QStringLiteral("Default"));
    auto* cancel =
        Place<QPushButton>(this, DluRect(143, 255, 50, 14), "Cancel", QStringLiteral("Cancel"));
    // Pressing Enter in the dialog acts as OK.
    ok->setDefault(true);

    connect(ok, &QPushButton::clicked, this, &CProgramOptions::accept);
    connect(cancel, &QPushButton::clicked, this, &CProgramOptions::reject);
    connect(defaults, &QPushButton::clicked, this, &CProgramOptions::RestoreDefaults);
    // toggled also fires when the code changes the box, so the sound controls follow ShowValues as
    // well as the user.
    connect(playSoundOnStart_, &QCheckBox::toggled, this, &CProgramOptions::ApplySoundRule);
    // clicked fires for the user only. With toggled, loading settings that have the box cleared
    // could overwrite the play time with "Never Stop".
    connect(alwaysPlayAgain_, &QCheckBox::clicked, this,
            [this](bool checked) { ApplyPlayAgainRule(!checked); });
    // A limited play time always goes with playing again.
    connect(playTime_, &QComboBox::activated, alwaysPlayAgain_,
            [this] { alwaysPlayAgain_->setChecked(true); });
    // Fires only when the value changes, which is why ShowValues also updates the caption itself.
    connect(speed_, &QSlider::valueChanged, this, &CProgramOptions::UpdateSpeedCaption);
    connect(testSound_, &QPushButton::clicked, this, &CProgramOptions::TestSound);
    connect(browseSound_, &QPushButton::clicked, this, &CProgramOptions::BrowseSoundFile);
    // activated reports the user's choice and not a change made by code, so SelectItem does not
    // open the custom pay editor. It also fires when the current item is picked again, which lets
    // an existing custom table be edited.
    connect(payTable_, &QComboBox::activated, this, &CProgramOptions::ChoosePayTable);
    connect(keepHistory_, &QCheckBox::toggled, this, &CProgramOptions::ApplyHistoryRule);
    connect(browseHistory_, &QPushButton::clicked, this, &CProgramOptions::BrowseHistoryFolder);
}

// A play speed outside 1 to 10 is replaced by the default in the caller's live settings too, not
// just in the dialog. Without this the slider would clamp it, turning 11 into 10.
void CProgramOptions::LoadValues(settings::Settings& live) {
    if (live.PlaySpeed < kFastest || live.PlaySpeed > kSlowest) {
        live.PlaySpeed = settings::Settings{}.PlaySpeed;
    }
    ShowValues(live);
}

// Fills the controls for both the opening values and the defaults. The members behind the pay
// table are set before ShowReturns at the end, because it reads them through ControlValues.
void CProgramOptions::ShowValues(const settings::Settings& values) {
    alwaysOnTop_->setChecked(values.AlwaysOnTop);
    alwaysHint_->setChecked(values.AlwaysHint);
    minimizeToTray_->setChecked(values.MinimizeToTray);
    alwaysPlayAgain_->setChecked(values.AlwaysPlayAgain);
    SelectItem(playTime_, values.PlayTime);
    playSoundOnStart_->setChecked(values.PlaySoundOnStart);
    soundFile_->setText(QString::fromStdString(values.SoundFile));
    speed_->setValue(values.PlaySpeed);
    // setRange has already moved the slider to 1, so loading a speed of 1 sends no valueChanged
    // and the caption would stay empty.
    UpdateSpeedCaption();
    betMax_->setChecked(values.BetMax);
    betPerDeal_->setChecked(!values.BetMax);
    SelectItem(betList_, values.EditValue);
    // A strategy number other than the best-return one is shown as the fifteen rules, and
    // ControlValues then reads it back as kStrategyRules.
    rules_->setChecked(values.Strategy != settings::kStrategyBestReturn);
    bestReturn_->setChecked(values.Strategy == settings::kStrategyBestReturn);
    customPays_ = values.CustomPays;
    // Kept even when the number has no item: the list then shows no selection, but ControlValues
    // hands the number back unchanged.
    shownPayTable_ = values.PayTable;
    SelectItem(payTable_, values.PayTable);
    keepHistory_->setChecked(values.KeepHistory);
    historyFolder_->setText(QString::fromStdString(values.HistoryFolder));
    // Called directly because setChecked sends no toggled signal when the box already had that
    // state.
    ApplySoundRule();
    ApplyHistoryRule();
    // With false the play time just loaded is kept, and only its enabled state is brought up to
    // date.
    ApplyPlayAgainRule(false);
    ShowReturns();
}

// Builds a fresh settings object from the controls as they stand, without range checks. accept
// saves it, ShowReturns takes the pay table from it, and RunOptions uses it when saving failed.
settings::Settings CProgramOptions::ControlValues() const {
    settings::Settings values;
    values.PlaySpeed = speed_->value();
    values.AlwaysHint = alwaysHint_->isChecked();
    values.MinimizeToTray = minimizeToTray_->isChecked();
    values.AlwaysOnTop = alwaysOnTop_->isChecked();
    values.AlwaysPlayAgain = alwaysPlayAgain_->isChecked();
    // Is -1 when nothing is selected.
    values.PlayTime = playTime_->currentIndex();
    values.PlaySoundOnStart = playSoundOnStart_->isChecked();
    values.SoundFile = soundFile_->text().toStdString();
    values.EditValue = SelectedItem(betList_);
    values.BetMax = betMax_->isChecked();
    values.Strategy =
        bestReturn_->isChecked() ? settings::kStrategyBestReturn : settings::kStrategyRules;
    // Taken from the member, not the list: while the custom editor is open the list already says
    // "Custom", though that choice may still be cancelled.
    values.PayTable = shownPayTable_;
    values.CustomPays = customPays_;
    values.KeepHistory = keepHistory_->isChecked();
    // Spaces alone become an empty text, which stands for the default folder.
    values.HistoryFolder = historyFolder_->text().trimmed().toStdString();
    return values;
}

void CProgramOptions::ApplySoundRule() {
    const bool on = playSoundOnStart_->isChecked();
    soundFile_->setEnabled(on);
    testSound_->setEnabled(on);
    browseSound_->setEnabled(on);
}

void CProgramOptions::ApplyHistoryRule() {
    const bool on = keepHistory_->isChecked();
    historyFolder_->setEnabled(on);
    browseHistory_->setEnabled(on);
}

// Clearing "Always play again" resets the limit to "Never Stop" and locks the list, since a
// limited play time goes with playing again. Ticking the box again unlocks the list but does not
// bring the earlier limit back.
void CProgramOptions::ApplyPlayAgainRule(bool justCleared) {
    if (justCleared) {
        playTime_->setCurrentIndex(settings::kPlayTimeNeverStop);
    }
    playTime_->setEnabled(alwaysPlayAgain_->isChecked());
}

void CProgramOptions::UpdateSpeedCaption() {
    speedGroup_->setTitle(QString::asprintf(kSpeedCaption, speed_->value()));
}

// Changes the controls only, custom pays included; the defaults take effect with OK and are
// dropped with Cancel.
void CProgramOptions::RestoreDefaults() {
    ShowValues(settings::Settings{});
}

void CProgramOptions::TestSound() {
    // Plays what the field says now, saved or not, so a file can be tried before it is kept.
    const std::string text = soundFile_->text().toStdString();
    if (!text.empty()) {
        PlaySoundAsync(ResolveSoundPath(soundFolders_, text));
    }
}

void CProgramOptions::BrowseSoundFile() {
    const QString chosen =
        QFileDialog::getOpenFileName(nullptr, QStringLiteral("Open"), QStringLiteral("*.wav"));
    // A cancelled file dialog returns an empty name, and the field then keeps its text.
    if (!chosen.isEmpty()) {
        soundFile_->setText(chosen);
    }
}

void CProgramOptions::BrowseHistoryFolder() {
    // Browsing starts at the folder typed in, or at the greyed default when the field is empty.
    const QString shown = historyFolder_->text().trimmed();
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Hand history folder"),
        shown.isEmpty() ? historyFolder_->placeholderText() : shown);
    if (!chosen.isEmpty()) {
        historyFolder_->setText(chosen);
    }
}

// Commits a choice to shownPayTable_ only once it is final. For example, with position 0 shown,
// picking "Custom" and cancelling the editor puts the list back to 0 and leaves the custom pays as
// they were.
void CProgramOptions::ChoosePayTable(int index) {
    if (index == settings::kPayTableCustom) {
        CustomPayTableDialog editor(customPays_, this);
        if (editor.exec() != QDialog::Accepted) {
            SelectItem(payTable_, shownPayTable_);  // nothing changes
            return;
        }
        // Stored before ShowReturns, so that the returns are worked out for the edited pays. They
        // are kept when another table is chosen later, so going back to "Custom" starts from them.
        customPays_ = editor.Rows();
    }
    shownPayTable_ = index;
    ShowReturns();
}

// Runs when values are shown, when a pay table is chosen and on each tick of the poll timer. It
// asks again for the table chosen at that moment, so a change made while numbers are pending is
// picked up without extra work.
void CProgramOptions::ShowReturns() {
    const game::StrategyReturn worked = returns_.For(game::ChosenPayTable(ControlValues()));
    rulesReturn_->setText(ReturnText(worked.rules));
    bestReturnReturn_->setText(ReturnText(worked.best));
    // One timer serves both numbers, so it goes on while either is missing. It is started only
    // when idle, because starting a running timer would begin its interval anew.
    if (IsReady(worked.rules) && IsReady(worked.best)) {
        returnsPending_.stop();
    } else if (!returnsPending_.isActive()) {
        returnsPending_.start();
    }
}

// Closes the dialog as accepted even when saving fails. The result is kept in saved_, by which
// RunOptions decides between reading the file again and using the control values for this run.
void CProgramOptions::accept() {
    saved_ = settings::SaveSettings(config_, ControlValues());
    if (!saved_) {
        const auto file = QString::fromStdString(config_.Path().string());
        QMessageBox::warning(
            this, windowTitle(),
            QStringLiteral("The options could not be saved in\n%1\n\nCheck that this folder "
                           "can be written to and the disk is not full. The file is unchanged; "
                           "the new options apply until ventrolo closes.")
                .arg(file));
    }
    QDialog::accept();
}

}  // namespace ventrolo::ui
