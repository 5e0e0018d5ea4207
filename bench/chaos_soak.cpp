// A long session of automatic play through the hiccups of a real one, on a virtual screen of
// its own (Xvfb + openbox, from scripts/install-packages live). The assistant's real window,
// in this process, plays the practice table at speed 1 in an ordinary Chromium window, with
// the table's interstitials, while about every `--hiccup-seconds` one of these comes at
// random: the page zoomed to 110 % or 90 % with the keyboard, a window over the cards for
// 5 s, the browser window moved, or the table's renderer stopped for 3 to 10 s.
//
//   build/bin/chaos_soak [--hands 1000] [--hiccup-seconds 30] [--seed 1] [--overlay 25]
//
// Reported: hands played, misses (clicks that did nothing, by the table's truth), stalls (a
// minute without a hand: each is counted and waited through, for up to ten minutes),
// the window's games and token change against the table's, and this process's resident
// memory (VmRSS) once the first hand is played, every 100 hands (with what of it the heap
// holds in use, the rest of the heap being free memory the allocator keeps), and after the
// last. Targets: no miss, no stall, counts equal, memory growth below 5 MB; the exit status is 1
// when one is missed, 2 for a bad option. Each hiccup is printed as it comes. A 1,000-hand soak
// takes about 40 minutes.

#include <QAbstractButton>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "assistant_stage.h"
#include "game/ui_ports.h"
#include "page_renderer.h"
#include "proc_info.h"
#include "reader/game_screen.h"
#include "snapshot/reading.h"
#include "x_client.h"  // last: Xlib's macros break Qt's headers

#include <X11/keysym.h>
#include <malloc.h>
#include <unistd.h>

namespace {

using namespace ventrolo;
using Clock = std::chrono::steady_clock;

constexpr int kFindGameMs = 60000;
constexpr int kStallMs = 60000;
constexpr int kGiveUpMs = 10 * kStallMs;
constexpr int kCoverMs = 5000;
constexpr int kShortestPauseMs = 3000;
constexpr int kLongestPauseMs = 10000;
constexpr int kInFrontMs = 10000;
constexpr int kZoomShowsMs = 3000;
constexpr double kMemoryGrowthTargetMb = 5.0;
constexpr int kMemoryEveryHands = 100;
// Where the browser window may be moved to: its page stays on the screen and clear of the
// assistant's window, which opened right of the 1100-pixel-wide browser window.
constexpr int kMoveLeftMost = 0;
constexpr int kMoveRightMost = 200;
constexpr int kMoveTopMost = 0;
constexpr int kMoveBottomMost = 150;

struct Options {
    int hands = 1000;
    int hiccupSeconds = 30;
    unsigned seed = 1;
    int overlay = 25;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (name == "--hands") {
            o.hands = value;
        } else if (name == "--hiccup-seconds") {
            o.hiccupSeconds = value;
        } else if (name == "--seed") {
            o.seed = static_cast<unsigned>(value);
        } else if (name == "--overlay") {
            o.overlay = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && o.hands > 0 && o.hiccupSeconds > 0 && o.overlay >= 0;
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The number in a status pane such as "Games: 12" or "Tokens: -40".
int PaneNumber(const std::string& text) {
    const size_t colon = text.find(':');
    return colon == std::string::npos ? 0 : std::atoi(text.c_str() + colon + 1);
}

// What the heap's blocks hold for the program, mapped ones included.
double HeapInUseMb() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

const char* Verdict(bool met) {
    return met ? "met" : "NOT met";
}

// Automatic play followed through everything the soak does, hand by hand: every wait runs
// the window's events and looks at the table, and a minute without a hand is a stall.
class Session {
  public:
    Session(live::AssistantStage& stage, ui::CBaseTemplateDlg& window, int hands)
        : stage_(stage), window_(window), watch_(stage, window, hands), start_(Clock::now()) {
        lastHand_ = start_;
        played_ = watch_.Run().start.played;
    }

    // Follows play for `ms`, or until `done` holds, or until play is over.
    void Follow(
        int ms, const std::function<bool()>& done = [] { return false; }) {
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        stage_.PumpUntil([&] { return Look() || done() || Clock::now() >= until; }, ms);
    }

    bool Over() { return finished_ || GaveUp(); }
    bool GaveUp() const { return Clock::now() - lastHand_ >= std::chrono::milliseconds(kGiveUpMs); }
    const live::PlayRun& Run() const { return watch_.Run(); }
    int Stalls() const { return stalls_; }
    double LongestWaitSeconds() const { return longestWait_; }
    // "[12:34] hands 56 (-40 tokens), window 55 (-35)", for the log: the window counts a
    // hand when it sees it end, a moment after the table.
    std::string Now() const {
        const live::PlayRun& run = watch_.Run();
        const int elapsed = static_cast<int>(Seconds(Clock::now() - start_));
        char text[128];
        std::snprintf(text, sizeof text, "[%02d:%02d] hands %d (%+d tokens), window %d (%+d)",
                      elapsed / 60, elapsed % 60, run.end.played - run.start.played,
                      run.end.tokens - run.start.tokens,
                      PaneNumber(window_.StatusText(game::kPaneGames).toStdString()),
                      PaneNumber(window_.StatusText(game::kPaneTokens).toStdString()));
        return text;
    }

  private:
    bool Look() {
        finished_ = watch_.Look();
        const auto now = Clock::now();
        const double waited = Seconds(now - lastHand_);
        if (watch_.Run().end.played != played_) {
            played_ = watch_.Run().end.played;
            lastHand_ = now;
            stalled_ = false;
            if ((played_ - watch_.Run().start.played) % kMemoryEveryHands == 0) {
                std::printf("%s: resident memory %.1f MB, heap in use %.1f MB\n", Now().c_str(),
                            live::StatusMb(getpid(), "VmRSS"), HeapInUseMb());
            }
        } else if (waited * 1000 >= kStallMs && !stalled_) {
            stalled_ = true;
            ++stalls_;
            std::printf("%s: STALL, no hand for %d s; %s\n", Now().c_str(), kStallMs / 1000,
                        watch_.Standing().c_str());
        }
        longestWait_ = std::max(longestWait_, waited);
        return finished_ || GaveUp();
    }

    live::AssistantStage& stage_;
    ui::CBaseTemplateDlg& window_;
    live::PlayWatch watch_;
    const Clock::time_point start_;
    Clock::time_point lastHand_;
    int played_ = 0;
    bool finished_ = false;
    bool stalled_ = false;
    int stalls_ = 0;
    double longestWait_ = 0;
};

std::string View(live::AssistantStage& stage) {
    const auto truth = stage.Truth().value_or(live::TableTruth{});
    return std::to_string(truth.viewWidth) + "x" + std::to_string(truth.viewHeight);
}

// The hiccups, each on the session's stage; each waits through what it does.
class Hiccups {
  public:
    Hiccups(live::AssistantStage& stage, Session& session, unsigned seed)
        : stage_(stage), session_(session), random_(seed) {}

    // Before play: the page's view at 100 %, and the renderers then.
    void NoteStart() {
        unzoomed_ = View(stage_);
        renderers_ = live::ChromiumPageRenderers(stage_.BrowserPid());
    }
    // The table's renderer, told from a spare one by the work it did in the first hand.
    void PickRenderer() { renderer_ = live::BusiestSince(renderers_); }

    void Next() {
        switch (std::uniform_int_distribution<int>(0, 4)(random_)) {
            case 0:
                Zoom(true);
                break;
            case 1:
                Zoom(false);
                break;
            case 2:
                Cover();
                break;
            case 3:
                Move();
                break;
            default:
                Pause();
                break;
        }
    }

    int NextDelayMs(int meanSeconds) {
        return static_cast<int>(std::uniform_real_distribution<double>(0.5, 1.5)(random_) *
                                meanSeconds * 1000);
    }

    std::string Counts() const {
        std::string text;
        for (const auto& [name, count] : counts_) {
            text += (text.empty() ? "" : ", ") + name + " " + std::to_string(count);
        }
        return text;
    }

  private:
    // The key goes where the keyboard's focus is: the browser, which the assistant keeps in
    // front while it plays; it may still be taking it back from a cover. A page the assistant
    // left zoomed is left so: the soak never sets it back.
    void Zoom(bool in) {
        const char* percent = in ? "110 %" : "90 %";
        const std::string before = View(stage_);
        if (before != unzoomed_) {
            std::printf("%s: no zoom to %s: the page is still zoomed, view %s\n",
                        session_.Now().c_str(), percent, before.c_str());
            ++counts_["zoom left zoomed"];
            return;
        }
        const auto inFront = [&] {
            return stage_.Desktop().ForegroundWindow() == stage_.TableWindow();
        };
        session_.Follow(kInFrontMs, inFront);
        if (!inFront()) {
            std::printf("%s: no zoom to %s: the browser is not in front\n", session_.Now().c_str(),
                        percent);
            ++counts_["zoom not in front"];
            return;
        }
        stage_.Client().PressWithControl(in ? XK_equal : XK_minus);
        session_.Follow(kZoomShowsMs, [&] { return View(stage_) != before; });
        std::printf("%s: zoom to %s, view %s -> %s\n", session_.Now().c_str(), percent,
                    before.c_str(), View(stage_).c_str());
        ++counts_["zoom"];
    }

    void Cover() {
        const auto page = stage_.Page();
        if (!page) {
            std::printf("%s: no cover: the page is not where it can be found\n",
                        session_.Now().c_str());
            ++counts_["cover without a page"];
            return;
        }
        live::WindowDescription wanted;
        wanted.rect = {page->left + live::kTableCardArea.left, page->top + live::kTableCardArea.top,
                       page->left + live::kTableCardArea.right,
                       page->top + live::kTableCardArea.bottom};
        wanted.title = "cover";
        live::TestWindow cover(stage_.Client(), wanted);
        cover.Show();
        std::printf("%s: a window over the cards for %d s\n", session_.Now().c_str(),
                    kCoverMs / 1000);
        session_.Follow(kCoverMs);
        ++counts_["cover"];
    }

    void Move() {
        const int left = std::uniform_int_distribution<int>(kMoveLeftMost, kMoveRightMost)(random_);
        const int top = std::uniform_int_distribution<int>(kMoveTopMost, kMoveBottomMost)(random_);
        stage_.Client().MoveWindow(stage_.TableWindow(), left, top);
        std::printf("%s: browser window moved to (%d, %d)\n", session_.Now().c_str(), left, top);
        ++counts_["move"];
    }

    void Pause() {
        if (!renderer_ || live::CpuTicks(*renderer_) == 0) {
            std::printf("%s: no pause: the table's renderer is not known\n",
                        session_.Now().c_str());
            ++counts_["pause without a renderer"];
            return;
        }
        const int ms =
            std::uniform_int_distribution<int>(kShortestPauseMs, kLongestPauseMs)(random_);
        std::printf("%s: table's renderer stopped for %.1f s\n", session_.Now().c_str(),
                    ms / 1000.0);
        const live::PausedProcess paused(*renderer_);
        session_.Follow(ms);
        ++counts_["pause"];
    }

    live::AssistantStage& stage_;
    Session& session_;
    std::mt19937 random_;
    std::string unzoomed_;
    std::map<pid_t, long> renderers_;
    std::optional<pid_t> renderer_;
    std::map<std::string, int> counts_;
};

bool Soak(live::AssistantStage& stage, const Options& options) {
    ui::CBaseTemplateDlg& window = stage.OpenWindow();
    window.Session().Settings().PlaySpeed = 1;
    auto truth = [&] { return stage.Truth().value_or(live::TableTruth{}); };
    if (!stage.PumpUntil(
            [&] {
                return truth().phase == "bet" && View(stage) == "848x600" &&
                       window.Screen().ScreenPhase() == reader::kPhaseCards;
            },
            kFindGameMs)) {
        std::fprintf(stderr, "chaos_soak: the window did not find the game and size its page\n");
        return false;
    }
    Session session(stage, window, options.hands);
    Hiccups hiccups(stage, session, options.seed);
    hiccups.NoteStart();
    window.AutoPlayButton()->click();
    const auto start = Clock::now();
    session.Follow(kFindGameMs, [&] { return session.Run().end.played > 0; });
    hiccups.PickRenderer();
    // Measured once every part of play has run: what grows from here on is kept per hand.
    const double memoryBefore = live::StatusMb(getpid(), "VmRSS");
    const double heapBefore = HeapInUseMb();
    std::printf("%s: automatic play on; resident memory %.1f MB, heap in use %.1f MB\n",
                session.Now().c_str(), memoryBefore, heapBefore);
    while (!session.Over()) {
        session.Follow(hiccups.NextDelayMs(options.hiccupSeconds));
        if (!session.Over()) {
            hiccups.Next();
        }
    }
    const double elapsed = Seconds(Clock::now() - start);
    if (session.GaveUp()) {
        std::printf("%s: gave up after %d s without a hand; %s\n", session.Now().c_str(),
                    kGiveUpMs / 1000, "see the last stall above");
    }
    const double memoryAfter = live::StatusMb(getpid(), "VmRSS");

    const live::PlayRun& run = session.Run();
    const int hands = run.end.played - run.start.played;
    const int misses = run.end.misses - run.start.misses;
    const int tokenChange = run.end.tokens - run.start.tokens;
    const int windowGames = PaneNumber(window.StatusText(game::kPaneGames).toStdString());
    const int windowTokens = PaneNumber(window.StatusText(game::kPaneTokens).toStdString());
    const double growth = memoryAfter - memoryBefore;
    const bool handsMet = hands >= options.hands;
    const bool missesMet = misses == 0;
    const bool stallsMet = session.Stalls() == 0;
    const bool gamesMet = windowGames == hands;
    const bool tokensMet = windowTokens == tokenChange;
    const bool memoryMet = growth < kMemoryGrowthTargetMb;

    std::printf("\nchaos soak: seed %u, a hiccup every ~%d s, an interstitial every %d hands\n",
                options.seed, options.hiccupSeconds, options.overlay);
    std::printf("  %-14s %-34s %-12s %s\n", "what", "figure", "target", "verdict");
    std::printf(
        "  %-14s %-34s %-12s %s\n", "hands",
        (std::to_string(hands) + " in " + std::to_string(static_cast<int>(elapsed)) + " s").c_str(),
        std::to_string(options.hands).c_str(), Verdict(handsMet));
    std::printf("  %-14s %-34s %-12s %s\n", "misses", std::to_string(misses).c_str(), "0",
                Verdict(missesMet));
    char figure[96];
    std::snprintf(figure, sizeof figure, "%d (longest wait for a hand %.0f s)", session.Stalls(),
                  session.LongestWaitSeconds());
    std::printf("  %-14s %-34s %-12s %s\n", "stalls", figure, "0", Verdict(stallsMet));
    std::snprintf(figure, sizeof figure, "window %d, table %d", windowGames, hands);
    std::printf("  %-14s %-34s %-12s %s\n", "games", figure, "equal", Verdict(gamesMet));
    std::snprintf(figure, sizeof figure, "window %+d, table %+d", windowTokens, tokenChange);
    std::printf("  %-14s %-34s %-12s %s\n", "token change", figure, "equal", Verdict(tokensMet));
    std::snprintf(figure, sizeof figure, "%.1f -> %.1f MB (%+.1f)", memoryBefore, memoryAfter,
                  growth);
    std::printf("  %-14s %-34s %-12s %s\n", "memory", figure, "< +5 MB", Verdict(memoryMet));
    std::snprintf(figure, sizeof figure, "%.1f -> %.1f MB", heapBefore, HeapInUseMb());
    std::printf("  %-14s %s\n", "heap in use", figure);
    std::printf("  hiccups: %s; interstitials %d\n", hiccups.Counts().c_str(), run.overlays);
    if (!run.missed.empty()) {
        std::printf("  misses came at:%s\n", run.missed.c_str());
    }
    stage.CloseWindow();
    return handsMet && missesMet && stallsMet && gamesMet && tokensMet && memoryMet;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: chaos_soak [--hands N] [--hiccup-seconds N] [--seed N] "
                     "[--overlay N]\n");
        return 2;
    }
    std::string error;
    auto stage = live::AssistantStage::Start(error);
    const live::BrowserOptions ordinaryWindow{
        .browser = live::Browser::Chromium, .appWindow = false, .width = 1100, .height = 850};
    if (!stage || !stage->OpenTable("seed=" + std::to_string(options.seed) +
                                        "&overlay=" + std::to_string(options.overlay),
                                    error, ordinaryWindow)) {
        std::fprintf(stderr, "chaos_soak: %s\n", error.c_str());
        return 1;
    }
    return Soak(*stage, options) ? 0 : 1;
}
