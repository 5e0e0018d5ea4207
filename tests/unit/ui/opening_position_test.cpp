/*
 * Checks where the program's window first goes: a remembered place wins while it is on a screen,
 * then the spot beside a window that could show the game, and otherwise no value is given and Qt
 * decides. Each test fills the simulated desktop and asks Opening().
 */
#include "ui/opening_position.h"

#include <QGuiApplication>
#include <QScreen>

#include "sim_desktop_fixture.h"

namespace ventrolo::ui {
namespace {

// Qt's offscreen screen stands for the sim desktop's screen.
class OpeningPositionTest : public SimDesktopTest {
  protected:
    std::optional<QPoint> Opening(std::optional<Point> remembered = std::nullopt) {
        return OpeningPosition(*sim, remembered, kSize, ownWindow);
    }
    static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The client area's corner when the frame goes at the screen's top, right of x.
    static QPoint RightOf(int x) {
        return QPoint(x + kFrameAllowance.left(), Screen().top() + kFrameAllowance.top());
    }

    const QSize kSize{227, 347};
    platform::WindowId ownWindow = platform::kNoWindow;
};

TEST_F(OpeningPositionTest, LeavesItToQtWithoutAWindowThatCouldShowTheGame) {
    EXPECT_EQ(Opening(), std::nullopt);
    AddWindow({0, 0, 450, 600});  // too narrow to hold the game
    // Wide enough to hold the game, but minimised, so it is passed over as well.
    sim->Window(AddWindow({0, 0, 600, 600})).minimised = true;
    AddWindow({0, 0, 600, 600}, "Chromium", "");
    EXPECT_EQ(Opening(), std::nullopt);
}

TEST_F(OpeningPositionTest, GoesBesideTheTopmostWindowThatIsNotOurs) {
    // The rectangle's right and bottom lie just outside it, while QRect::bottom() is the last row
    // inside, hence the + 1.
    AddWindow({Screen().left(), Screen().top(), Screen().left() + 500, Screen().bottom() + 1});
    ownWindow = AddWindow({0, 0, 800, 800}, "ventrolo", "Vantry Kellup 2.3 - Tilko version");
    // Added after the game's window and owned by ownWindow, so it must be skipped just as
    // ownWindow is.
    platform::sim::SimWindow dialog;
    dialog.className = "ventrolo";
    dialog.title = "Program options";
    dialog.rect = {0, 0, 700, 500};
    dialog.owner = ownWindow;
    sim->AddWindow(dialog);
    EXPECT_EQ(Opening(), RightOf(Screen().left() + 500));
}

TEST_F(OpeningPositionTest, PrefersTheRememberedPlaceWhileItIsOnAScreen) {
    EXPECT_EQ(Opening(Point{60, 70}), QPoint(60, 70));
    EXPECT_EQ(Opening(Point{-5000, 70}), std::nullopt);  // a screen since removed
    // With a game window there, a place off the screens falls through to the spot beside it
    // instead of to Qt.
    AddWindow({Screen().left(), Screen().top(), Screen().left() + 500, Screen().bottom() + 1});
    EXPECT_EQ(Opening(Point{60, 70}), QPoint(60, 70));
    EXPECT_EQ(Opening(Point{-5000, 70}), RightOf(Screen().left() + 500));
}

}  // namespace
}  // namespace ventrolo::ui
