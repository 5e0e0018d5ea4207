#pragma once

// The test suites' side of the assistant's stage: one stage per suite, a table and a fresh
// window per test, and what every run of automatic play is held to.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assistant_stage.h"
#include "settings/settings.h"

namespace ventrolo::live {

// A hand at speed 1 takes about two seconds; one that takes this long has stalled.
inline constexpr int kHandDeadlineMs = 30000;
inline constexpr int kFindGameMs = 60000;
// How long the window may take to show a count the table has reached.
inline constexpr int kCountShownMs = 5000;

class AssistantLive : public testing::Test {
  protected:
    static void SetUpTestSuite() { StartStage(TableSession::X11); }
    static void TearDownTestSuite();
    // A suite's stage, or what keeps it from starting.
    static void StartStage(TableSession session);
    void SetUp() override;
    void TearDown() override;

    // The table opened with `query` in `browser`, and the window at speed 1 beside it,
    // waiting for nothing of the game.
    void Open(const std::string& query,
              const BrowserOptions& browser = AssistantStage::GameSizedAppWindow(),
              const settings::Settings& saved = {});
    // Opened, and the window monitoring the table's betting screen, so that the first hand
    // it counts is the first one played.
    void Begin(const std::string& query,
               const BrowserOptions& browser = AssistantStage::GameSizedAppWindow(),
               const settings::Settings& saved = {});
    // The window monitoring the table's betting screen, as Begin waits for it.
    void WaitForBettingScreen();

    TableTruth Truth();
    std::string Pane(int pane) const;
    bool Running() const;

    // Automatic play switched on with the window's button, and seen clicking.
    void StartAutoPlay();
    // Automatic play from the betting screen for `hands` hands, recorded with the test.
    void PlayHands(int hands, PlayRun& run);
    // Every hand played without a miss and counted as the table counts it, each
    // interstitial passed.
    void ExpectCleanRun(const PlayRun& run, int hands, int overlays);
    // No miss in the table's truth, and the window's games and token change equal to the
    // table's over `run`, which starts where the window started counting.
    void ExpectCountedAsTheTable(const PlayRun& run);
    // Automatic play with the browser closed mid-hand: play stops, the game counts as not
    // found, and the window stays.
    void ExpectClosingTheBrowserMidHandStopsPlay();

    static inline std::unique_ptr<AssistantStage> stage;
    static inline std::string missing;
    static inline std::string startError;
    ui::CBaseTemplateDlg* window = nullptr;
};

}  // namespace ventrolo::live
