// Pointer and keys of the X11 desktop, observed by the test's own window.

#include "live_desktop_fixture.h"

#include <X11/keysym.h>

#include <chrono>
#include <functional>
#include <thread>

namespace ventrolo::live {
namespace {

using platform::Key;
using platform::MouseButton;

// Each test injects pointer or key input through desktop and reads what arrived at a window of the
// test's own, over client's separate connection, so the desktop's claims are checked against the
// server's events. SetUp starts the screen, both connections and the window, and takes from the
// desktop the rectangle that the tests compute their screen points from. After sending something,
// a test waits for the matching event before it asks the desktop about state. That order keeps a
// question from overtaking the input it is about. Input that stands for the user's goes through
// client instead.
class InputLive : public LiveDesktopTest {
  protected:
    void SetUp() override {
        LiveDesktopTest::SetUp();
        // A skip or a failed ASSERT in the base SetUp returns only from that function, so control
        // still comes back here, possibly with client and desktop null.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        WindowDescription wanted;
        wanted.rect = {300, 200, 700, 500};
        wanted.events = ButtonPressMask | ButtonReleaseMask | KeyPressMask | KeyReleaseMask;
        target = std::make_unique<TestWindow>(*client, wanted);
        ASSERT_TRUE(target->Show());
        // The tests use the place the desktop reports, not the one asked for, since a window
        // manager may put the window elsewhere.
        const auto r = desktop->WindowRect(target->Id());
        ASSERT_TRUE(r);
        rect = *r;
    }

    // The window goes first, while the connection it was made from is still open.
    void TearDown() override { target.reset(); }

    // The server wants a map for every button it has; the first three are ours to set.
    void MapFirstButtonsTo(unsigned char first, unsigned char second, unsigned char third) {
        // The X server takes only a map of exactly as many entries as it has buttons. The whole
        // map is therefore read, its first three entries changed and all count entries sent back.
        // No button being changed may be down, or the answer is MappingBusy.
        unsigned char map[256];
        const int count = XGetPointerMapping(client->display(), map, sizeof map);
        ASSERT_GE(count, 3);
        map[0] = first;
        map[1] = second;
        map[2] = third;
        ASSERT_EQ(XSetPointerMapping(client->display(), map, count), MappingSuccess);
        XSync(client->display(), False);
    }

    std::unique_ptr<TestWindow> target;
    Rect rect;
};

TEST_F(InputLive, AClickLandsOnTheIntendedPixelWithThePhysicalButton) {
    struct Case {
        MouseButton button;
        unsigned number;
        Point at;  // in the window
    };
    // The window is asked for as 400 x 300, so {0, 0} and {399, 299} are its first and last
    // pixels, and an error of one pixel would miss it. X numbers the middle button 2 and the right
    // one 3.
    for (const Case& c : {Case{MouseButton::Left, 1, {0, 0}}, Case{MouseButton::Right, 3, {17, 33}},
                          Case{MouseButton::Middle, 2, {399, 299}}}) {
        // With the window at (300, 200), the point {17, 33} is (317, 233) on the screen.
        const Point onScreen{rect.left + c.at.x, rect.top + c.at.y};
        desktop->MoveCursor(onScreen);
        EXPECT_EQ(desktop->CursorPos(), onScreen);
        desktop->SendButton(c.button, true);
        const auto press = client->NextEvent(target->Id(), ButtonPress);
        ASSERT_TRUE(press);
        EXPECT_EQ(press->xbutton.button, c.number);
        EXPECT_EQ((Point{press->xbutton.x, press->xbutton.y}), c.at);
        EXPECT_EQ((Point{press->xbutton.x_root, press->xbutton.y_root}), onScreen);
        EXPECT_TRUE(desktop->IsButtonDown(c.button));
        desktop->SendButton(c.button, false);
        const auto release = client->NextEvent(target->Id(), ButtonRelease);
        ASSERT_TRUE(release);
        EXPECT_EQ(release->xbutton.button, c.number);
        EXPECT_FALSE(desktop->IsButtonDown(c.button));
    }
}

// A hand that takes the pointer while our button is down cannot drag the click: the button
// comes up where it went down.
TEST_F(InputLive, AHandMovingThePointerMidClickCannotSplitIt) {
    // Both points lie within the window. With its corner at (300, 200), the press is at (320, 230)
    // and the hand goes to (450, 320).
    const Point ours{rect.left + 20, rect.top + 30};
    const Point hand{rect.left + 150, rect.top + 120};
    desktop->MoveCursor(ours);
    desktop->SendButton(MouseButton::Left, true);
    ASSERT_TRUE(client->NextEvent(target->Id(), ButtonPress));
    client->MovePointer(hand);
    // Unless the pointer really moved away, the release below would prove nothing.
    ASSERT_EQ(desktop->CursorPos(), hand);
    desktop->SendButton(MouseButton::Left, false);
    const auto release = client->NextEvent(target->Id(), ButtonRelease);
    ASSERT_TRUE(release);
    // The release carries the place of the press, so SendButton has to bring the pointer back
    // before it lets the button up.
    EXPECT_EQ((Point{release->xbutton.x_root, release->xbutton.y_root}), ours);
    EXPECT_FALSE(desktop->IsButtonDown(MouseButton::Left));
}

TEST_F(InputLive, IsButtonDownTellsTheButtonsApart) {
    desktop->MoveCursor({rect.left + 5, rect.top + 5});
    desktop->SendButton(MouseButton::Right, true);
    ASSERT_TRUE(client->NextEvent(target->Id(), ButtonPress));
    EXPECT_TRUE(desktop->IsButtonDown(MouseButton::Right));
    EXPECT_FALSE(desktop->IsButtonDown(MouseButton::Left));
    EXPECT_FALSE(desktop->IsButtonDown(MouseButton::Middle));
    desktop->SendButton(MouseButton::Right, false);
    ASSERT_TRUE(client->NextEvent(target->Id(), ButtonRelease));
}

TEST_F(InputLive, SwappedButtonsAreSeenAndPhysicalButtonsStayPhysical) {
    EXPECT_FALSE(desktop->ButtonsSwapped());
    // Physical button 1 now reports as 3 and physical button 3 as 1; the middle one stays.
    MapFirstButtonsTo(3, 2, 1);
    EXPECT_TRUE(desktop->ButtonsSwapped());

    desktop->MoveCursor({rect.left + 50, rect.top + 60});
    desktop->SendButton(MouseButton::Left, true);
    const auto press = client->NextEvent(target->Id(), ButtonPress);
    ASSERT_TRUE(press);
    EXPECT_EQ(press->xbutton.button, 3u);  // applications see the logical button
    // The event said 3, yet the desktop still answers for the button that was pressed, the
    // physical left one.
    EXPECT_TRUE(desktop->IsButtonDown(MouseButton::Left));
    EXPECT_FALSE(desktop->IsButtonDown(MouseButton::Right));
    desktop->SendButton(MouseButton::Left, false);
    // The release must have arrived before the map changes again, as the server refuses to remap a
    // button that is held.
    ASSERT_TRUE(client->NextEvent(target->Id(), ButtonRelease));

    MapFirstButtonsTo(1, 2, 3);
    // The answer follows the change back, so it cannot be a value kept from when the desktop was
    // opened.
    EXPECT_FALSE(desktop->ButtonsSwapped());
}

TEST_F(InputLive, ControlAndZeroArriveAsKeys) {
    desktop->Activate(target->Id());
    // Key events go to the window with the focus, and a window manager may grant that some time
    // after Activate returns. Keys sent sooner could go elsewhere.
    ASSERT_TRUE(WaitUntil([&] {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(client->display(), &focus, &revert);
        return focus == target->Id();
    }));
    // Whatever came during activation is dropped, so the first key press read below is ours.
    client->DropEvents(target->Id());

    desktop->SendKey(Key::Control, true);
    desktop->SendKey(Key::Digit0, true);
    desktop->SendKey(Key::Digit0, false);
    desktop->SendKey(Key::Control, false);

    // Events are taken by type, both presses and then both releases, though the zero's release was
    // sent before Control's.
    auto ctrl = client->NextEvent(target->Id(), KeyPress);
    ASSERT_TRUE(ctrl);
    EXPECT_EQ(XLookupKeysym(&ctrl->xkey, 0), static_cast<KeySym>(XK_Control_L));
    auto zero = client->NextEvent(target->Id(), KeyPress);
    ASSERT_TRUE(zero);
    EXPECT_EQ(XLookupKeysym(&zero->xkey, 0), static_cast<KeySym>(XK_0));
    // An X event's state holds the modifiers as they were just before it, so this shows that
    // Control was already down when the zero came.
    EXPECT_TRUE(zero->xkey.state & ControlMask);
    auto zeroUp = client->NextEvent(target->Id(), KeyRelease);
    ASSERT_TRUE(zeroUp);
    EXPECT_EQ(XLookupKeysym(&zeroUp->xkey, 0), static_cast<KeySym>(XK_0));
    auto ctrlUp = client->NextEvent(target->Id(), KeyRelease);
    ASSERT_TRUE(ctrlUp);
    EXPECT_EQ(XLookupKeysym(&ctrlUp->xkey, 0), static_cast<KeySym>(XK_Control_L));
    EXPECT_FALSE(client->NextEvent(target->Id(), KeyPress, 200));
}

// The desktop tells of the user's keys, buttons and wheel (another client's input here, as
// no device exists on a virtual screen), and never of its own.
TEST_F(InputLive, TheUsersKeysButtonsAndWheelAreToldAndOursAreNot) {
    // An ASSERT in here leaves only the lambda, hence the ASSERT_NO_FATAL_FAILURE around each
    // call.
    const auto ourClickAndZoomReset = [&] {
        desktop->MoveCursor({rect.left + 5, rect.top + 5});
        desktop->SendButton(MouseButton::Left, true);
        desktop->SendButton(MouseButton::Left, false);
        ASSERT_TRUE(client->NextEvent(target->Id(), ButtonRelease));
        for (const bool down : {true, false}) {
            desktop->SendKey(Key::Control, down);
            desktop->SendKey(Key::Digit0, down);
        }
        // The server takes our queued input before the desktop's next question, and sends
        // its raw events before the answer: after it, every event of ours has come back and
        // is there to be told apart.
        desktop->CursorPos();
    };
    ASSERT_NO_FATAL_FAILURE(ourClickAndZoomReset());
    EXPECT_EQ(desktop->LastUserInput(), std::nullopt);

    struct Case {
        const char* what;
        std::function<void()> press;
        // Whether the input should be told as a key. The wheel counts as a button: X reports a
        // scroll down as button 5.
        bool key;
    } cases[] = {
        {"a key", [&] { client->PressKey(XK_Shift_L); }, true},
        {"a button", [&] { client->PressButton(1); }, false},
        {"the wheel", [&] { client->PressButton(5); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = desktop->LastUserInput();
        const uint32_t pressed = desktop->TickCount();
        c.press();
        // The button and the wheel both have key false, so between those two cases it is the tick
        // that shows new input.
        ASSERT_TRUE(WaitUntil([&] { return desktop->LastUserInput() != before; }));
        // A release counted after told is read would look like our own input in the last check.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the release too
        const auto told = desktop->LastUserInput();
        EXPECT_EQ(told->key, c.key);
        // The subtraction is unsigned, so a tick from before the press wraps to a huge value and
        // fails as well.
        EXPECT_LT(told->tick - pressed, 1000u);
        ASSERT_NO_FATAL_FAILURE(ourClickAndZoomReset());
        EXPECT_EQ(desktop->LastUserInput(), told) << "our own input was told as the user's";
    }
}

}  // namespace
}  // namespace ventrolo::live
