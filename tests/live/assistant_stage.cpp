/*
 * Builds the surroundings of a live test and watches automatic play in them. The assistant's Qt
 * window is on a virtual X screen in each session, while the browser runs there too or as a
 * Wayland client of sway or GNOME. Start opens the desktop the assistant works through and then
 * makes the QApplication; after that OpenTable comes before OpenWindow, which places itself by the
 * table. The table tells its state in its page title, Truth parses it, and PlayWatch compares one
 * reading with the next. Waits during play go through Pump, so the window keeps handling its
 * events meanwhile.
 */
#include "assistant_stage.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "capture/image_search.h"
#include "capture/window_capture.h"
#include "game/engine.h"
#include "game/play_controller.h"
#include "game/statistics.h"
#include "platform/portal/portal_desktop.h"
#include "platform/wayland/open_wlroots_desktop.h"
#include "platform/x11/open_x11_desktop.h"
#include "reader/game_screen.h"
#include "reader/game_window.h"
#include "reader/layout.h"
#include "settings/settings.h"
#include "ui/display_model.h"
#include "wait_until.h"
#include "x_client.h"  // last: Xlib's macros break Qt's headers

namespace ventrolo::live {

namespace {

// Bounds the wait for the table's page and also the wait for the portal's first picture.
constexpr int kTableStartMs = 60000;
// Right of the table's window, which Chromium places at (40, 30), and further right when
// the window is wider, as at a device scale above 100 %.
constexpr int kWindowLeft = 1000;
constexpr int kWindowTop = 40;
constexpr int kWindowGap = 40;
// A high-DPI screen: room for the table's page at 200 % and the window beside it.
constexpr int kScreenWidth = 2048;
constexpr int kScreenHeight = 1536;
// The screen the portal shares: room for the table's page, and no more pixels than that
// to copy ten times a second.
constexpr SwayOptions kSharedScreen{.width = 1024, .height = 768};
// The test answers the dialog within seconds; one it could not answer fails soon.
constexpr auto kGnomeConsentTimeout = std::chrono::seconds(60);

}  // namespace

AssistantStage::AssistantStage() = default;

// Each early return destroys the half-built stage, so the destructor has to cope with members that
// were not set yet.
std::unique_ptr<AssistantStage> AssistantStage::Start(std::string& error, TableSession session) {
    std::unique_ptr<AssistantStage> stage(new AssistantStage);
    ScreenOptions screen;
    screen.width = kScreenWidth;
    screen.height = kScreenHeight;
    // Needed in every session: its name becomes DISPLAY for the assistant's window, and its home
    // folder holds the settings and the history.
    stage->screen_ = VirtualScreen::Start(screen, error);
    if (!stage->screen_) {
        return nullptr;
    }
    const std::string& name = stage->screen_->Name();
    if (session == TableSession::Gnome) {
        stage->gnome_ = GnomeSession::Start(error);
        if (!stage->gnome_) {
            return nullptr;
        }
        // The program's own desktop, not sharing until the user starts it.
        platform::portal::SessionRequest request;
        request.consentTimeout = kGnomeConsentTimeout;
        auto shared =
            std::make_unique<platform::portal::PortalDesktop>(std::move(request), stage->tokens_);
        // Taken before the move: desktop_ becomes the owner, and sharedScreen_ only points at the
        // same object, so it is valid no longer than desktop_ keeps it.
        stage->sharedScreen_ = shared.get();
        stage->desktop_ = std::move(shared);
    } else if (session != TableSession::X11) {
        const bool portal = session == TableSession::Portal;
        stage->sway_ = SwayScreen::Start(portal ? kSharedScreen : SwayOptions{}, error);
        if (!stage->sway_) {
            return nullptr;
        }
        auto opening = platform::wayland::OpenWlrootsDesktop(stage->sway_->WaylandSocket(),
                                                             stage->sway_->IpcSocket());
        if (!opening.desktop) {
            error = "the wlroots desktop did not open: " + opening.detail;
            return nullptr;
        }
        // Without the portal the assistant works on the wlroots desktop itself. With it,
        // StartPortal has already filled desktop_ with the portal's, so the wlroots one is kept
        // apart in compositor_.
        if (!portal) {
            stage->desktop_ = std::move(opening.desktop);
        } else if (!stage->StartPortal(error)) {
            return nullptr;
        } else {
            stage->compositor_ = std::move(opening.desktop);
        }
    } else {
        auto opening = platform::x11::OpenX11Desktop(name);
        if (!opening.desktop) {
            error = "the X11 desktop did not open on " + name;
            return nullptr;
        }
        stage->desktop_ = std::move(opening.desktop);
        // Only an X11 session has this client; OpenTable's move of a Firefox window depends on it.
        stage->client_ = std::make_unique<XClient>(name);
    }

    // Qt's xcb platform connects to $DISPLAY when the application is made.
    setenv("DISPLAY", name.c_str(), 1);
    // Forces the X11 platform plugin even where the session is a Wayland one, so the assistant's
    // window opens on the virtual screen named above.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // QApplication keeps a reference to argc and uses argv for its whole life, so these must
    // outlive this function; locals would dangle.
    static int argc = 1;
    static char program[] = "ventrolo";
    static char* argv[] = {program, nullptr};
    stage->app_ = std::make_unique<QApplication>(argc, argv);
    return stage;
}

bool AssistantStage::StartPortal(std::string& error) {
    portal_ = std::make_unique<PortalStage>(StageOptions{
        .compositor = {.waylandSocket = sway_->WaylandSocket(), .ipcSocket = sway_->IpcSocket()}});
    // A constructor returns nothing, so the portal stage's failure is read from its error text.
    if (!portal_->Error().empty()) {
        error = "the portal session did not start: " + portal_->Error();
        return false;
    }
    // The user shares the monitor and allows remote control: the stand-in grants both.
    auto shared = portal_->Share(tokens_, error);
    if (!shared) {
        return false;
    }
    sharedScreen_ = shared.get();
    desktop_ = std::move(shared);
    // This runs before Start makes the QApplication, so PumpUntil, whose event loop needs one,
    // cannot be used here.
    if (!WaitUntil([&] { return SharedPictureShows(); }, kTableStartMs)) {
        error = "the sharing showed no picture";
        return false;
    }
    return true;
}

bool AssistantStage::SharedPictureShows() {
    const Rect screen = desktop_->ScreenRect();
    // A screen of no width counts as no picture yet. Without a shared screen the answer is false,
    // but desktop_ must be set in any case, as it is read first.
    return sharedScreen_ && screen.right > screen.left;
}

// The order matters: the window refers to the desktop and is a widget, so it must go before the
// application object; the remaining members are destroyed after this body.
AssistantStage::~AssistantStage() {
    CloseWindow();
    CloseTable();
    app_.reset();
}

BrowserOptions AssistantStage::GameSizedAppWindow() {
    return {.width = reader::kPageWidth, .height = reader::kPageHeight};
}

BrowserOptions AssistantStage::GnomeAppWindow() {
    return {.width = 900, .height = 680};
}

bool AssistantStage::OpenTable(const std::string& query, std::string& error,
                               const BrowserOptions& window) {
    BrowserOptions options = window;
    // The folder macro must be a string literal, since it is joined to its neighbours at compile
    // time. The query goes last: "seed=5&overlay=20" makes the address end in
    // "truth=1&seed=5&overlay=20". A url given by the caller is replaced.
    options.url = "file://" VENTROLO_TABLE_DIR "/index.html?anim=0&splash=0&truth=1&" + query;
    if (gnome_) {
        options.devTools = true;
        browser_ = BrowserApp::StartOnWayland(gnome_->WaylandSocket(), options, error);
        // Truth asks the browser for the title in this session, so the wait works before
        // tableWindow_ is set.
        if (!browser_ || !PumpUntil([&] { return Truth().has_value(); }, kTableStartMs)) {
            error = browser_ ? "the table's page never showed its truth" : error;
            return false;
        }
        // Mutter places the window; the window's desktop sees the whole screen only.
        tableWindow_ = platform::portal::kSharedSource;
        return true;
    }
    browser_ = sway_ ? BrowserApp::StartOnWayland(sway_->WaylandSocket(), options, error)
                     : BrowserApp::Start(DisplayName(), options, error);
    if (!browser_) {
        return false;
    }
    auto& desktop = TableDesktop();
    // The window is known by a title that parses as the table's truth, so other top-level windows
    // are passed over. Finding it also sets tableWindow_, which Truth and Page need from here on.
    const bool shown = PumpUntil(
        [&] {
            for (const platform::WindowId w : desktop.TopLevelWindows()) {
                if (ParseTableTruth(desktop.Title(w))) {
                    tableWindow_ = w;
                    return true;
                }
            }
            return false;
        },
        kTableStartMs);
    if (!shown) {
        error = "no browser window showed the table's truth";
        return false;
    }
    if (sway_) {
        // Sway puts a new window in the middle of the screen.
        const pid_t pid = browser_->Pid();
        // Sway has its own ids for windows, so the match goes by the browser's process, not by
        // tableWindow_.
        const auto listed =
            sway_->WaitForWindow([&](const SwayWindow& w) { return w.pid == pid; }, 10000);
        if (!listed) {
            error = "sway lists no window of the browser";
            return false;
        }
        // Place takes edges, not a size: left 40 and width 1100 give a right edge of 1140.
        return sway_->Place(
            listed->id,
            {options.left, options.top, options.left + options.width, options.top + options.height},
            error);
    }
    if (options.browser == Browser::Firefox) {
        // Firefox takes no position; the window manager put it somewhere.
        client_->MoveWindow(tableWindow_, options.left, options.top);
        // The window manager carries out a move in its own time, so the place is read back until
        // both coordinates match exactly.
        if (!PumpUntil(
                [&] {
                    const auto r = desktop.WindowRect(tableWindow_);
                    return r && r->left == options.left && r->top == options.top;
                },
                10000)) {
            error = "the Firefox window did not move to its place";
            return false;
        }
    }
    return true;
}

pid_t AssistantStage::BrowserPid() const {
    // 0 means that no browser is open; check for it before sending a signal, because kill takes 0
    // as the caller's own process group.
    return browser_ ? browser_->Pid() : 0;
}

// From here Truth has no value in any session: GNOME's branch finds no browser, the other finds
// kNoWindow.
void AssistantStage::CloseTable() {
    browser_.reset();
    tableWindow_ = platform::kNoWindow;
}

std::optional<TableTruth> AssistantStage::Truth() {
    if (gnome_) {
        const auto title = browser_ ? browser_->PageTitle() : std::nullopt;
        return title ? ParseTableTruth(*title) : std::nullopt;
    }
    if (tableWindow_ == platform::kNoWindow) {
        return std::nullopt;
    }
    return ParseTableTruth(TableDesktop().Title(tableWindow_));
}

std::optional<Rect> AssistantStage::Page() {
    if (gnome_) {
        return std::nullopt;  // mutter tells no window's place
    }
    const auto bounds = TableDesktop().PageArea(tableWindow_);
    const auto truth = Truth();
    if (!bounds || !truth) {
        return std::nullopt;
    }
    Rect page = bounds->area;
    if (!bounds->pageOnly) {
        // The page is taken to reach the bottom of the area: a bottom of 880 and a view height of
        // 600 give a top of 280.
        page.top = page.bottom - truth->viewHeight;  // below the browser's bars
    }
    return page;
}

// The offsets are added in screen pixels, without scaling. If Page has no value, a default Rect
// stands in, so the point means something only while the table can be located.
Point AssistantStage::PagePoint(int x, int y) {
    const Rect page = Page().value_or(Rect{});
    return {page.left + x, page.top + y};
}

ui::CBaseTemplateDlg& AssistantStage::OpenWindow(const settings::Settings& saved) {
    // There is one window at a time; references returned by earlier calls are invalid from here.
    CloseWindow();
    // The settings file, and where a test moved the window, in the screen's private
    // folder, not beside this program.
    const auto program = screen_->Home().Path() / "ventrolo";
    settings::Settings values = saved;
    if (values.HistoryFolder.empty()) {
        values.HistoryFolder = HistoryFolder().string();  // not the user's own history
    }
    // Must come before the window is made: the window is handed the path and its config, not
    // `values`.
    settings::SaveSettings(settings::CConfig(program), values);
    // In a GNOME session the menus offer to start the sharing again, as the program's do.
    window_ = gnome_ ? std::make_unique<ui::CBaseTemplateDlg>(
                           *desktop_, program, settings::CConfig(program), sharedScreen_)
                     : std::make_unique<ui::CBaseTemplateDlg>(*desktop_, program);
    // In a GNOME session tableWindow_ stands for the whole shared source, so its rectangle would
    // say nothing about the table.
    const auto table = tableWindow_ != platform::kNoWindow && !gnome_
                           ? TableDesktop().WindowRect(tableWindow_)
                           : std::nullopt;
    // A table ending at 888 would give 928, so 1000 is used; one ending at 1736 moves the window
    // to 1776.
    window_->move(std::max(kWindowLeft, table ? table->right + kWindowGap : 0), kWindowTop);
    window_->show();
    return *window_;
}

std::filesystem::path AssistantStage::HistoryFolder() const {
    return screen_->Home().Path() / "history";
}

void AssistantStage::CloseWindow() {
    window_.reset();
}

// The end starts equal to the start, so the first Look reports only what changed since this
// reading.
PlayWatch::PlayWatch(AssistantStage& stage, ui::CBaseTemplateDlg& window, int hands)
    : stage_(stage), window_(window), hands_(hands) {
    run_.start = stage_.Truth().value_or(TableTruth{});
    run_.end = run_.start;
}

bool PlayWatch::Look() {
    const TableTruth seen = stage_.Truth().value_or(TableTruth{});
    TableTruth& now = run_.end;
    // Counts entries into the phase, not looks at it: overlay, overlay, bet adds one. `now` is
    // still the previous reading here, which is why it is overwritten only after both comparisons.
    run_.overlays += seen.phase == "overlay" && now.phase != "overlay";
    if (seen.misses != now.misses) {
        run_.missed += " [hand " + std::to_string(seen.played) + ", " + now.phase + " -> " +
                       seen.phase + ", status " +
                       window_.StatusText(game::kPaneStatus).toStdString() + "]";
    }
    now = seen;
    const int played = now.played - run_.start.played;
    // For 20 hands this holds at 19 played with the 20th dealt. Turned off sooner, play would end
    // a hand short; later, a 21st could be dealt. Nothing here turns the setting on again.
    if (played == hands_ - 1 && now.phase == "draw") {
        // The last hand is dealt: play it out, then stop at the betting screen.
        window_.Session().Settings().AlwaysPlayAgain = false;
    }
    // The count alone is not enough: play must also have stopped, or the table could still change
    // after the run was recorded.
    return played >= hands_ && !window_.Play().AutoPlayRunning();
}

std::string PlayWatch::Standing() const {
    return std::to_string(run_.end.played - run_.start.played) + " hands played; table in phase " +
           run_.end.phase + ", view " + std::to_string(run_.end.viewWidth) + "x" +
           std::to_string(run_.end.viewHeight) + ", automatic play " +
           (window_.Play().AutoPlayRunning() ? "on" : "off") + ", status " +
           window_.StatusText(game::kPaneStatus).toStdString();
}

// Presses the button and then watches; for play that is already running, call WatchPlay directly.
PlayRun AssistantStage::PlayHands(ui::CBaseTemplateDlg& window, int hands, int handDeadlineMs) {
    window.AutoPlayButton()->click();
    return WatchPlay(window, hands, handDeadlineMs);
}

PlayRun AssistantStage::WatchPlay(ui::CBaseTemplateDlg& window, int hands, int handDeadlineMs) {
    PlayWatch watch(*this, window, hands);
    while (!watch.Look()) {
        const int played = watch.Run().end.played;
        // The deadline starts afresh with each hand: at 30000 ms a run of 50 hands may last far
        // longer, but no single count may stand still for 30 s. After the last hand the wait ends
        // when Look sees play stopped.
        if (!PumpUntil([&] { return watch.Look() || watch.Run().end.played != played; },
                       handDeadlineMs)) {
            PlayRun stalled = watch.Run();
            // A non-empty text here is how callers tell a stalled run from a finished one; the
            // figures reached so far are returned with it.
            stalled.stalled = "automatic play stalled: " + watch.Standing();
            return stalled;
        }
    }
    return watch.Run();
}

// The nested loop delivers the window's timers and events while it waits, where a plain sleep
// would freeze the assistant under test.
void AssistantStage::Pump(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool AssistantStage::PumpUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds returns without pumping,
    // and a last test follows the final 20 ms. A timeout of 0 tests once.
    while (!done()) {
        if (clock.elapsed() >= timeoutMs) {
            return false;
        }
        Pump(20);
    }
    return true;
}

}  // namespace ventrolo::live
