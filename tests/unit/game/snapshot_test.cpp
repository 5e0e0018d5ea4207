/*
 * Checks the start values and bounds rules of the shared snapshot: what a reset leaves behind,
 * which slot lookups answer false, and which click points and cards count as not found.
 */
#include "game/snapshot.h"

#include <gtest/gtest.h>

namespace ventrolo::game {
namespace {

TEST(Snapshot, TemplateIsTwentyTwoUnseenSlots) {
    ResetSnapshot();
    EXPECT_TRUE(Snapshot().StateTemplate.empty());
    // ResetSnapshot leaves the template empty, so the 22 dots come from ResetStateTemplate alone.
    ResetStateTemplate();
    ResetStateTemplate();  // building it again must not grow it
    EXPECT_EQ(Snapshot().StateTemplate, std::string(22, '.'));
}

TEST(Snapshot, SlotTestsStayInsideTheString) {
    StateString state(22, kNotSeen);
    state[kSlotDraw] = kSeen;
    EXPECT_TRUE(SlotSeen(state, kSlotDraw));
    EXPECT_FALSE(SlotSeen(state, kSlotDeal));
    EXPECT_FALSE(SlotSeen(state, -1));
    // 22 is one past the last slot of a 22-character state.
    EXPECT_FALSE(SlotSeen(state, 22));
    EXPECT_FALSE(SlotSeen("", kSlotDraw));
}

TEST(Snapshot, ClickPointIsValidOnlyWithBothCoordinatesAboveMinusOne) {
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
}  // namespace ventrolo::game
