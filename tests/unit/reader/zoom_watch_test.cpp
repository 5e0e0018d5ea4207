#include "reader/zoom_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ventrolo::reader {
namespace {

using Look = ZoomWatch::Look;

// A timeline of looks every 500 ms: each look's kind, whether a reset was due at it (and
// sent), and whether the user is told by then.
struct Step {
    Look look;
    bool due;
    bool advised;
};

void Play(const std::string& what, const std::vector<Step>& steps, uint32_t start = 0) {
    SCOPED_TRACE(what);
    ZoomWatch watch;
    uint32_t now = start;
    for (size_t i = 0; i < steps.size(); ++i, now += 500) {
        const bool due = watch.Observe(steps[i].look, now);
        if (due) {
            watch.ResetSent(now);
        }
        EXPECT_EQ(due, steps[i].due) << "look " << i << " at " << now - start << " ms";
        EXPECT_EQ(watch.Advised(), steps[i].advised) << "look " << i;
    }
}

constexpr Step kSeen{Look::GameSeen, false, false};
constexpr Step kLost{Look::GameLost, false, false};
constexpr Step kLostDue{Look::GameLost, true, false};
constexpr Step kLostAdvised{Look::GameLost, false, true};

// Runs of steps, each repeated `times`.
std::vector<Step> Timeline(std::initializer_list<std::pair<Step, int>> runs) {
    std::vector<Step> steps;
    for (const auto& [step, times] : runs) {
        steps.insert(steps.end(), times, step);
    }
    return steps;
}

TEST(ZoomWatch, ResetsTwiceAtMostThenTellsTheUser) {
    // Lost for 2 s: a reset; 3 s later still lost: the user is told; 5 s after the first
    // reset one more, and 3 s after it the user is told for good.
    const auto neverBack = Timeline({{kSeen, 1},
                                     {kLost, 4},
                                     {kLostDue, 1},
                                     {kLost, 5},
                                     {kLostAdvised, 4},
                                     {kLostDue, 1},
                                     {kLost, 5},
                                     {kLostAdvised, 10}});
    Play("never back", neverBack);
    Play("across the tick's wrap", neverBack, 0xFFFFF000u);
}

TEST(ZoomWatch, TheGameSeenAgainEndsTheLoss) {
    Play("back after the reset", Timeline({{kSeen, 1},
                                           {kLost, 4},
                                           {kLostDue, 1},
                                           {kLost, 1},
                                           {kSeen, 1},
                                           {kLost, 4},
                                           {kLostDue, 1}}));
    Play("a deal or a splash shorter than the wait",
         Timeline({{kSeen, 1}, {kLost, 4}, {kSeen, 1}, {kLost, 4}, {kSeen, 1}}));
}

TEST(ZoomWatch, NothingIsOwedWithoutTheGameSeenOrWhileCovered) {
    Play("a window that never showed the game", Timeline({{kLost, 20}}));
    const Step unknown{Look::Unknown, false, false};
    Play("covered", Timeline({{kSeen, 1}, {unknown, 20}, {kSeen, 1}}));
}

TEST(ZoomWatch, AResetThatCannotBeSentIsOwedStillAndTheUserToldAfterAWhile) {
    ZoomWatch watch;
    watch.Observe(Look::GameSeen, 0);
    uint32_t now = 0;
    for (; now <= 4500; now += 500) {
        EXPECT_EQ(watch.Observe(Look::GameLost, now), now >= 2000) << now;
        EXPECT_FALSE(watch.Advised()) << now;
    }
    EXPECT_TRUE(watch.Observe(Look::GameLost, 5000));
    EXPECT_TRUE(watch.Advised());

    watch.Forget();
    EXPECT_FALSE(watch.Advised());
    EXPECT_FALSE(watch.Observe(Look::GameLost, 10000)) << "another window: nothing seen there";
}

}  // namespace
}  // namespace ventrolo::reader
