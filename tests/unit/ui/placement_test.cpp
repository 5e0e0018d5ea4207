/*
 * Checks the arithmetic of window placement on plain rectangles, with no window or display needed:
 * where a frame goes beside the game, and whether a remembered corner still counts as on a screen.
 */
#include "ui/placement.h"

#include <gtest/gtest.h>

namespace ventrolo::ui {
namespace {

// A 227 x 347 window with the frame allowed for it.
const QSize kFrame(243, 395);
// A 1920 x 1080 screen with a panel at the bottom.
const QRect kAvailable(0, 0, 1920, 1040);

TEST(PlaceBeside, KeepsTheFrameOffTheGameWindow) {
    // A game from x 900 to 1900 leaves 20 pixels on its right, too few for a frame 243 wide, so
    // the frame goes to 900 - 243 = 657. Above a game at y 500 it goes to 500 - 395 = 105.
    struct Case {
        const char* what;
        QRect game;
        QRect available;
        QPoint expected;
    } cases[] = {
        {"room on the right", {0, 0, 1000, 800}, kAvailable, {1000, 0}},
        {"room on the left only", {900, 100, 1000, 800}, kAvailable, {657, 100}},
        {"room below only", {0, 0, 1920, 600}, kAvailable, {0, 600}},
        {"room above only", {0, 500, 1920, 540}, kAvailable, {0, 105}},
        {"off the screen's left", {-300, 50, 1000, 800}, kAvailable, {700, 50}},
        {"off the screen's top", {1100, -100, 820, 700}, kAvailable, {857, 0}},
        {"taller than the screen", {0, -30, 1000, 1200}, kAvailable, {1000, 0}},
        {"on a second screen", {1920, 0, 800, 1024}, {1920, 0, 1280, 1024}, {2720, 0}},
        // No side has room: the corner that covers least of the game at its top-left.
        {"too wide and too tall", {100, 0, 1700, 800}, kAvailable, {1677, 0}},
        {"maximised", kAvailable, kAvailable, {1677, 0}},
        {"maximised on a small screen", {0, 0, 1024, 768}, {0, 0, 1024, 768}, {781, 373}},
    };
    for (const auto& c : cases) {
        const QPoint at = PlaceBeside(c.game, kFrame, c.available);
        EXPECT_EQ(at, c.expected) << c.what;
        // Whichever side is chosen, the whole frame must stay inside the available area.
        EXPECT_TRUE(c.available.contains(QRect(at, kFrame))) << c.what;
    }
}

TEST(IsOnAScreen, AsksForTheMiddleOfTheTopEdge) {
    const QRect screens[] = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    // The middle lies 121 right of the corner: -100 gives 21, on the first screen, and -130 gives
    // -9, off it. A y of 1050 is on the first screen, 1080 high, but below the second, 1024 high.
    struct Case {
        QPoint topLeft;
        bool expected;
    } cases[] = {
        {{100, 100}, true},   {{-100, 10}, true},   {{-130, 10}, false},
        {{1900, 10}, true},   {{1700, 1050}, true}, {{2000, 1050}, false},
        {{100, 1080}, false}, {{3100, 0}, false},   {{100, -1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsOnAScreen(c.topLeft, kFrame, screens), c.expected)
            << c.topLeft.x() << "," << c.topLeft.y();
    }
    EXPECT_FALSE(IsOnAScreen({100, 100}, kFrame, {}));
}

}  // namespace
}  // namespace ventrolo::ui
