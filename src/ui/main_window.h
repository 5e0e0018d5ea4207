#pragma once

// The program's one window: the skin with the hand display, the four command buttons, the
// status panes, the menu and the tray icon. It hosts the timers and forwards them, the
// commands and the paints to the game logic, which decides everything.

#include <QBasicTimer>
#include <QSystemTrayIcon>
#include <filesystem>
#include <map>
#include <optional>

#include "game/hold_values_cache.h"
#include "game/session.h"
#include "game/strategy_returns.h"
#include "game/ui_ports.h"
#include "platform/screen_sharing.h"
#include "reader/game_screen.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "ui/hand_book.h"
#include "ui/kellup_display.h"
#include "ui/skin_dialog.h"

class QAction;
class QMenu;

namespace ventrolo::ui {

class CSessionChartWindow;

inline constexpr char kWindowCaption[] = "Vantry Kellup 2.3 - Tilko version";
inline constexpr char kTrayToolTip[] = "Gorsey Kellup";
// The portal's game page, opened by the "Tilko" command.
inline constexpr char kPortalGamePage[] = "https://games.tilko.example/games/vantry_h5";

// The window's size after the high-resolution adjustment for the sum of the screen's two
// logical resolutions; the skin's size below a sum of 194.
QSize AdjustedWindowSize(int dpiSum, QSize skin);

class CBaseTemplateDlg : public CSkinDialog,
                         public game::MainWindowPort,
                         public game::TimerHost,
                         public game::HintDisplayPort {
    Q_OBJECT
  public:
    // Reads and plays the game on `desktop`, which outlives the window, with the running
    // program's settings file (settings::ProgramConfig).
    explicit CBaseTemplateDlg(platform::Desktop& desktop, QWidget* parent = nullptr);
    // As the program at `executablePath`, with its settings file beside it.
    CBaseTemplateDlg(platform::Desktop& desktop, std::filesystem::path executablePath,
                     QWidget* parent = nullptr);
    // As the program at `executablePath`, with the settings file `config`. With the
    // desktop's `sharing` (platform::DesktopOpening), which outlives the window, the menus
    // offer to start it.
    CBaseTemplateDlg(platform::Desktop& desktop, std::filesystem::path executablePath,
                     settings::CConfig config, platform::ScreenSharing* sharing = nullptr,
                     QWidget* parent = nullptr);
    ~CBaseTemplateDlg() override;

    // game::MainWindowPort
    bool SetStatusText(int pane, const std::string& text, bool redraw) override;
    void SetAutoPlayState(bool on) override;
    bool IsPointerOnAutoPlayButton() override;
    bool IsBugReportOpen() override;

    // game::TimerHost
    void ArmTimer(int id, uint32_t ms) override;
    void KillTimer(int id) override;

    // game::HintDisplayPort, shown by the display
    void SetText(const snapshot::Reading& reading) override;
    void SetMarkers(const snapshot::ClickList& list, Point clickPoint) override;

    void ToggleCollapse();
    void RunOptions();
    void SubmitBugReport();
    // Asks the desktop to share the screen anew; says why when it is not shared.
    void StartSharing();
    // Statistics -> Session chart: the balance over the session's hands.
    void ShowSessionChart();

    KellupDisplay* Display() const { return display_; }
    QAbstractButton* AutoPlayButton() const { return autoPlay_; }
    game::Session& Session() { return session_; }
    const HandBook& Hands() const { return hands_; }
    reader::GameScreen& Screen() { return session_.Screen(); }
    game::PlayController& Play() { return session_.Play(); }

  protected:
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void BuildMenus();
    void BuildTray();
    // Loads the settings file into the live settings and applies what the window owns.
    void ApplySettings();
    void UseSettings(const settings::Settings& values);
    void ShowPositionNotSaved();
    void ApplyTopMost();
    void HideToTray();
    void RestoreFromTray();
    void PlayStartupSound();
    void PlaceAtStart();
    // The last hand's verdict and the session's coach totals.
    void ShowHand(const game::HandRecord& record);
    // The strategy and the judging on the table played: the game's own, else the options'.
    void UsePayTable();
    // Where the hand history goes, or why it went nowhere.
    void ShowHistoryPlace();

    const std::filesystem::path programFolder_;
    const settings::CConfig config_;
    // The pay tables the best-return strategy was asked to play, built once each.
    game::HoldValuesCache holdValues_;
    // The strategies' returns shown in the options, worked out once per pay table.
    game::StrategyReturns returns_{holdValues_};
    HandBook hands_;
    game::Session session_;
    KellupDisplay* display_;
    QSystemTrayIcon* tray_ = nullptr;
    QMenu* trayMenu_ = nullptr;
    QAction* mistakes_ = nullptr;
    QAction* sessionReturn_ = nullptr;
    QAction* payTable_ = nullptr;
    QAction* history_ = nullptr;
    // Made when first asked for.
    CSessionChartWindow* chart_ = nullptr;
    // The pay table the game last showed.
    std::optional<game::PayTable> shownPays_;
    std::map<int, QBasicTimer> timers_;
};

}  // namespace ventrolo::ui
