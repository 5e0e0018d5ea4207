#include "ui/position_keeper.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <fstream>

#include "settings/window_position.h"
#include "temp_folder.h"

namespace ventrolo::ui {
namespace {

namespace fs = std::filesystem;

// Long enough that the short waits below never reach it on a busy machine.
constexpr int kQuietMs = 300;

class PositionKeeperTest : public testing::Test {
  protected:
    PositionKeeperTest() {
        window.resize(200, 100);
        window.move(10, 10);  // placed before it is shown, as at start-up
        new PositionKeeper(window, config, kQuietMs, [this] { ++failures; });
    }
    std::optional<Point> Saved() const { return settings::LoadWindowPosition(config); }
    // What a move leaves to remember: the client area's corner, inside the frame.
    Point ClientCorner() const { return {window.geometry().x(), window.geometry().y()}; }
    bool SavedBecomes(Point expected) const {
        QElapsedTimer clock;
        clock.start();
        while (Saved() != expected && clock.elapsed() < 5000) {
            QTest::qWait(10);
        }
        return Saved() == expected;
    }
    void ShowAndSettle() {
        window.show();
        QTest::qWait(kQuietMs + 150);
    }

    TempFolder folder;
    const settings::CConfig config{folder.Path() / "ventrolo"};
    QWidget window;
    int failures = 0;
};

TEST_F(PositionKeeperTest, SavesAMoveOnceTheWindowStandsStill) {
    ShowAndSettle();
    EXPECT_EQ(Saved(), std::nullopt);  // where it was shown is nobody's choice

    window.move(200, 150);
    QTest::qWait(30);
    window.move(260, 170);
    QTest::qWait(30);
    EXPECT_EQ(Saved(), std::nullopt);  // still being dragged
    EXPECT_TRUE(SavedBecomes(ClientCorner()));
}

TEST_F(PositionKeeperTest, HidingRightAfterAMoveSavesItButShowingAgainSavesNothing) {
    ShowAndSettle();
    window.move(300, 200);
    const Point moved = ClientCorner();
    window.hide();  // closed at once
    EXPECT_EQ(Saved(), moved);

    window.move(40, 50);  // where the window manager puts it back
    ShowAndSettle();
    EXPECT_EQ(Saved(), moved);
}

TEST_F(PositionKeeperTest, SavesThatFailSayItOnce) {
    ShowAndSettle();
    window.move(200, 150);
    EXPECT_TRUE(SavedBecomes(ClientCorner()));
    EXPECT_EQ(failures, 0);

    // The settings file's folder is replaced by a file: no save can succeed.
    fs::remove_all(folder.Path());
    std::ofstream(folder.Path()) << "not a folder";
    for (const int x : {260, 320}) {
        window.move(x, 170);
        EXPECT_TRUE(QTest::qWaitFor([&] { return failures > 0; }, 5000)) << x;
        QTest::qWait(kQuietMs + 150);
    }
    EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace ventrolo::ui
