// ventrolo-demo: the assistant's window beside the practice table, playing by itself for a
// number of hands, then a screenshot and a summary. ./run uses it when there is no display
// to watch on; the window is the real one, started the way a user starts it, and its
// AutoPlay button is pressed once the game is found.

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <string>

#include "demo/table_truth.h"
#include "game/coach_tally.h"
#include "history/history_folder.h"
#include "platform/open_desktop.h"
#include "pngio/png_io.h"
#include "reader/game_screen.h"
#include "ui/main_window.h"
#include "ui/session_chart_window.h"

namespace {

using namespace ventrolo;

// Time is counted in polls, not read from a clock: each poll adds 250 ms to the total that the two
// limits below are compared with. The limit per hand is multiplied by the number of hands, so 20
// hands get 600000 ms together and one slow hand does not end the run.
constexpr int kPollMs = 250;
constexpr int kFindGameMs = 60000;
constexpr int kHandMs = 30000;

struct Options {
    int hands = 20;
    int speed = 0;  // 1 fast .. 10 slow; 0 keeps the settings' speed
    std::string screenshot = "ventrolo-demo.png";
    std::string chart;  // the session chart's picture; none when empty
};

// False means the usage text should be shown. An option given last without its value falls through
// to the final branch and is refused. atoi turns text that is no number into 0, which both number
// checks reject.
bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--hands" && i + 1 < argc) {
            o.hands = std::atoi(argv[++i]);
        } else if (arg == "--screenshot" && i + 1 < argc) {
            o.screenshot = argv[++i];
        } else if (arg == "--speed" && i + 1 < argc) {
            o.speed = std::atoi(argv[++i]);
            // Checked at once, because a stored 0 means that no speed was given.
            if (o.speed < 1 || o.speed > 10) {
                return false;
            }
        } else if (arg == "--chart" && i + 1 < argc) {
            o.chart = argv[++i];
        } else {
            return false;
        }
    }
    return o.hands > 0;
}

// Runs in three stages, one Step per timer tick: wait for the game, watch it being played, then
// settle briefly. The window is held by reference and must outlive this object. Finish is meant to
// be called once, after Step has returned false.
class Demo {
  public:
    Demo(ui::CBaseTemplateDlg& window, Options options) : window_(window), options_(options) {}

    // Called every poll; false once the demo is over.
    bool Step() {
        elapsed_ += kPollMs;
        const auto truth = Truth();
        if (!started_) {
            // Both views must agree before play starts: the table's title gives its figures, and
            // the assistant's own reader has located the game and sees the cards phase.
            if (truth && window_.Screen().IsLocated() &&
                window_.Screen().ScreenPhase() == reader::kPhaseCards) {
                // Kept as the baseline, since the table may have been in use already; later counts
                // are differences from it.
                start_ = *truth;
                last_ = *truth;
                started_ = true;
                deadline_ = elapsed_ + options_.hands * kHandMs;
                std::printf("demo: game found; automatic play on for %d hands\n", options_.hands);
                // Goes through the button's own click signal, as a user's press would.
                window_.AutoPlayButton()->click();
            } else if (elapsed_ > kFindGameMs) {
                return Fail("the game was not found within a minute");
            }
            return true;
        }
        if (!truth) {
            return Fail("the table's window is gone");
        }
        // Compared before last_ is overwritten below, so a line is printed only when the count has
        // changed.
        if (truth->played != last_.played) {
            std::printf("demo: hand %d of %d played, tokens %d\n", truth->played - start_.played,
                        options_.hands, truth->tokens);
            // Keeps progress visible when the output goes to a pipe or file, where stdout is
            // buffered.
            std::fflush(stdout);
        }
        last_ = *truth;
        const int played = truth->played - start_.played;
        // With 20 hands this holds when 19 are finished and the twentieth waits for its draw.
        if (played == options_.hands - 1 && truth->phase == "draw") {
            // The last hand is dealt: play it out, then stop at the betting screen as the
            // play-time limit does.
            window_.Session().Settings().AlwaysPlayAgain = false;
        }
        // At least, not exactly, because the table may move on between two polls. Automatic play
        // must also have stopped, so that the last hand is not cut short.
        if (played >= options_.hands && !window_.Play().AutoPlayRunning()) {
            ++settle_;
            // The eighth such poll ends the demo, 1.75 seconds after the first. These polls return
            // before the deadline test, so settling cannot be reported as a stall.
            return settle_ < 8;  // let the monitor's reading and the panes catch up
        }
        // Fail returns false, so the whole expression is false once the deadline is reached.
        return elapsed_ < deadline_ || Fail("automatic play stalled");
    }

    // The screenshot is taken before SaveChart calls for the chart window, which keeps that window
    // out of the picture. The result is the program's exit code: 1 after a Fail in Step, otherwise
    // 0. A picture that cannot be saved is reported on stderr but does not change the code.
    int Finish() {
        Screenshot();
        SaveChart();
        std::printf("\nsummary\n");
        std::printf("  hands played        %d\n", last_.played - start_.played);
        std::printf("  tokens before/after %d / %d\n", start_.tokens, last_.tokens);
        std::printf("  table misses        %d\n", last_.misses - start_.misses);
        for (int pane : {game::kPaneGames, game::kPaneBest, game::kPaneTokens}) {
            std::printf("  assistant           %s\n",
                        window_.StatusText(pane).toStdString().c_str());
        }
        const game::CoachTally& tally = window_.Hands().Tally();
        std::printf("  coach               %s; %s\n", game::MistakesText(tally).c_str(),
                    game::ReturnText(tally).c_str());
        if (const auto& history = window_.Hands().History()) {
            std::printf("  hand history        %s\n", history::Utf8Text(history->Folder()).c_str());
        }
        return failed_ ? 1 : 0;
    }

  private:
    // Empty when the reader has no window or the title does not parse. Step takes this as "not
    // found yet" before play starts and as a lost table afterwards.
    std::optional<demo::TableTruth> Truth() {
        const auto w = window_.Screen().Window();
        return w == platform::kNoWindow
                   ? std::nullopt
                   : demo::ParseTableTruth(window_.Session().Desktop().Title(w));
    }

    bool Fail(const char* why) {
        std::fprintf(stderr, "demo: %s\n", why);
        failed_ = true;
        return false;
    }

    void Screenshot() {
        auto& desktop = window_.Session().Desktop();
        const Rect screen = desktop.ScreenRect();
        platform::Bitmap shot;
        // The last two values name the last column and row to take, so a right edge of 1920 is
        // passed as 1919.
        desktop.GrabScreen({screen.left, screen.top, screen.right - 1, screen.bottom - 1}, shot);
        std::string error;
        if (pngio::WritePng(options_.screenshot, shot, error)) {
            std::printf("demo: screenshot %s\n", options_.screenshot.c_str());
        } else {
            std::fprintf(stderr, "demo: %s\n", error.c_str());
        }
    }

    void SaveChart() {
        if (options_.chart.empty()) {
            return;
        }
        // Has to come before findChild, which looks for the chart among the window's children.
        window_.ShowSessionChart();
        const auto* chart = window_.findChild<ui::CSessionChartWindow*>();
        QString error;
        if (chart && chart->SaveImage(QString::fromStdString(options_.chart), error)) {
            std::printf("demo: session chart %s\n", options_.chart.c_str());
        } else {
            std::fprintf(stderr, "demo: %s\n", error.toStdString().c_str());
        }
    }

    ui::CBaseTemplateDlg& window_;
    Options options_;
    bool started_ = false;
    bool failed_ = false;
    int elapsed_ = 0;
    int deadline_ = 0;
    // Polls counted since the hands were done and automatic play had stopped.
    int settle_ = 0;
    demo::TableTruth start_;
    demo::TableTruth last_;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // Parsed before the desktop is opened, so a wrong command line gets its usage text and exit
    // code 2 even without a display.
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: ventrolo-demo [--hands N] [--speed 1-10] [--screenshot FILE.png]\n"
                     "                     [--chart FILE.png]\n");
        return 2;
    }
    // Declared before the application and the window, so it is destroyed after them; the window is
    // built on its desktop.
    const auto opening = platform::SessionDesktopOrExit();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ventrolo"));
    ui::CBaseTemplateDlg window(*opening.desktop);
    if (options.speed != 0) {
        window.Session().Settings().PlaySpeed = options.speed;
    }
    window.move(870, 40);  // beside the table, which sits at the screen's left
    window.show();

    Demo demo(window, options);
    QTimer poll;
    // The captured locals stay alive for as long as the timer can fire, because exec() below runs
    // inside this function.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!demo.Step()) {
            // Stopped first, so that no further Step can run while Finish works.
            poll.stop();
            QApplication::exit(demo.Finish());
        }
    });
    poll.start(kPollMs);
    // Returns the value handed to exit() above, which makes Finish's result the program's own.
    return QApplication::exec();
}
