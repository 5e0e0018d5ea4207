// Qt's window-geometry option, which ./run passes as -geometry (its spelling on X11; on the
// offscreen platform only -qwindowgeometry is read), beats the place the window chose for
// itself, remembered or beside the game. Qt applies it to the first window shown in the
// process, so this binary has its own application and one test.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "reader/game_window.h"
#include "settings/settings.h"
#include "settings/window_position.h"
#include "sim_desktop_fixture.h"
#include "snapshot/reading.h"
#include "temp_folder.h"
#include "ui/main_window.h"

namespace ventrolo::ui {
namespace {

class QtWithGeometryOption : public testing::Environment {
  public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 3;
    char name_[16] = "ventrolo";
    char option_[32] = "-qwindowgeometry";
    char value_[16] = "+300+40";
    char* argv_[4] = {name_, option_, value_, nullptr};
    std::unique_ptr<QApplication> app_;
};

const testing::Environment* const kQtEnvironment =
    testing::AddGlobalTestEnvironment(new QtWithGeometryOption);

class GeometryOptionTest : public SimDesktopTest {
  protected:
    TempFolder folder;
};

TEST_F(GeometryOptionTest, BeatsTheRememberedPlace) {
    AddWindow({0, 0, 500, 600});
    ASSERT_TRUE(
        settings::SaveWindowPosition(settings::CConfig(folder.Path() / "ventrolo"), Point{30, 20}));
    CBaseTemplateDlg window(*sim, folder.Path() / "ventrolo");
    EXPECT_EQ(window.geometry().topLeft(), QPoint(30, 20));  // until it is shown
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.pos(), QPoint(300, 40));  // the option places the frame
}

}  // namespace
}  // namespace ventrolo::ui
