// The X11 desktop on Xvfb (with openbox) beside the wlroots desktop on headless sway, in
// one run, with the practice table in a Chromium app window whose page is the game's
// 848 x 600 at 100 %:
//
//   1. a copy of the page through GrabScreen: median and fastest;
//   2. a full reading of a dealt hand (GameScreen Locate + GetState): median and fastest;
//   3. a click on BET ONE: from the button's release sent to the table's truth title
//      showing the click, polled through the desktop: median and slowest; and beside it
//      to the bet display's change in a copy of the screen.
//
//   build/bin/desktop_compare [--copies 50] [--readings 50] [--clicks 20]
//
// Exits with 2 when Xvfb, openbox, sway or Chromium is missing. The title holds Chromium's
// own delay in passing a new title on, the same on both desktops; the frame does not, but
// is seen no sooner than a copy of the screen comes back.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "browser_app.h"
#include "capture/geometry.h"
#include "demo/table_truth.h"
#include "platform/wayland/open_wlroots_desktop.h"
#include "platform/x11/x11_desktop.h"
#include "reader/game_screen.h"
#include "reader/layout.h"
#include "snapshot/state_string.h"
#include "sway_screen.h"
#include "virtual_screen.h"
#include "wait_until.h"

namespace {

using namespace ventrolo;
using namespace ventrolo::live;
using Clock = std::chrono::steady_clock;
using platform::kNoWindow;
using platform::WindowId;

constexpr int kPageWidth = 848;
constexpr int kPageHeight = 600;
constexpr char kTableQuery[] = "seed=3&overlay=0&anim=0&splash=0&hands=TH,JC,2D,9S,AH";
constexpr int kTableStartMs = 60000;
constexpr int kClickTimeoutMs = 2000;
// A short hold, as the assistant's own clicks have it.
constexpr auto kButtonHeld = std::chrono::milliseconds(8);
constexpr auto kTitlePoll = std::chrono::microseconds(500);
// Long enough for the page to draw the previous click's frame before the next one.
constexpr auto kBetweenClicks = std::chrono::milliseconds(60);

struct Options {
    int copies = 50;
    int readings = 50;
    int clicks = 20;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (name == "--copies") {
            o.copies = value;
        } else if (name == "--readings") {
            o.readings = value;
        } else if (name == "--clicks") {
            o.clicks = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && o.copies > 0 && o.readings > 0 && o.clicks > 0;
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Figures {
    std::vector<double> copyMs;
    std::vector<double> readMs;
    std::vector<double> clickMs;
    std::vector<double> frameMs;  // to the bet display's change on the screen
    int clickMisses = 0;
    int frameMisses = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    std::string error;  // why the desktop gave no figures
};

std::string TableUrl() {
    return std::string("file://" VENTROLO_TABLE_DIR "/index.html?") + kTableQuery + "&truth=1";
}

// One desktop with the table open on it; its processes stop when it goes.
class Session {
  public:
    virtual ~Session() = default;

    bool Open(Figures& f) {
        if (!StartDesktop(f.error)) {
            return false;
        }
        if (!StartBrowser(f.error)) {
            return false;
        }
        if (!WaitUntil(
                [&] {
                    for (const WindowId w : desktop_->TopLevelWindows()) {
                        const auto truth = demo::ParseTableTruth(desktop_->Title(w));
                        if (truth && truth->phase == "bet") {
                            window_ = w;
                            return true;
                        }
                    }
                    return false;
                },
                kTableStartMs)) {
            f.error = "no Chromium window showing the table's betting phase";
            return false;
        }
        if (!PlaceWindow(f.error)) {
            return false;
        }
        desktop_->Activate(window_);
        if (!WaitUntil([&] { return desktop_->ForegroundWindow() == window_; })) {
            f.error = "the table's window did not come to the front";
            return false;
        }
        game_ = std::make_unique<reader::GameScreen>(*readerDesktop_);
        user_ = std::make_unique<capture::UserActivity>(*readerDesktop_);
        game_->AllowWindowChanges(false);
        if (!WaitUntil(
                [&] {
                    return game_->Locate() && game_->ScreenPhase() == reader::kPhaseCards &&
                           (game_->GetState(), true);
                },
                20000)) {
            f.error = "the reader did not find the table";
            return false;
        }
        return true;
    }

    void MeasureCopies(int n, Figures& f) {
        const auto bounds = desktop_->PageArea(window_);
        if (!bounds) {
            f.error = "the desktop gives no page area";
            return;
        }
        const Rect page = bounds->area;
        f.pageWidth = page.right - page.left;
        f.pageHeight = page.bottom - page.top;
        platform::Bitmap pixels;
        for (int i = 0; i < n; ++i) {
            const auto start = Clock::now();
            const bool copied = desktop_->GrabScreen(
                {page.left, page.top, page.right - 1, page.bottom - 1}, pixels);
            const auto took = Clock::now() - start;
            if (!copied) {
                f.error = "GrabScreen failed";
                return;
            }
            f.copyMs.push_back(Ms(took));
        }
    }

    // Times the title and, apart, the page's frame: Chromium passes a new title on later
    // than it draws, and the frame shows what the desktop adds to the click's way.
    void MeasureClicks(int n, Figures& f) {
        const Rect button = game_->Places().ElementRect[snapshot::kSlotBetStep];
        const Point at = capture::WindowToScreen(
            *desktop_, window_, (button.left + button.right) / 2, (button.top + button.bottom) / 2);
        const Rect box = reader::BetDisplayBox(game_->GetOrigin());
        const Point boxAt = capture::WindowToScreen(*desktop_, window_, box.left, box.top);
        const Rect onScreen{boxAt.x, boxAt.y, boxAt.x + box.right - box.left,
                            boxAt.y + box.bottom - box.top};
        desktop_->MoveCursor(at);
        platform::Bitmap before;
        platform::Bitmap now;
        for (int i = 0; i < n; ++i) {
            const int clicksBefore = Clicks();
            desktop_->GrabScreen(onScreen, before);
            desktop_->MoveCursor(at);
            desktop_->SendButton(platform::MouseButton::Left, true);
            std::this_thread::sleep_for(kButtonHeld);
            desktop_->SendButton(platform::MouseButton::Left, false);
            const auto sent = Clock::now();
            const auto deadline = sent + std::chrono::milliseconds(kClickTimeoutMs);
            std::optional<double> title;
            std::optional<double> frame;
            while ((!title || !frame) && Clock::now() < deadline) {
                if (!title && Clicks() > clicksBefore) {
                    title = Ms(Clock::now() - sent);
                }
                if (!frame && desktop_->GrabScreen(onScreen, now) && now != before) {
                    frame = Ms(Clock::now() - sent);
                }
                std::this_thread::sleep_for(kTitlePoll);
            }
            if (title) {
                f.clickMs.push_back(*title);
            } else {
                ++f.clickMisses;
            }
            if (frame) {
                f.frameMs.push_back(*frame);
            } else {
                ++f.frameMisses;
            }
            std::this_thread::sleep_for(kBetweenClicks);
        }
    }

    // Deals the hand, then reads it again and again.
    void MeasureReadings(int n, Figures& f) {
        const Rect deal = game_->Places().ElementRect[snapshot::kSlotDeal];
        if (!game_->ClickInWindow(deal, *user_) || !WaitUntil([&] {
                const auto t = demo::ParseTableTruth(desktop_->Title(window_));
                return t && t->phase == "draw";
            })) {
            f.error = "the hand was not dealt";
            return;
        }
        // The title can pass before the page's frame: wait for the reader to see five cards.
        if (!WaitUntil([&] { return game_->Locate() && game_->GetState().cards.size() == 5; })) {
            f.error = "the reader saw no dealt hand";
            return;
        }
        for (int i = 0; i < n; ++i) {
            const auto start = Clock::now();
            const bool located = game_->Locate();
            const snapshot::Reading reading = game_->GetState();
            const auto took = Clock::now() - start;
            if (!located || reading.cards.size() != 5) {
                f.error = "a reading of the dealt hand missed its cards";
                return;
            }
            f.readMs.push_back(Ms(took));
        }
    }

  protected:
    virtual bool StartDesktop(std::string& error) = 0;
    virtual bool StartBrowser(std::string& error) = 0;
    virtual bool PlaceWindow(std::string&) { return true; }

    // The browser goes before the desktops that watch it, and they before their server.
    void Close() {
        browser_.reset();
        user_.reset();
        game_.reset();
        readerDesktop_.reset();
        desktop_.reset();
    }

    int Clicks() {
        const auto t = demo::ParseTableTruth(desktop_->Title(window_));
        return t ? t->clicks : -1;
    }

    // The bench's own view of the desktop, which copies and clicks; the reader has another
    // connection, as the assistant would.
    std::unique_ptr<platform::Desktop> desktop_;
    std::unique_ptr<platform::Desktop> readerDesktop_;
    std::unique_ptr<BrowserApp> browser_;
    std::unique_ptr<reader::GameScreen> game_;
    std::unique_ptr<capture::UserActivity> user_;
    WindowId window_ = kNoWindow;
    BrowserOptions browserOptions_{.url = TableUrl(), .width = kPageWidth, .height = kPageHeight};
};

class X11Session final : public Session {
  public:
    ~X11Session() override { Close(); }

  private:
    static std::unique_ptr<platform::Desktop> OpenX11(const std::string& display) {
        platform::x11::X11Outcome outcome = platform::x11::X11Outcome::Opened;
        return platform::x11::X11Desktop::Open(display, platform::x11::CaptureMethod::SharedMemory,
                                               outcome);
    }

    bool StartDesktop(std::string& error) override {
        screen_ = VirtualScreen::Start({}, error);
        if (!screen_) {
            return false;
        }
        desktop_ = OpenX11(screen_->Name());
        readerDesktop_ = OpenX11(screen_->Name());
        if (!desktop_ || !readerDesktop_) {
            error = "the X11 desktop did not open on " + screen_->Name();
            return false;
        }
        return true;
    }

    bool StartBrowser(std::string& error) override {
        browser_ = BrowserApp::Start(screen_->Name(), browserOptions_, error);
        return browser_ != nullptr;
    }

    std::unique_ptr<VirtualScreen> screen_;
};

class SwaySession final : public Session {
  public:
    ~SwaySession() override { Close(); }

  private:
    bool StartDesktop(std::string& error) override {
        sway_ = SwayScreen::Start({}, error);
        if (!sway_) {
            return false;
        }
        auto opening =
            platform::wayland::OpenWlrootsDesktop(sway_->WaylandSocket(), sway_->IpcSocket());
        if (!opening.desktop) {
            error = "the wlroots desktop did not open: " + opening.detail;
            return false;
        }
        desktop_ = std::move(opening.desktop);
        readerDesktop_ =
            platform::wayland::OpenWlrootsDesktop(sway_->WaylandSocket(), sway_->IpcSocket())
                .desktop;
        if (!readerDesktop_) {
            error = "a second wlroots desktop did not open";
            return false;
        }
        return true;
    }

    bool StartBrowser(std::string& error) override {
        browser_ = BrowserApp::StartOnWayland(sway_->WaylandSocket(), browserOptions_, error);
        return browser_ != nullptr;
    }

    // Sway takes no place from the client: the window is put where openbox puts it on X.
    bool PlaceWindow(std::string& error) override {
        const auto placed = sway_->WaitForWindow(
            [&](const SwayWindow& w) { return w.pid == browser_->Pid(); }, 10000);
        if (!placed) {
            error = "sway lists no window of the browser";
            return false;
        }
        const BrowserOptions& o = browserOptions_;
        return sway_->Place(placed->id, {o.left, o.top, o.left + o.width, o.top + o.height}, error);
    }

    std::unique_ptr<SwayScreen> sway_;
};

Figures Measure(Session& session, const Options& o) {
    Figures f;
    if (session.Open(f)) {
        session.MeasureCopies(o.copies, f);
    }
    if (f.error.empty()) {
        session.MeasureClicks(o.clicks, f);
    }
    if (f.error.empty()) {
        session.MeasureReadings(o.readings, f);
    }
    return f;
}

std::string Cell(const std::vector<double>& v, const std::function<double()>& second) {
    if (v.empty()) {
        return "–";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2f / %.2f", Median(v), second());
    return text;
}

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: desktop_compare [--copies 50] [--readings 50] [--clicks 20]\n");
        return 1;
    }
    for (const char* program : {"Xvfb", "openbox", "sway", "chromium"}) {
        if (!HaveProgram(program)) {
            std::fprintf(stderr, "%s is not installed (scripts/install-packages live)\n", program);
            return 2;
        }
    }
    const std::string loadBefore = LoadAverage();
    Figures x11;
    {
        X11Session session;
        x11 = Measure(session, o);
    }
    Figures sway;
    {
        SwaySession session;
        sway = Measure(session, o);
    }
    const std::string loadAfter = LoadAverage();

    const auto fastest = [](const std::vector<double>& v) {
        return [&v] { return *std::min_element(v.begin(), v.end()); };
    };
    const auto slowest = [](const std::vector<double>& v) {
        return [&v] { return *std::max_element(v.begin(), v.end()); };
    };
    std::printf("| ms | X11 (Xvfb + openbox) | wlroots (headless sway) |\n");
    std::printf("|---|---|---|\n");
    std::printf("| copy of the %d x %d page, median / fastest (%d) | %s | %s |\n", kPageWidth,
                kPageHeight, o.copies, Cell(x11.copyMs, fastest(x11.copyMs)).c_str(),
                Cell(sway.copyMs, fastest(sway.copyMs)).c_str());
    std::printf("| reading of a dealt hand, median / fastest (%d) | %s | %s |\n", o.readings,
                Cell(x11.readMs, fastest(x11.readMs)).c_str(),
                Cell(sway.readMs, fastest(sway.readMs)).c_str());
    std::printf("| click to title, median / slowest (%d) | %s | %s |\n", o.clicks,
                Cell(x11.clickMs, slowest(x11.clickMs)).c_str(),
                Cell(sway.clickMs, slowest(sway.clickMs)).c_str());
    std::printf("| click to the page's frame, median / slowest (%d) | %s | %s |\n", o.clicks,
                Cell(x11.frameMs, slowest(x11.frameMs)).c_str(),
                Cell(sway.frameMs, slowest(sway.frameMs)).c_str());
    std::printf("| clicks not seen within %d ms, title / frame | %d / %d | %d / %d |\n",
                kClickTimeoutMs, x11.clickMisses, x11.frameMisses, sway.clickMisses,
                sway.frameMisses);
    std::printf("| page area copied, px | %d x %d | %d x %d |\n", x11.pageWidth, x11.pageHeight,
                sway.pageWidth, sway.pageHeight);
    std::printf("\nload average (/proc/loadavg) before: %s; after: %s; cores: %u\n",
                loadBefore.c_str(), loadAfter.c_str(), std::thread::hardware_concurrency());
    int status = 0;
    for (const auto& [name, f] : {std::pair{"X11", &x11}, std::pair{"sway", &sway}}) {
        if (!f->error.empty()) {
            std::fprintf(stderr, "%s: %s\n", name, f->error.c_str());
            status = 1;
        }
    }
    return status;
}
