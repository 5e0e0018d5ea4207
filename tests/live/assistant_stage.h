#pragma once

// The assistant's real window in this process, on a virtual screen of its own, beside
// Chromium showing the practice table with its true state in the title. Qt connects to one
// display per process, so there is one stage per process; the table and the window can be
// opened and closed on it many times. In a sway session the table's browser is a native
// Wayland client of a sway of the stage's own, and the window reads and clicks it through
// the wlroots desktop, while the window itself stays on the X screen. In a portal session
// the window reads and clicks the same sway screen through the desktop portal instead: a
// stand-in portal on a private session bus shares the screen over PipeWire and plays the
// window's clicks into it; the stage itself still sees the table through the compositor.

#include <QApplication>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "browser_app.h"
#include "demo/table_truth.h"
#include "gnome_session.h"
#include "platform/rect.h"
#include "portal_stage.h"
#include "settings/settings.h"
#include "sway_screen.h"
#include "ui/main_window.h"
#include "virtual_screen.h"

namespace ventrolo::live {

using demo::ParseTableTruth;
using demo::TableTruth;

// The table's card area on its page, from its layout (the cards and the button row under
// them), with a margin that a window manager's frame may push a window's client area by.
inline constexpr Rect kTableCardArea{159 - 24, 278 - 24, 684 + 24, 586 + 24};

// Xlib's macros break Qt's headers, so Xlib stays out of this one.
class XClient;

// A stretch of automatic play as the table saw it.
struct PlayRun {
    TableTruth start;
    TableTruth end;
    int overlays = 0;     // interstitials the table showed and play went past
    std::string missed;   // where each miss came
    std::string stalled;  // why play stopped short, when it did
};

class AssistantStage;

// Where the table's browser runs and the window's desktop looks.
enum class TableSession { X11, Sway, Portal, Gnome };

// Automatic play followed through the table's truth one look at a time, counting from the
// hands played when the watch starts; the last of `hands` more is played out once dealt,
// and play stops at the betting screen.
class PlayWatch {
  public:
    PlayWatch(AssistantStage& stage, ui::CBaseTemplateDlg& window, int hands);
    // True once every hand is played and play has stopped.
    bool Look();
    const PlayRun& Run() const { return run_; }
    // Where play stands, for a report of a stall.
    std::string Standing() const;

  private:
    AssistantStage& stage_;
    ui::CBaseTemplateDlg& window_;
    int hands_;
    PlayRun run_;
};

class AssistantStage {
  public:
    // Null, with `error` set, when the screen or its desktop does not come up.
    static std::unique_ptr<AssistantStage> Start(std::string& error,
                                                 TableSession session = TableSession::X11);
    ~AssistantStage();
    AssistantStage(const AssistantStage&) = delete;
    AssistantStage& operator=(const AssistantStage&) = delete;

    const std::string& DisplayName() const { return screen_->Name(); }
    // The X session's own connection; none in a sway session.
    XClient& Client() { return *client_; }
    // The sway or portal session's compositor; null in an X session.
    SwayScreen* Sway() { return sway_.get(); }
    // The desktop the window reads and clicks.
    platform::Desktop& Desktop() { return *desktop_; }
    // The portal session's stand-in and the window's desktop through it; null in others.
    PortalStage* Portal() { return portal_.get(); }
    platform::portal::PortalDesktop* SharedScreen() { return sharedScreen_; }
    // The GNOME session; null in others.
    GnomeSession* Gnome() { return gnome_.get(); }
    // What the window's desktop asked to keep across sessions.
    const MemoryTokenStore& Tokens() const { return tokens_; }
    // True once the sharing shows a picture.
    bool SharedPictureShows();

    // `query` is added to the table's own parameters (no animation, no splash, truth on);
    // `window` says in which browser window, by default a Chromium app window whose page
    // is the game's size. Waits until the table's window shows its truth.
    bool OpenTable(const std::string& query, std::string& error,
                   const BrowserOptions& window = GameSizedAppWindow());
    static BrowserOptions GameSizedAppWindow();
    // On mutter: an app window whose page, below Chromium's own title bar, holds the game
    // at scale one.
    static BrowserOptions GnomeAppWindow();
    // Stops the browser as a user closing it would.
    void CloseTable();
    std::optional<TableTruth> Truth();
    platform::WindowId TableWindow() const { return tableWindow_; }
    // The table's browser process, which started all its others; 0 while none is open.
    pid_t BrowserPid() const;
    // The table's page on the screen: the browser's viewport.
    std::optional<Rect> Page();
    // A point of the page, on the screen.
    Point PagePoint(int x, int y);

    // A new main window with `saved` in its settings file, shown beside the table.
    // Its hand history goes into HistoryFolder() unless `saved` names another folder.
    ui::CBaseTemplateDlg& OpenWindow(const settings::Settings& saved = {});
    std::filesystem::path HistoryFolder() const;
    void CloseWindow();

    // Automatic play switched on in `window` at the betting screen and stopped at the
    // betting screen after `hands` hands; it stalls when a hand takes `handDeadlineMs`.
    PlayRun PlayHands(ui::CBaseTemplateDlg& window, int hands, int handDeadlineMs = 30000);
    // The same for play that is on already, or that was asked for before the game showed.
    PlayRun WatchPlay(ui::CBaseTemplateDlg& window, int hands, int handDeadlineMs = 30000);

    // Runs the window's events for `ms` milliseconds.
    void Pump(int ms);
    // Runs events until `done` holds; false when `timeoutMs` passed first.
    bool PumpUntil(const std::function<bool()>& done, int timeoutMs);

  private:
    AssistantStage();
    // The stand-in portal sharing the stage's sway screen, and the window's desktop through it.
    bool StartPortal(std::string& error);
    // Where the stage itself finds the table's window and its truth: the window's desktop,
    // or in a portal session the compositor's, as the portal lists no windows.
    platform::Desktop& TableDesktop() { return compositor_ ? *compositor_ : *desktop_; }

    std::unique_ptr<VirtualScreen> screen_;
    std::unique_ptr<GnomeSession> gnome_;
    std::unique_ptr<SwayScreen> sway_;
    std::unique_ptr<platform::Desktop> compositor_;
    std::unique_ptr<PortalStage> portal_;
    MemoryTokenStore tokens_;
    // The desktop the window reads and clicks, as the program's own.
    std::unique_ptr<platform::Desktop> desktop_;
    platform::portal::PortalDesktop* sharedScreen_ = nullptr;  // desktop_, in a portal session
    std::unique_ptr<XClient> client_;
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<BrowserApp> browser_;
    platform::WindowId tableWindow_ = platform::kNoWindow;
    std::unique_ptr<ui::CBaseTemplateDlg> window_;
};

}  // namespace ventrolo::live
