#include "capture/mouse_input.h"

#include <cstdlib>

#include "sim_desktop_fixture.h"

namespace ventrolo::capture {
namespace {

using platform::sim::InputEvent;
using platform::sim::InputKind;
using PhysicalButton = platform::MouseButton;

class MouseInputTest : public SimDesktopTest {
  protected:
    platform::WindowId window = AddWindow({100, 50, 900, 650});
};

TEST_F(MouseInputTest, ClickLandsInsideTheHalfOpenSquareAndPutsTheCursorBack) {
    sim->PlaceCursor({5, 6});
    std::srand(1);
    int minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
    for (int i = 0; i < 400; ++i) {
        sim->ClearEvents();
        ASSERT_TRUE(
            ClickInRect(*sim, window, {397, 297, 403, 303}, MouseButton::Left, true, 20, 0, 8));
        const auto& e = sim->Events();
        ASSERT_EQ(e.size(), 4u);
        EXPECT_EQ(e[0].kind, InputKind::Move);
        EXPECT_EQ(e[1].kind, InputKind::ButtonDown);
        EXPECT_EQ(e[2].kind, InputKind::ButtonUp);
        EXPECT_EQ(e[3], (InputEvent{InputKind::Move, {5, 6}, {}, {}, e[3].tick}));
        const Point p{e[1].cursor.x - 100, e[1].cursor.y - 50};
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        const uint32_t held = e[2].tick - e[1].tick;
        EXPECT_GE(held, 8u);
        EXPECT_LE(held, 15u);
        EXPECT_EQ(e[3].tick - e[2].tick, 20u);
    }
    EXPECT_EQ((Point{minX, minY}), (Point{397, 297}));
    EXPECT_EQ((Point{maxX, maxY}), (Point{402, 302}));
}

// Moved back before the desktop delivered the release, the cursor would take the release
// with it, off the target.
TEST_F(MouseInputTest, TheCursorStaysUntilTheReleaseIsDeliveredOrTheUserHoldsTheButton) {
    sim->PlaceCursor({5, 6});
    sim->DelayReleases(40);
    ASSERT_TRUE(ClickInRect(*sim, window, {0, 0, 5, 5}, MouseButton::Left, true, 20, 0, 8));
    const auto& e = sim->Events();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[3].tick - e[2].tick, 40u + 20u);

    sim->DelayReleases(0);
    sim->HoldButton(PhysicalButton::Left, true);
    sim->ClearEvents();
    ASSERT_TRUE(ClickInRect(*sim, window, {0, 0, 5, 5}, MouseButton::Left, true, 20, 0, 8));
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[3].tick - e[2].tick, 1000u + 20u) << "a held button must not hold us forever";
    EXPECT_EQ(e[3].cursor, (Point{5, 6}));
}

TEST_F(MouseInputTest, SwappedButtonsExchangeLeftAndRightButNotMiddle) {
    sim->SetButtonsSwapped(true);
    ClickInRect(*sim, window, {0, 0, 5, 5}, MouseButton::Left, false, 0, 0, 8);
    ClickInRect(*sim, window, {0, 0, 5, 5}, MouseButton::Middle, false, 0, 0, 8);
    const auto& e = sim->Events();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[1].button, PhysicalButton::Right);
    EXPECT_EQ(e[2].button, PhysicalButton::Right);
    EXPECT_EQ(e[4].button, PhysicalButton::Middle);
}

TEST_F(MouseInputTest, DoubleClickPressesTwiceTenMillisecondsApart) {
    ASSERT_TRUE(ClickInRectEx(*sim, window, {0, 0, 5, 5}, MouseButton::Left, false, true, 0, 0, 8));
    const auto& e = sim->Events();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[3].kind, InputKind::ButtonDown);
    EXPECT_EQ(e[3].tick - e[2].tick, 10u);
}

TEST_F(MouseInputTest, NothingIsSentToAClosedWindowOrAnEmptyRectangle) {
    sim->PlaceCursor({5, 6});
    sim->RemoveWindow(window);
    EXPECT_FALSE(ClickInRect(*sim, window, {0, 0, 5, 5}, MouseButton::Left, true, 20, 0, 8));
    const auto other = AddWindow({0, 0, 600, 600});
    EXPECT_FALSE(ClickInRect(*sim, other, {5, 5, 5, 9}, MouseButton::Left, true, 20, 0, 8));
    EXPECT_TRUE(sim->Events().empty());
    EXPECT_EQ(sim->CursorPos(), (Point{5, 6}));
}

TEST_F(MouseInputTest, PrimaryButtonFollowsTheSwap) {
    sim->HoldButton(PhysicalButton::Left, true);
    EXPECT_TRUE(IsMouseButtonDown(*sim, false));
    EXPECT_FALSE(IsMouseButtonDown(*sim, true));
    sim->SetButtonsSwapped(true);
    EXPECT_FALSE(IsMouseButtonDown(*sim, false));
    EXPECT_TRUE(IsMouseButtonDown(*sim, true));
}

}  // namespace
}  // namespace ventrolo::capture
