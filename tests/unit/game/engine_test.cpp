/*
 * Tests of the engine that turns a reading of the game into clicks. NextClicks answers overlays
 * and betting screens at once; other screens go to a worker, whose point is returned by a later
 * call that shows the same screen. The fixture builds the readings and gives the engine a launcher
 * that tests can replace, by default one that holds the worker's body back until RunPendingWorker.
 * The thread tests at the end run real workers and wait for them before they read the result.
 */
#include "game/engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "game/card_text.h"
#include "game/hold_values_cache.h"
#include "reader/layout.h"
#include "settings/settings.h"
#include "worker_launchers.h"

namespace ventrolo::game {
namespace {

constexpr Point kOrigin{600, 500};

class EngineTest : public testing::Test {
  protected:
    EngineTest() {
        settings.BetMax = false;
        settings.EditValue = settings::kBetCurrent;
    }

    // A held-back body that is never run keeps the engine busy until WaitIdle gives up after ten
    // seconds and fails the test. This is why tests finish their last worker even when they ignore
    // its result.
    void TearDown() override { EXPECT_TRUE(WaitIdle()); }

    void PutCards(const std::string& text) {
        HandCards hand;
        std::string error;
        ASSERT_TRUE(ParseHand(text, hand, error)) << error;
        cards.assign(hand.begin(), hand.end());
        for (int k = 0; k < 5; ++k) {
            // Each card gets a point inside its own rank box, so a click point tells which card
            // was chosen.
            const Rect box = reader::RankGlyphBox(kOrigin, k);
            cards[k].x = box.left + 5;
            cards[k].y = box.top + 5;
        }
    }

    // A reading of the game at kOrigin showing the elements of `seen`.
    snapshot::Reading State(const std::vector<int>& seen) const {
        // Takes cards and bet as they are at the time of the call, so a test changes those members
        // and then asks for a new reading.
        snapshot::Reading r;
        for (int slot : seen) {
            r.state[slot] = snapshot::kSeen;
        }
        r.cards = cards;
        r.BetDisplayValue = bet;
        r.places = layout;
        return r;
    }

    Point CardPoint(int k) const { return {cards[k].x, cards[k].y}; }
    Point ClickPoint() const { return engine.ClickPoint(); }
    bool Busy() const { return engine.Busy(); }
    void RunPendingWorker() { ASSERT_TRUE(worker.Finish()); }

    bool WaitIdle() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (engine.Busy()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    settings::Settings settings;
    snapshot::CardList cards;
    int32_t bet = 0;
    const snapshot::ElementPlaces layout = reader::LayoutFor(kOrigin);
    DeferredWorker worker;
    // How the engine starts its workers; a test may put in another.
    WorkerLauncher launch = [this](std::function<void()> body) {
        return worker.Launch(std::move(body));
    };
    // A reference to the worker's own counter, so launchers that bypass the worker can keep the
    // same count.
    int& launches = worker.launches;
    // The lambda looks up launch at each start instead of copying it, so a test may replace it
    // after the engine is built. Being declared last, the engine is destroyed first, while launch
    // and worker still exist.
    Engine engine{[this](std::function<void()> body) { return launch(std::move(body)); }};
};

TEST_F(EngineTest, DrawScreenIsAnalysedOnceOnTheWorker) {
    PutCards("JC JD 2H 5S 9C");
    auto draw = [&] { return State({snapshot::kSlotDraw}); };

    // The first call only starts the worker; there is no answer until its body has run.
    EXPECT_EQ(engine.NextClicks(draw(), settings), snapshot::ClickList{});
    EXPECT_TRUE(Busy());
    RunPendingWorker();
    EXPECT_FALSE(Busy());

    EXPECT_EQ(engine.NextClicks(draw(), settings), snapshot::ClickList{snapshot::ClickPointSlot});
    EXPECT_EQ(ClickPoint(), CardPoint(0));
    // The same screen again repeats the stored answer, and the launch count below stays at 1.
    EXPECT_EQ(engine.NextClicks(draw(), settings), snapshot::ClickList{snapshot::ClickPointSlot});
    EXPECT_EQ(launches, 1);
}

TEST_F(EngineTest, AHeldMarkAloneStartsANewRun) {
    PutCards("JC JD 2H 5S 9C");
    auto draw = [&] { return State({snapshot::kSlotDraw}); };
    engine.NextClicks(draw(), settings);
    RunPendingWorker();

    // Only the mark changes, as it does once a click has landed. The old point must not be given
    // again, since a second click would fall on a card already held.
    cards[0].held = true;
    EXPECT_EQ(engine.NextClicks(draw(), settings), snapshot::ClickList{});
    EXPECT_EQ(launches, 2);
    RunPendingWorker();
    EXPECT_EQ(engine.NextClicks(draw(), settings), snapshot::ClickList{snapshot::ClickPointSlot});
    EXPECT_EQ(ClickPoint(), CardPoint(1));

    // Both jacks and the deuce are now held, so no card is left to click and the point moves on to
    // the right button.
    cards[1].held = cards[2].held = true;
    engine.NextClicks(draw(), settings);
    RunPendingWorker();
    engine.NextClicks(draw(), settings);
    EXPECT_EQ(ClickPoint(), layout.ClickPointRight);
}

TEST_F(EngineTest, WhileBusyTheReadingIsNotCopiedAndNoSecondWorkerStarts) {
    PutCards("JC JD 2H 5S 9C");
    engine.NextClicks(State({snapshot::kSlotDraw}), settings);
    // Another hand appears while the first body is still waiting. It must not reach that worker,
    // which goes on with the cards it was given.
    PutCards("KC 9D TH QS JC");
    EXPECT_EQ(engine.NextClicks(State({snapshot::kSlotDraw}), settings), snapshot::ClickList{});
    EXPECT_EQ(launches, 1);

    // Overlay and betting answers need no worker and come even now.
    EXPECT_EQ(engine.NextClicks(State({snapshot::kSlotContinue}), settings),
              snapshot::ClickList{snapshot::kSlotContinue});
    settings.BetMax = true;
    EXPECT_EQ(engine.NextClicks(State({snapshot::kSlotBetMax, snapshot::kSlotBetStep}), settings),
              snapshot::ClickList{snapshot::ClickPointSlot});
    // A betting answer uses the same click point as the worker, so it can replace the point while
    // the engine is busy.
    EXPECT_EQ(ClickPoint(), layout.ClickPointMiddle);
    EXPECT_EQ(launches, 1);
    RunPendingWorker();
    EXPECT_EQ(engine.NextClicks(State({snapshot::kSlotDraw}), settings),
              snapshot::ClickList{});  // now the new hand is copied, and analysed afresh
    EXPECT_EQ(launches, 2);
    RunPendingWorker();
    engine.NextClicks(State({snapshot::kSlotDraw}), settings);
    // Card 1 belongs to the new hand; the point for the old one was card 0.
    EXPECT_EQ(ClickPoint(), CardPoint(1));
}

TEST_F(EngineTest, OverlayComesFirstAndTheScreenBehindIsAnalysedAfresh) {
    PutCards("JC JD 2H 5S 9C");
    auto draw = [&] { return State({snapshot::kSlotDraw}); };
    engine.NextClicks(draw(), settings);
    RunPendingWorker();

    EXPECT_EQ(engine.NextClicks(
                  State({snapshot::kSlotReturnToGame, snapshot::kSlotBetMax, snapshot::kSlotDraw}),
                  settings),
              snapshot::ClickList{snapshot::kSlotReturnToGame});
    // With both overlays seen, the continue button goes before the return button.
    EXPECT_EQ(
        engine.NextClicks(State({snapshot::kSlotContinue, snapshot::kSlotReturnToGame}), settings),
        snapshot::ClickList{snapshot::kSlotContinue});
    EXPECT_EQ(launches, 1);

    engine.NextClicks(draw(), settings);  // same hand, same screen as analysed before the overlay
    // The overlay made the engine forget the hand it had analysed, so equal cards do not bring
    // back the earlier answer.
    EXPECT_EQ(launches, 2);
    RunPendingWorker();
}

// The rules hold the king, the jack and the deuce and click the king first; the best
// return holds the lone deuce. A new strategy looks at the same hand afresh.
TEST_F(EngineTest, TheWorkerPlaysTheChosenStrategy) {
    HoldValuesCache cache;
    PutCards("KC 9D JD 5S 2H");
    auto draw = [&] { return State({snapshot::kSlotDraw}); };
    engine.NextClicks(draw(), settings);
    RunPendingWorker();
    engine.NextClicks(draw(), settings);
    EXPECT_EQ(ClickPoint(), CardPoint(0));

    engine.SetStrategy(Strategy::BestReturn(cache.ValuesFor(kFullPay)));
    engine.NextClicks(draw(), settings);
    // The cards are unchanged, so the new strategy alone causes this second run.
    EXPECT_EQ(launches, 2);
    RunPendingWorker();
    engine.NextClicks(draw(), settings);
    EXPECT_EQ(ClickPoint(), CardPoint(4));

    cards[4].held = true;  // the deuce held: nothing else is worth holding
    engine.NextClicks(draw(), settings);
    RunPendingWorker();
    engine.NextClicks(draw(), settings);
    EXPECT_EQ(ClickPoint(), layout.ClickPointRight);
}

TEST_F(EngineTest, WorkerGivesNoPointWithoutADrawButton) {
    PutCards("JC JD 2H 5S 9C");
    EXPECT_EQ(engine.NextClicks(State({}), settings), snapshot::ClickList{});
    RunPendingWorker();
    EXPECT_EQ(ClickPoint(), snapshot::kNoClickPoint);
    EXPECT_EQ(engine.NextClicks(State({}), settings), snapshot::ClickList{});
    // A run that found no point still counts as done for this screen; otherwise each look would
    // start another worker.
    EXPECT_EQ(launches, 1);
}

TEST_F(EngineTest, FailedThreadStartIsNotRetriedUntilSomethingChanges) {
    launch = [this](std::function<void()>) {
        ++launches;
        // False reports that no thread was started, and the body is dropped without being run.
        return false;
    };
    PutCards("JC JD 2H 5S 9C");
    auto draw = [&] { return State({snapshot::kSlotDraw}); };

    EXPECT_EQ(engine.NextClicks(draw(), settings), snapshot::ClickList{});
    // Busy must be cleared again here, because no worker will ever do it and the engine would wait
    // for good.
    EXPECT_FALSE(Busy());
    EXPECT_EQ(ClickPoint(), snapshot::kNoClickPoint);
    EXPECT_EQ(engine.NextClicks(draw(), settings), snapshot::ClickList{});
    EXPECT_EQ(launches, 1);

    // Any change in the cards allows a new attempt, here a held mark.
    cards[0].held = true;
    engine.NextClicks(draw(), settings);
    EXPECT_EQ(launches, 2);
}

// The cases name buttons instead of points because they are built outside any fixture, where
// layout does not exist yet.
enum class Button { None, Left, Middle, Right };

struct BetCase {
    bool betMax;
    int32_t editValue;
    int32_t betShown;
    std::vector<int> seen;
    Button expected;
};

class BettingDecision : public EngineTest, public testing::WithParamInterface<BetCase> {};

TEST_P(BettingDecision, PicksTheButtonForTheWantedBet) {
    const BetCase& c = GetParam();
    settings.BetMax = c.betMax;
    settings.EditValue = c.editValue;
    bet = c.betShown;

    const snapshot::ClickList result = engine.NextClicks(State(c.seen), settings);
    if (c.expected == Button::None) {
        // Falls through to the worker, which has nothing to do on a betting screen.
        EXPECT_EQ(result, snapshot::ClickList{});
        // One launch proves that the betting code gave no answer and passed the reading on.
        EXPECT_EQ(launches, 1);
        RunPendingWorker();
        return;
    }
    const Point expected = c.expected == Button::Left     ? layout.ClickPointLeft
                           : c.expected == Button::Middle ? layout.ClickPointMiddle
                                                          : layout.ClickPointRight;
    EXPECT_EQ(result, snapshot::ClickList{snapshot::ClickPointSlot});
    EXPECT_EQ(ClickPoint(), expected);
    // A betting answer must not start a worker at all.
    EXPECT_EQ(launches, 0);
}

// Wanting 3 with 1 shown gives Left, and with 3 shown Right. BetMax or a wanted 5 gives Middle. A
// wanted 0 accepts a shown 2 but turns a shown 5 into Middle. Once the bet is right and no deal
// button is seen, the step button leads to Left, and without that one either there is no click.
INSTANTIATE_TEST_SUITE_P(
    Cases, BettingDecision,
    testing::Values(
        BetCase{true,
                3,
                1,
                {snapshot::kSlotBetMax, snapshot::kSlotBetStep, snapshot::kSlotDeal},
                Button::Middle},
        BetCase{false,
                5,
                1,
                {snapshot::kSlotBetMax, snapshot::kSlotBetStep, snapshot::kSlotDeal},
                Button::Middle},
        BetCase{false,
                3,
                1,
                {snapshot::kSlotBetMax, snapshot::kSlotBetStep, snapshot::kSlotDeal},
                Button::Left},
        BetCase{false,
                3,
                3,
                {snapshot::kSlotBetMax, snapshot::kSlotBetStep, snapshot::kSlotDeal},
                Button::Right},
        BetCase{false,
                0,
                5,
                {snapshot::kSlotBetMax, snapshot::kSlotBetStep, snapshot::kSlotDeal},
                Button::Middle},
        BetCase{false,
                0,
                2,
                {snapshot::kSlotBetMax, snapshot::kSlotBetStep, snapshot::kSlotDeal},
                Button::Right},
        BetCase{false, 0, 2, {snapshot::kSlotBetMax, snapshot::kSlotBetStep}, Button::Left},
        BetCase{false, 3, 3, {snapshot::kSlotBetMax}, Button::None},
        // Nothing read from the bet display never equals a wanted bet.
        BetCase{false, 1, 0, {snapshot::kSlotBetMax, snapshot::kSlotDeal}, Button::Left}));

TEST_F(EngineTest, RandomBetIsDrawnAnewAtEveryCall) {
    settings.EditValue = settings::kBetRandom;
    bet = 3;
    auto betting = [&] {
        return State({snapshot::kSlotBetMax, snapshot::kSlotBetStep, snapshot::kSlotDeal});
    };

    // The same seed is set before both loops, so the engine must draw the numbers predicted here.
    // This holds only if each call uses rand() once, as rand() % 5 + 1; one draw more or less
    // would shift all that follow.
    std::srand(20261212);
    std::vector<int> wanted;
    for (int i = 0; i < 40; ++i) {
        wanted.push_back(std::rand() % 5 + 1);
    }
    std::srand(20261212);
    for (int w : wanted) {
        engine.NextClicks(betting(), settings);
        // A drawn 3 matches the bet shown and gives Right. Any other goes Left, even 5, which as a
        // fixed bet goes to Middle.
        EXPECT_EQ(ClickPoint(), w == 3 ? layout.ClickPointRight : layout.ClickPointLeft);
    }
}

TEST(CardsDiffer, ComparesRankSuitAndHeldButNotPoints) {
    HandCards hand;
    std::string error;
    ASSERT_TRUE(ParseHand("JC JD 2H 5S 9C", hand, error));
    const snapshot::CardList base(hand.begin(), hand.end());

    snapshot::CardList moved = base;
    moved[2].x = 400;
    moved[2].y = 30;
    EXPECT_FALSE(CardsDiffer(base, moved));
    EXPECT_FALSE(CardsDiffer({}, {}));

    snapshot::CardList shorter(base.begin(), base.begin() + 4);
    EXPECT_TRUE(CardsDiffer(base, shorter));
    // The plus turns each lambda into a plain function pointer; without it the three would have
    // different types and could not share one list.
    for (auto change :
         {+[](snapshot::card& c) { c.rank = 3; }, +[](snapshot::card& c) { c.suit = 4; },
          +[](snapshot::card& c) { c.held = true; }}) {
        // A fresh copy for each change tests every field by itself, and changing the last card
        // makes the comparison go through the whole hand.
        snapshot::CardList other = base;
        change(other[4]);
        EXPECT_TRUE(CardsDiffer(base, other));
    }
}

// Real worker threads; these run under ThreadSanitizer too.
class EngineThreadTest : public EngineTest {
  protected:
    EngineThreadTest() {
        launch = [this](std::function<void()> body) {
            // Counted before the thread starts, on the thread that called the engine, so launches
            // needs no lock.
            ++launches;
            return StartDetachedThread(std::move(body));
        };
    }
};

TEST_F(EngineThreadTest, WorkerPublishesItsPointBeforeClearingBusy) {
    PutCards("KC 9D TH QS JC");
    auto draw = [&] { return State({snapshot::kSlotDraw}); };
    engine.NextClicks(draw(), settings);
    ASSERT_TRUE(WaitIdle());
    // Once Busy is false the worker's point must already be readable. Cleared the other way round,
    // this call could still see no point.
    EXPECT_EQ(engine.NextClicks(draw(), settings), snapshot::ClickList{snapshot::ClickPointSlot});
    EXPECT_EQ(ClickPoint(), CardPoint(1));
    EXPECT_EQ(launches, 1);
}

TEST_F(EngineThreadTest, BettingAnswerWhileTheWorkerRunsIsLaterReplacedByTheWorkers) {
    std::atomic<bool> workerMayRun{false};
    // Holds the real thread at a flag, so the betting answer surely comes while the worker is
    // unfinished.
    launch = [&](std::function<void()> body) {
        ++launches;
        return StartDetachedThread([&workerMayRun, body = std::move(body)] {
            while (!workerMayRun.load(std::memory_order_acquire)) {
                std::this_thread::yield();
            }
            body();
        });
    };
    PutCards("JC JD 2H 5S 9C");
    engine.NextClicks(State({snapshot::kSlotDraw}), settings);
    ASSERT_TRUE(Busy());

    settings.BetMax = true;
    EXPECT_EQ(engine.NextClicks(State({snapshot::kSlotBetMax, snapshot::kSlotDeal}), settings),
              snapshot::ClickList{snapshot::ClickPointSlot});
    EXPECT_EQ(ClickPoint(), layout.ClickPointMiddle);

    // The release store pairs with the acquire load in the worker's loop.
    workerMayRun.store(true, std::memory_order_release);
    // Waits inside the test, because the thread reads the local flag and must be past it before
    // the flag goes out of scope.
    ASSERT_TRUE(WaitIdle());
    // The worker writes the shared point last, so its card replaces the middle button.
    EXPECT_EQ(ClickPoint(), CardPoint(0));
}

// The engine may go while its worker still decides: the worker keeps what it works on.
TEST_F(EngineThreadTest, AWorkerOutlivesItsEngine) {
    // Both flags stand outside the block because the worker still uses them after the engine is
    // gone.
    std::atomic<bool> workerMayRun{false};
    std::atomic<bool> workerDone{false};
    PutCards("JC JD 2H 5S 9C");
    {
        Engine doomed([&](std::function<void()> body) {
            return StartDetachedThread([&, body = std::move(body)] {
                while (!workerMayRun.load(std::memory_order_acquire)) {
                    std::this_thread::yield();
                }
                body();
                workerDone.store(true, std::memory_order_release);
            });
        });
        doomed.NextClicks(State({snapshot::kSlotDraw}), settings);
        // Makes sure that the engine is destroyed at the end of this block with its worker still
        // running.
        ASSERT_TRUE(doomed.Busy());
    }
    // Only now may the body run, so everything it touches has to survive without the engine.
    workerMayRun.store(true, std::memory_order_release);
    // No engine is left to ask, so the worker sets its own flag, as its last use of these locals;
    // returning sooner would leave it with dead references.
    while (!workerDone.load(std::memory_order_acquire)) {
        std::this_thread::yield();
    }
}

}  // namespace
}  // namespace ventrolo::game
