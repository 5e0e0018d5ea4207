/*
 * Clicks a simulated desktop and checks the input events that result: their kinds, cursor places,
 * buttons and tick gaps. The desktop, its clock and its event list last through a whole test, so a
 * test places the pointer, lets the user's quiet time pass or clears old events as its next click
 * needs. PlaceCursor stands for the user's hand and leaves no event, whereas the click's own moves
 * are listed. UserActivity tells the two apart, and a hand seen at work decides whether a click is
 * made, refused or doubtful.
 */
#include "capture/mouse_input.h"

#include <cstdlib>
#include <functional>

#include "sim_desktop_fixture.h"

namespace ventrolo::capture {
namespace {

using platform::sim::InputEvent;
using platform::sim::InputKind;
using PhysicalButton = platform::MouseButton;

// Both members are initialised through the base class, before gtest calls SetUp, so the desktop
// has to exist once the base is constructed.
class MouseInputTest : public SimDesktopTest {
  protected:
    platform::WindowId window = AddWindow({100, 50, 900, 650});
    UserActivity user{*sim};
};

TEST_F(MouseInputTest, ClickLandsInsideTheHalfOpenSquareAndPutsTheCursorBack) {
    sim->PlaceCursor({5, 6});
    // A fixed seed repeats the same std::rand sequence on each run.
    std::srand(1);
    int minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
    // The square is six pixels wide and high, so 400 clicks are ample to hit its first and last
    // row and column; with fewer, the exact checks on the extremes below could fail by chance.
    for (int i = 0; i < 400; ++i) {
        sim->ClearEvents();
        ASSERT_EQ(
            ClickInRect(user, window, {397, 297, 403, 303}, MouseButton::Left, true, 20, 0, 8),
            ClickResult::Made);
        const auto& e = sim->Events();
        ASSERT_EQ(e.size(), 4u);
        EXPECT_EQ(e[0].kind, InputKind::Move);
        EXPECT_EQ(e[1].kind, InputKind::ButtonDown);
        EXPECT_EQ(e[2].kind, InputKind::ButtonUp);
        // The event's own tick is put into the expected value, so only kind, place and the empty
        // fields are compared here; the gap is checked below.
        EXPECT_EQ(e[3], (InputEvent{InputKind::Move, {5, 6}, {}, {}, e[3].tick}));
        // Events carry desktop positions. Taking off the window's corner {100, 50} gives the
        // window's own: 497 on the desktop is 397 in the window.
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
    // The release arrives 40 ticks late and the 20 ticks of rest start only then, hence 60 between
    // the release and the move back.
    sim->DelayReleases(40);
    ASSERT_EQ(ClickInRect(user, window, {0, 0, 5, 5}, MouseButton::Left, true, 20, 0, 8),
              ClickResult::Made);
    const auto& e = sim->Events();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[3].tick - e[2].tick, 40u + 20u);

    sim->DelayReleases(0);
    // With the button physically held, it never reads as released. The wait gives up after 1000
    // ticks, and the usual 20 follow.
    sim->HoldButton(PhysicalButton::Left, true);
    sim->ClearEvents();
    ASSERT_EQ(ClickInRect(user, window, {0, 0, 5, 5}, MouseButton::Left, true, 20, 0, 8),
              ClickResult::Made);
    // Still the reference taken before the events were cleared: it shows the second click's
    // events, so Events() must keep handing out the same list.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[3].tick - e[2].tick, 1000u + 20u) << "a held button must not hold us forever";
    EXPECT_EQ(e[3].cursor, (Point{5, 6}));
}

TEST_F(MouseInputTest, SwappedButtonsExchangeLeftAndRightButNotMiddle) {
    sim->SetButtonsSwapped(true);
    // Without the move back a click leaves three events, so the second click's press is at index
    // 4.
    ClickInRect(user, window, {0, 0, 5, 5}, MouseButton::Left, false, 0, 0, 8);
    ClickInRect(user, window, {0, 0, 5, 5}, MouseButton::Middle, false, 0, 0, 8);
    const auto& e = sim->Events();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[1].button, PhysicalButton::Right);
    EXPECT_EQ(e[2].button, PhysicalButton::Right);
    EXPECT_EQ(e[4].button, PhysicalButton::Middle);
}

TEST_F(MouseInputTest, DoubleClickPressesTwiceTenMillisecondsApart) {
    // One move serves both presses: move, down, up, down, up. Index 2 is the first release and
    // index 3 the second press.
    ASSERT_EQ(ClickInRectEx(user, window, {0, 0, 5, 5}, MouseButton::Left, false, true, 0, 0, 8),
              ClickResult::Made);
    const auto& e = sim->Events();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[3].kind, InputKind::ButtonDown);
    EXPECT_EQ(e[3].tick - e[2].tick, 10u);
}

TEST_F(MouseInputTest, NothingIsSentToAClosedWindowOrAnEmptyRectangle) {
    sim->PlaceCursor({5, 6});
    sim->RemoveWindow(window);
    EXPECT_EQ(ClickInRect(user, window, {0, 0, 5, 5}, MouseButton::Left, true, 20, 0, 8),
              ClickResult::NoWindow);
    const auto other = AddWindow({0, 0, 600, 600});
    // Left equals right, so the half-open rectangle holds no pixel. It gives the same result as a
    // closed window, and the cursor is not even moved.
    EXPECT_EQ(ClickInRect(user, other, {5, 5, 5, 9}, MouseButton::Left, true, 20, 0, 8),
              ClickResult::NoWindow);
    EXPECT_TRUE(sim->Events().empty());
    EXPECT_EQ(sim->CursorPos(), (Point{5, 6}));
}

// Reduces events to their kinds, so that a whole sequence can be compared at once without places,
// which are partly random, or ticks.
std::vector<InputKind> Kinds(const std::vector<InputEvent>& events) {
    std::vector<InputKind> kinds;
    for (const InputEvent& e : events) {
        kinds.push_back(e.kind);
    }
    return kinds;
}

// While the user's hands are busy no click starts, and once they have rested a second one
// does. A move is seen against the pointer's last known place, ours or the user's.
TEST_F(MouseInputTest, NoClickWhileTheUserMovesTheMouseOrTypesUntilTheHandsRest) {
    sim->PlaceCursor({5, 6});
    // Takes the present place as known, so that the first case's move has something to differ
    // from.
    user.Look();
    struct Case {
        const char* what;
        std::function<void()> act;
        UserInUse seen;
    } cases[] = {
        {"a move",
         [&] {
             sim->PlaceCursor({50, 60});
         },
         UserInUse::Mouse},
        {"a key", [&] { sim->UserPresses(true); }, UserInUse::Keys},
        {"the wheel", [&] { sim->UserPresses(false); }, UserInUse::Mouse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim->ClearEvents();
        c.act();
        EXPECT_EQ(user.InUse(), c.seen);
        // One tick short of the quiet time still refuses the click; the tick after it allows one.
        // The click that then succeeds does not itself count as use, so the next case starts from
        // rest.
        sim->AdvanceClock(kUserQuietMs - 1);
        EXPECT_EQ(ClickInRect(user, window, {0, 0, 5, 5}, MouseButton::Left, true, 20, 0, 8),
                  ClickResult::NotMade);
        EXPECT_TRUE(sim->Events().empty());
        sim->AdvanceClock(1);
        EXPECT_EQ(user.InUse(), UserInUse::Nothing);
        EXPECT_EQ(ClickInRect(user, window, {0, 0, 5, 5}, MouseButton::Left, true, 20, 0, 8),
                  ClickResult::Made);
        EXPECT_EQ(sim->Events().size(), 4u);
    }
}

// The user's hand taking the pointer at each step of a click: before the press nothing is
// pressed; during the press the click is doubtful and is let go where it went down, never
// where the hand dragged it, and the pointer then goes back to the hand's place; after the
// release the click is whole. Never is the pointer kept from the hand.
TEST_F(MouseInputTest, AHandOnTheMouseMidClickGetsNoPressOrADoubtfulClickLetGoWhereItWentDown) {
    const Point hand{700, 10};
    struct Case {
        InputKind movedAfter;
        ClickResult result;
        std::vector<InputKind> sent;
    } cases[] = {
        {InputKind::Move, ClickResult::NotMade, {InputKind::Move}},
        {InputKind::ButtonDown,
         ClickResult::Doubtful,
         {InputKind::Move, InputKind::ButtonDown, InputKind::ButtonUp, InputKind::Move}},
        {InputKind::ButtonUp,
         ClickResult::Made,
         {InputKind::Move, InputKind::ButtonDown, InputKind::ButtonUp}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.movedAfter));
        sim->PlaceCursor({5, 6});
        user.Look();
        // The case before ended with the hand on the mouse. Looking takes in the new place and
        // this wait lets that use run out; otherwise the click would be refused at the start.
        sim->AdvanceClock(kUserQuietMs);
        sim->ClearEvents();
        // Called in the middle of the click, as each event is sent, so the hand strikes exactly
        // between two steps.
        sim->onInput = [&](const InputEvent& e) {
            if (e.kind == c.movedAfter) {
                sim->PlaceCursor(hand);
            }
        };
        EXPECT_EQ(ClickInRect(user, window, {0, 0, 5, 5}, MouseButton::Left, true, 20, 0, 8),
                  c.result);
        // The hook refers to locals of this test, while the desktop outlives them, so it is
        // dropped once the click is over.
        sim->onInput = nullptr;
        const auto events = sim->Events();
        EXPECT_EQ(Kinds(events), c.sent);
        for (const InputEvent& e : events) {
            if (e.kind != InputKind::Move) {
                // The first event is the move to the target, so press and release must both be
                // there, although the hand had moved to {700, 10} in between.
                EXPECT_EQ(e.cursor, events.front().cursor) << "the click was split";
            }
        }
        EXPECT_EQ(sim->CursorPos(), hand);
        EXPECT_EQ(user.InUse(), UserInUse::Mouse);
    }
}

// A doubtful click whose pointer the hand moves on after the release leaves it there.
TEST_F(MouseInputTest, APointerTheHandMovesOnAfterADoubtfulClickStaysWithIt) {
    sim->PlaceCursor({5, 6});
    user.Look();
    sim->AdvanceClock(kUserQuietMs);
    sim->onInput = [&](const InputEvent& e) {
        if (e.kind == InputKind::ButtonDown) {
            sim->PlaceCursor({700, 10});
        } else if (e.kind == InputKind::ButtonUp) {
            // The release is made at the target and only then does the hand move on, so a move
            // back to {700, 10} would pull the pointer away from it. The release therefore stays
            // the last event.
            sim->PlaceCursor({720, 30});
        }
    };
    EXPECT_EQ(ClickInRect(user, window, {0, 0, 5, 5}, MouseButton::Left, true, 20, 0, 8),
              ClickResult::Doubtful);
    sim->onInput = nullptr;
    EXPECT_EQ(sim->Events().back().kind, InputKind::ButtonUp);
    EXPECT_EQ(sim->CursorPos(), (Point{720, 30}));
}

// Weeks of rest wrap the tick count round; the last use must not come back with it.
TEST_F(MouseInputTest, AUseLongOverStaysOverWhenTheTickCountWrapsRound) {
    sim->PlaceCursor({5, 6});
    user.Look();
    sim->PlaceCursor({50, 60});
    EXPECT_EQ(user.InUse(), UserInUse::Mouse);
    sim->AdvanceClock(kUserQuietMs);
    EXPECT_EQ(user.InUse(), UserInUse::Nothing);
    // Half the range of a 32-bit count, nearly 25 days of milliseconds. Past it, a signed
    // difference to the last use turns negative and could pass for a recent one.
    sim->AdvanceClock(1u << 31);
    EXPECT_EQ(user.InUse(), UserInUse::Nothing);
    sim->PlaceCursor({70, 80});
    EXPECT_EQ(user.InUse(), UserInUse::Mouse);
}

// Where the desktop hides the pointer (Wayland), the click goes as it always did.
TEST_F(MouseInputTest, ADesktopThatHidesThePointerIsClickedAsBefore) {
    sim->HidePointer();
    // The pointer can't be read here, so the place to go back to is the one set by this move, not
    // the hand's later {700, 10}.
    sim->MoveCursor({5, 6});
    sim->onInput = [&](const InputEvent& e) {
        if (e.kind == InputKind::ButtonDown) {
            sim->PlaceCursor({700, 10});  // unseen
        }
    };
    EXPECT_EQ(ClickInRect(user, window, {0, 0, 5, 5}, MouseButton::Left, true, 20, 0, 8),
              ClickResult::Made);
    EXPECT_EQ(sim->Events().back(),
              (InputEvent{InputKind::Move, {5, 6}, {}, {}, sim->TickCount()}));
}

TEST_F(MouseInputTest, PrimaryButtonFollowsTheSwap) {
    // The physical left button stays down throughout. False asks for the primary button and true
    // for the secondary, so the swap alone turns both answers round.
    sim->HoldButton(PhysicalButton::Left, true);
    EXPECT_TRUE(IsMouseButtonDown(*sim, false));
    EXPECT_FALSE(IsMouseButtonDown(*sim, true));
    sim->SetButtonsSwapped(true);
    EXPECT_FALSE(IsMouseButtonDown(*sim, false));
    EXPECT_TRUE(IsMouseButtonDown(*sim, true));
}

}  // namespace
}  // namespace ventrolo::capture
