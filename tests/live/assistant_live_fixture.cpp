/*
 * Ties each test to the stage its suite shares and holds runs of automatic play to the table's own
 * account. StartStage leaves either a running stage or a reason in `missing` or `startError`,
 * which SetUp turns into a skip or a failure before the test body runs. Begin or Open then puts up
 * table and window, and the checks compare the window's panes with the truth read from the table.
 * Fatal assertions leave only the helper they stand in, so callers wrap these helpers in
 * ASSERT_NO_FATAL_FAILURE.
 */
#include "assistant_live_fixture.h"

#include <QAbstractButton>
#include <vector>

#include "game/ui_ports.h"
#include "reader/game_screen.h"
#include "snapshot/reading.h"
#include "virtual_screen.h"

namespace ventrolo::live {

void AssistantLive::StartStage(TableSession session) {
    std::vector<const char*> programs = {"Xvfb", "openbox", "chromium"};
    if (session == TableSession::Gnome) {
        missing = MissingForGnomeSession();
    } else if (session != TableSession::X11) {
        programs.push_back("sway");
    }
    if (session == TableSession::Portal) {
        programs.insert(programs.end(), {"dbus-daemon", "pipewire", "wireplumber", "gdbus"});
    }
    for (const char* program : programs) {
        // The first absent name is kept: once `missing` is filled, here or by the GNOME check, no
        // later program is looked up.
        if (missing.empty() && !HaveProgram(program)) {
            missing = program;
        }
    }
    if (!missing.empty()) {
        return;
    }
    stage = AssistantStage::Start(startError, session);
}

void AssistantLive::TearDownTestSuite() {
    // Qt allows one application object at a time, so this suite's stage has to be gone before
    // another suite's Start makes its own.
    stage.reset();
}

void AssistantLive::SetUp() {
    if (!missing.empty()) {
        GTEST_SKIP() << missing << " is not installed (scripts/install-packages live)";
    }
    ASSERT_TRUE(stage) << startError;
}

void AssistantLive::TearDown() {
    // GoogleTest runs TearDown after a skipped or failed SetUp too, and then there may be no
    // stage.
    if (stage) {
        stage->CloseWindow();
        stage->CloseTable();
    }
}

void AssistantLive::Open(const std::string& query, const BrowserOptions& browser,
                         const settings::Settings& saved) {
    std::string error;
    ASSERT_TRUE(stage->OpenTable(query, error, browser)) << error;
    // The stage owns the window; this pointer dangles after CloseWindow or another OpenWindow. The
    // table comes first because the window is placed beside it.
    window = &stage->OpenWindow(saved);
    window->Session().Settings().PlaySpeed = 1;
}

void AssistantLive::Begin(const std::string& query, const BrowserOptions& browser,
                          const settings::Settings& saved) {
    ASSERT_NO_FATAL_FAILURE(Open(query, browser, saved));
    WaitForBettingScreen();
}

void AssistantLive::WaitForBettingScreen() {
    ASSERT_TRUE(stage->PumpUntil(
        [&] {
            return Truth().phase == "bet" &&
                   window->Screen().ScreenPhase() == reader::kPhaseCards &&
                   Pane(game::kPaneStatus) == "Monitoring game...";
        },
        kFindGameMs))
        << "the betting screen was never monitored; status " << Pane(game::kPaneStatus);
}

TableTruth AssistantLive::Truth() {
    return stage->Truth().value_or(TableTruth{});
}

std::string AssistantLive::Pane(int pane) const {
    return window->StatusText(pane).toStdString();
}

bool AssistantLive::Running() const {
    return window->Play().AutoPlayRunning();
}

void AssistantLive::StartAutoPlay() {
    // Read before the button is pressed, so that a quick first click is not lost from the count:
    // from 2 clicks, the wait ends at 5.
    const int clicks = Truth().clicks;
    window->AutoPlayButton()->click();
    ASSERT_TRUE(Running());
    ASSERT_TRUE(stage->PumpUntil([&] { return Truth().clicks >= clicks + 3; }, kHandDeadlineMs))
        << "automatic play made no clicks; table " << Truth().phase;
}

void AssistantLive::PlayHands(int hands, PlayRun& run) {
    // Assigned before the assertion, so the caller has the partial run even when it stalled.
    run = stage->PlayHands(*window, hands, kHandDeadlineMs);
    ASSERT_TRUE(run.stalled.empty()) << run.stalled;
    RecordProperty("hands", run.end.played - run.start.played);
    RecordProperty("misses", run.end.misses - run.start.misses);
    RecordProperty("overlays", run.overlays);
    RecordProperty("tokenChange", run.end.tokens - run.start.tokens);
    RecordProperty("games", Pane(game::kPaneGames));
    RecordProperty("tokens", Pane(game::kPaneTokens));
}

void AssistantLive::ExpectCleanRun(const PlayRun& run, int hands, int overlays) {
    EXPECT_EQ(run.end.played - run.start.played, hands);
    EXPECT_EQ(run.overlays, overlays);
    ExpectCountedAsTheTable(run);
}

void AssistantLive::ExpectCountedAsTheTable(const PlayRun& run) {
    // Checked as the table's total, not as a difference, so a miss before the run fails as well.
    EXPECT_EQ(run.end.misses, 0) << "missed:" << run.missed;
    // Both texts must match the panes exactly: tokens going from 1000 to 985 expect "Tokens: -15".
    const std::string games = "Games: " + std::to_string(run.end.played - run.start.played);
    const std::string tokens = "Tokens: " + std::to_string(run.end.tokens - run.start.tokens);
    // The window counts what its next look at the table shows, which a busy machine delays.
    stage->PumpUntil(
        [&] { return Pane(game::kPaneGames) == games && Pane(game::kPaneTokens) == tokens; },
        kCountShownMs);
    // The wait's result is dropped on purpose of these two: after a timeout they report the text
    // the pane really shows.
    EXPECT_EQ(Pane(game::kPaneGames), games);
    EXPECT_EQ(Pane(game::kPaneTokens), tokens);
}

void AssistantLive::ExpectClosingTheBrowserMidHandStopsPlay() {
    ASSERT_NO_FATAL_FAILURE(Begin("seed=4&overlay=0"));
    ASSERT_NO_FATAL_FAILURE(StartAutoPlay());
    ASSERT_TRUE(stage->PumpUntil(
        [&] {
            const TableTruth t = Truth();
            // One hand is finished and the next is dealt but not drawn, which makes the close
            // below fall mid-hand.
            return t.played >= 1 && t.phase == "draw";
        },
        kHandDeadlineMs));

    stage->CloseTable();
    EXPECT_TRUE(stage->PumpUntil([&] { return !Running(); }, 3000));
    EXPECT_TRUE(stage->PumpUntil([&] { return Pane(game::kPaneStatus) == "Game Not Found"; }, 5000))
        << Pane(game::kPaneStatus);
    EXPECT_TRUE(window->isVisible());
}

}  // namespace ventrolo::live
