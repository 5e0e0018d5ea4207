#include "game/engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <vector>
#include <thread>

#include "game/card_text.h"
#include "game/hold_values_cache.h"
#include "reader/layout.h"
#include "settings/settings.h"

namespace ventrolo::game {
namespace {

constexpr Point kOrigin{600, 500};

snapshot::StateString State(const std::vector<int>& seen) {
    snapshot::StateString s(snapshot::kSlotCount, snapshot::kNotSeen);
    for (int slot : seen) {
        s[slot] = snapshot::kSeen;
    }
    return s;
}

void PutCards(const std::string& text) {
    HandCards hand;
    std::string error;
    ASSERT_TRUE(ParseHand(text, hand, error)) << error;
    auto& list = Snapshot().CardList;
    list.assign(hand.begin(), hand.end());
    for (int k = 0; k < 5; ++k) {
        const Rect box = reader::RankGlyphBox(kOrigin, k);
        list[k].x = box.left + 5;
        list[k].y = box.top + 5;
    }
}

Point CardPoint(int k) { return {Snapshot().CardList[k].x, Snapshot().CardList[k].y}; }

Point ClickPoint() { return Snapshot().EngineClickPoint.load(); }

bool Busy() { return EngineState().EngineBusy.load(std::memory_order_acquire); }

bool WaitIdle() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Busy()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Launchers the tests put in place of the real one.
int launches = 0;
void (*pendingWorker)() = nullptr;
WorkerLauncher realLauncher = nullptr;

bool DeferredLaunch(void (*body)()) {
    ++launches;
    pendingWorker = body;
    return true;
}

bool FailingLaunch(void (*)()) {
    ++launches;
    return false;
}

bool CountingRealLaunch(void (*body)()) {
    ++launches;
    return realLauncher(body);
}

void RunPendingWorker() {
    ASSERT_NE(pendingWorker, nullptr);
    auto body = pendingWorker;
    pendingWorker = nullptr;
    body();
}

class EngineTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WaitIdle());
        ResetSnapshot();
        ResetEngineState();
        reader::ComputeLayout(kOrigin.x, kOrigin.y);
        settings::ResetLive();
        settings::Live().BetMax = false;
        settings::Live().EditValue = settings::kBetCurrent;
        launches = 0;
        pendingWorker = nullptr;
        realLauncher = SetWorkerLauncher(DeferredLaunch);
    }

    void TearDown() override {
        SetWorkerLauncher(realLauncher);
        EXPECT_TRUE(WaitIdle());
    }

    Engine engine;
    const reader::LayoutValues& layout = reader::Layout();
};

TEST_F(EngineTest, DrawScreenIsAnalysedOnceOnTheWorker) {
    PutCards("JC JD 2H 5S 9C");
    const snapshot::StateString draw = State({snapshot::kSlotDraw});

    EXPECT_EQ(engine.NextClicks(draw), snapshot::ClickList{});
    EXPECT_TRUE(Busy());
    RunPendingWorker();
    EXPECT_FALSE(Busy());

    EXPECT_EQ(engine.NextClicks(draw), snapshot::ClickList{snapshot::ClickPointSlot});
    EXPECT_EQ(ClickPoint(), CardPoint(0));
    EXPECT_EQ(engine.NextClicks(draw), snapshot::ClickList{snapshot::ClickPointSlot});
    EXPECT_EQ(launches, 1);
}

TEST_F(EngineTest, AHeldMarkAloneStartsANewRun) {
    PutCards("JC JD 2H 5S 9C");
    const snapshot::StateString draw = State({snapshot::kSlotDraw});
    engine.NextClicks(draw);
    RunPendingWorker();

    Snapshot().CardList[0].held = true;
    EXPECT_EQ(engine.NextClicks(draw), snapshot::ClickList{});
    EXPECT_EQ(launches, 2);
    RunPendingWorker();
    EXPECT_EQ(engine.NextClicks(draw), snapshot::ClickList{snapshot::ClickPointSlot});
    EXPECT_EQ(ClickPoint(), CardPoint(1));

    Snapshot().CardList[1].held = Snapshot().CardList[2].held = true;
    engine.NextClicks(draw);
    RunPendingWorker();
    engine.NextClicks(draw);
    EXPECT_EQ(ClickPoint(), layout.ClickPointRight);
}

TEST_F(EngineTest, WhileBusyTheReadingIsNotCopiedAndNoSecondWorkerStarts) {
    PutCards("JC JD 2H 5S 9C");
    engine.NextClicks(State({snapshot::kSlotDraw}));
    const snapshot::CardList analysed = EngineState().EngineCards;

    PutCards("3C 4D 5H 6S KC");
    EXPECT_EQ(engine.NextClicks(State({snapshot::kSlotDraw})), snapshot::ClickList{});
    EXPECT_FALSE(CardsDiffer(EngineState().EngineCards, analysed));
    EXPECT_EQ(launches, 1);

    // Overlay and betting answers need no worker and come even now.
    EXPECT_EQ(engine.NextClicks(State({snapshot::kSlotContinue})), snapshot::ClickList{snapshot::kSlotContinue});
    settings::Live().BetMax = true;
    EXPECT_EQ(engine.NextClicks(State({snapshot::kSlotBetMax, snapshot::kSlotBetStep})), snapshot::ClickList{snapshot::ClickPointSlot});
    EXPECT_EQ(ClickPoint(), layout.ClickPointMiddle);
    EXPECT_EQ(launches, 1);
    RunPendingWorker();
}

TEST_F(EngineTest, OverlayComesFirstAndTheScreenBehindIsAnalysedAfresh) {
    PutCards("JC JD 2H 5S 9C");
    const snapshot::StateString draw = State({snapshot::kSlotDraw});
    engine.NextClicks(draw);
    RunPendingWorker();

    EXPECT_EQ(engine.NextClicks(State({snapshot::kSlotReturnToGame, snapshot::kSlotBetMax, snapshot::kSlotDraw})),
              snapshot::ClickList{snapshot::kSlotReturnToGame});
    EXPECT_EQ(engine.NextClicks(State({snapshot::kSlotContinue, snapshot::kSlotReturnToGame})),
              snapshot::ClickList{snapshot::kSlotContinue});
    EXPECT_EQ(launches, 1);

    engine.NextClicks(draw);  // same hand, same screen as analysed before the overlay
    EXPECT_EQ(launches, 2);
    RunPendingWorker();
}

// The rules hold the king, the jack and the deuce and click the king first; the best
// return holds the lone deuce. A new strategy looks at the same hand afresh.
TEST_F(EngineTest, TheWorkerPlaysTheChosenStrategy) {
    HoldValuesCache cache;
    PutCards("KC 9D JD 5S 2H");
    const snapshot::StateString draw = State({snapshot::kSlotDraw});
    engine.NextClicks(draw);
    RunPendingWorker();
    engine.NextClicks(draw);
    EXPECT_EQ(ClickPoint(), CardPoint(0));

    engine.SetStrategy(Strategy::BestReturn(cache.ValuesFor(kFullPay)));
    engine.NextClicks(draw);
    EXPECT_EQ(launches, 2);
    RunPendingWorker();
    engine.NextClicks(draw);
    EXPECT_EQ(ClickPoint(), CardPoint(4));

    Snapshot().CardList[4].held = true;  // the deuce held: nothing else is worth holding
    engine.NextClicks(draw);
    RunPendingWorker();
    engine.NextClicks(draw);
    EXPECT_EQ(ClickPoint(), layout.ClickPointRight);
}

TEST_F(EngineTest, WorkerGivesNoPointWithoutADrawButton) {
    PutCards("JC JD 2H 5S 9C");
    EXPECT_EQ(engine.NextClicks(State({})), snapshot::ClickList{});
    RunPendingWorker();
    EXPECT_EQ(ClickPoint(), snapshot::kNoClickPoint);
    EXPECT_EQ(engine.NextClicks(State({})), snapshot::ClickList{});
    EXPECT_EQ(launches, 1);
}

TEST_F(EngineTest, FailedThreadStartIsNotRetriedUntilSomethingChanges) {
    SetWorkerLauncher(FailingLaunch);
    PutCards("JC JD 2H 5S 9C");
    const snapshot::StateString draw = State({snapshot::kSlotDraw});

    EXPECT_EQ(engine.NextClicks(draw), snapshot::ClickList{});
    EXPECT_FALSE(Busy());
    EXPECT_EQ(ClickPoint(), snapshot::kNoClickPoint);
    EXPECT_EQ(engine.NextClicks(draw), snapshot::ClickList{});
    EXPECT_EQ(launches, 1);

    Snapshot().CardList[0].held = true;
    engine.NextClicks(draw);
    EXPECT_EQ(launches, 2);
}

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
    settings::Live().BetMax = c.betMax;
    settings::Live().EditValue = c.editValue;
    Snapshot().BetDisplayValue = c.betShown;

    const snapshot::ClickList result = engine.NextClicks(State(c.seen));
    if (c.expected == Button::None) {
        // Falls through to the worker, which has nothing to do on a betting screen.
        EXPECT_EQ(result, snapshot::ClickList{});
        EXPECT_EQ(launches, 1);
        RunPendingWorker();
        return;
    }
    const Point expected = c.expected == Button::Left     ? layout.ClickPointLeft
                           : c.expected == Button::Middle ? layout.ClickPointMiddle
                                                          : layout.ClickPointRight;
    EXPECT_EQ(result, snapshot::ClickList{snapshot::ClickPointSlot});
    EXPECT_EQ(ClickPoint(), expected);
    EXPECT_EQ(launches, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BettingDecision,
    testing::Values(
        BetCase{true, 3, 1, {snapshot::kSlotBetMax, snapshot::kSlotBetStep, snapshot::kSlotDeal}, Button::Middle},
        BetCase{false, 5, 1, {snapshot::kSlotBetMax, snapshot::kSlotBetStep, snapshot::kSlotDeal}, Button::Middle},
        BetCase{false, 3, 1, {snapshot::kSlotBetMax, snapshot::kSlotBetStep, snapshot::kSlotDeal}, Button::Left},
        BetCase{false, 3, 3, {snapshot::kSlotBetMax, snapshot::kSlotBetStep, snapshot::kSlotDeal}, Button::Right},
        BetCase{false, 0, 5, {snapshot::kSlotBetMax, snapshot::kSlotBetStep, snapshot::kSlotDeal}, Button::Middle},
        BetCase{false, 0, 2, {snapshot::kSlotBetMax, snapshot::kSlotBetStep, snapshot::kSlotDeal}, Button::Right},
        BetCase{false, 0, 2, {snapshot::kSlotBetMax, snapshot::kSlotBetStep}, Button::Left},
        BetCase{false, 3, 3, {snapshot::kSlotBetMax}, Button::None},
        // Nothing read from the bet display never equals a wanted bet.
        BetCase{false, 1, 0, {snapshot::kSlotBetMax, snapshot::kSlotDeal}, Button::Left}));

TEST_F(EngineTest, RandomBetIsDrawnAnewAtEveryCall) {
    settings::Live().EditValue = settings::kBetRandom;
    Snapshot().BetDisplayValue = 3;
    const snapshot::StateString betting = State({snapshot::kSlotBetMax, snapshot::kSlotBetStep, snapshot::kSlotDeal});

    std::srand(20261212);
    std::vector<int> wanted;
    for (int i = 0; i < 40; ++i) {
        wanted.push_back(std::rand() % 5 + 1);
    }
    std::srand(20261212);
    for (int w : wanted) {
        engine.NextClicks(betting);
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
    for (auto change : {+[](snapshot::card& c) { c.rank = 3; }, +[](snapshot::card& c) { c.suit = 4; },
                        +[](snapshot::card& c) { c.held = true; }}) {
        snapshot::CardList other = base;
        change(other[4]);
        EXPECT_TRUE(CardsDiffer(base, other));
    }
}

// Real worker threads; these run under ThreadSanitizer too.
class EngineThreadTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetWorkerLauncher(CountingRealLaunch);
    }
};

TEST_F(EngineThreadTest, WorkerPublishesItsPointBeforeClearingBusy) {
    PutCards("KC 9D TH QS JC");
    const snapshot::StateString draw = State({snapshot::kSlotDraw});
    engine.NextClicks(draw);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(engine.NextClicks(draw), snapshot::ClickList{snapshot::ClickPointSlot});
    EXPECT_EQ(ClickPoint(), CardPoint(1));
    EXPECT_EQ(launches, 1);
}

std::atomic<bool> workerMayRun{false};

bool GatedRealLaunch(void (*body)()) {
    ++launches;
    static void (*gatedBody)() = nullptr;
    gatedBody = body;
    return realLauncher(+[] {
        while (!workerMayRun.load(std::memory_order_acquire)) {
            std::this_thread::yield();
        }
        gatedBody();
    });
}

TEST_F(EngineThreadTest, BettingAnswerWhileTheWorkerRunsIsLaterReplacedByTheWorkers) {
    SetWorkerLauncher(GatedRealLaunch);
    workerMayRun = false;
    PutCards("JC JD 2H 5S 9C");
    engine.NextClicks(State({snapshot::kSlotDraw}));
    ASSERT_TRUE(Busy());

    settings::Live().BetMax = true;
    EXPECT_EQ(engine.NextClicks(State({snapshot::kSlotBetMax, snapshot::kSlotDeal})), snapshot::ClickList{snapshot::ClickPointSlot});
    EXPECT_EQ(ClickPoint(), layout.ClickPointMiddle);

    workerMayRun.store(true, std::memory_order_release);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(ClickPoint(), CardPoint(0));
}

}  // namespace
}  // namespace ventrolo::game
