#pragma once

// "Program options": edits the settings. OK writes them to the settings file, from which
// the main window then reloads the live settings; Cancel writes nothing. An OK whose write
// fails says so and leaves the file as it was.

#include <QDialog>
#include <QTimer>
#include <filesystem>
#include <vector>

#include "game/strategy_returns.h"
#include "settings/settings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace ventrolo::ui {

class CProgramOptions : public QDialog {
    Q_OBJECT
  public:
    // Saves into `config` and looks for a relative sound file in `soundFolders`. Shows the
    // `live` settings, and beside each strategy its return on the chosen pay table, from
    // `returns`.
    CProgramOptions(settings::CConfig config, std::vector<std::filesystem::path> soundFolders,
                    settings::Settings& live, game::StrategyReturns& returns,
                    QWidget* parent = nullptr);

    // What OK would save now: the controls' values, -1 for a list without a selection.
    settings::Settings ControlValues() const;

    // Whether the last OK wrote the settings file.
    bool Saved() const { return saved_; }

    void accept() override;

  private:
    void BuildControls();
    void LoadValues(settings::Settings& live);
    void ShowValues(const settings::Settings& values);
    void ApplySoundRule();
    void ApplyPlayAgainRule(bool justCleared);
    void UpdateSpeedCaption();
    void RestoreDefaults();
    void TestSound();
    void BrowseSoundFile();
    void ApplyHistoryRule();
    void BrowseHistoryFolder();
    void ChoosePayTable(int index);
    // Shows the returns on the chosen table, as far as they are worked out.
    void ShowReturns();

    const settings::CConfig config_;
    const std::vector<std::filesystem::path> soundFolders_;
    bool saved_ = false;
    QCheckBox* alwaysOnTop_ = nullptr;
    QCheckBox* alwaysHint_ = nullptr;
    QCheckBox* minimizeToTray_ = nullptr;
    QCheckBox* alwaysPlayAgain_ = nullptr;
    QComboBox* playTime_ = nullptr;
    QCheckBox* playSoundOnStart_ = nullptr;
    QLineEdit* soundFile_ = nullptr;
    QPushButton* testSound_ = nullptr;
    QPushButton* browseSound_ = nullptr;
    QCheckBox* keepHistory_ = nullptr;
    QLineEdit* historyFolder_ = nullptr;
    QPushButton* browseHistory_ = nullptr;
    QGroupBox* speedGroup_ = nullptr;
    QSlider* speed_ = nullptr;
    QRadioButton* betPerDeal_ = nullptr;
    QComboBox* betList_ = nullptr;
    QRadioButton* betMax_ = nullptr;
    QRadioButton* rules_ = nullptr;
    QRadioButton* bestReturn_ = nullptr;
    QLabel* rulesReturn_ = nullptr;
    QLabel* bestReturnReturn_ = nullptr;
    QComboBox* payTable_ = nullptr;
    int shownPayTable_ = settings::kPayTableFull;
    std::array<int32_t, settings::kPayRows> customPays_ = settings::kFullPayRows;
    game::StrategyReturns& returns_;
    // Looks again while a return is still being worked out.
    QTimer returnsPending_;
};

}  // namespace ventrolo::ui
