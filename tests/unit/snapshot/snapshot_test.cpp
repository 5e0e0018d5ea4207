/*
 * Pins down the starting values and edge cases of the snapshot types: the state string, click
 * points and a new card.
 */
#include <gtest/gtest.h>

#include "snapshot/cards.h"
#include "snapshot/clicks.h"
#include "snapshot/state_string.h"

namespace ventrolo::snapshot {
namespace {

TEST(Snapshot, TemplateIsTwentyTwoUnseenSlots) {
    EXPECT_EQ(StateTemplate(), std::string(22, '.'));
}

TEST(Snapshot, SlotTestsStayInsideTheString) {
    StateString state(22, kNotSeen);
    state[kSlotDraw] = kSeen;
    EXPECT_TRUE(SlotSeen(state, kSlotDraw));
    EXPECT_FALSE(SlotSeen(state, kSlotDeal));
    // One step outside either end of the 22 slots, then an empty string: each answers "not seen"
    // instead of reading out of range.
    EXPECT_FALSE(SlotSeen(state, -1));
    EXPECT_FALSE(SlotSeen(state, 22));
    EXPECT_FALSE(SlotSeen("", kSlotDraw));
}

TEST(Snapshot, ClickPointIsValidOnlyWithBothCoordinatesAboveMinusOne) {
    // The top-left pixel is a real point, so zero cannot stand for "no point"; -1 does.
    EXPECT_TRUE(IsValidClickPoint({0, 0}));
    EXPECT_FALSE(IsValidClickPoint({-1, 5}));
    EXPECT_FALSE(IsValidClickPoint({5, -1}));
    EXPECT_FALSE(IsValidClickPoint(kNoClickPoint));
}

TEST(Snapshot, NewCardIsUnreadAndHasNoPoint) {
    const card c;
    EXPECT_EQ(c.x, -1);
    EXPECT_EQ(c.y, -1);
    EXPECT_FALSE(c.held);
    EXPECT_EQ(c.suit, 0);
    EXPECT_EQ(c.rank, 0);
}

}  // namespace
}  // namespace ventrolo::snapshot
