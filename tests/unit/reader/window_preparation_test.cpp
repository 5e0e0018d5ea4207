#include "reader/window_preparation.h"

#include "reader/game_page.h"
#include "sim_desktop_fixture.h"

namespace ventrolo::reader {
namespace {

using WindowPreparationTest = SimDesktopTest;

// A window that changes size under the reader may have moved to a screen of another scale:
// the scale it had sizes it no more until the reader has found the scale again. Our own
// sizing counts as such a change too.
TEST_F(WindowPreparationTest, AResizedWindowIsNotSizedByTheScaleItHadBefore) {
    constexpr int32_t kBar = 80;
    const platform::WindowId browser = AddWindow({0, 0, 1000, 700});
    sim->Window(browser).pageArea = platform::PageBounds{{0, 0, 900, kBar + 600}, false};
    sim->SetForeground(browser);
    WindowPreparation preparation{*sim};

    EXPECT_TRUE(preparation.PrepareForLook(browser));  // a new window
    preparation.SawGame();
    sim->AdvanceClock(kZoomResetDelayMs);
    EXPECT_FALSE(preparation.PrepareForLook(browser));  // the zoom reset
    const Point home{kHomeIconOnPage.x, kBar + kHomeIconOnPage.y};
    preparation.SawHomeIcon(home, home);
    preparation.SetScale(capture::PageScale{});
    EXPECT_FALSE(preparation.PrepareForLook(browser));
    ASSERT_EQ(sim->Resizes().size(), 1u);
    EXPECT_TRUE(preparation.JustChanged());

    EXPECT_TRUE(preparation.PrepareForLook(browser));  // at the size asked for
    EXPECT_TRUE(preparation.ScaleInDoubt());
    sim->Resize(browser, 1100, 700);  // the user's
    EXPECT_TRUE(preparation.PrepareForLook(browser));
    EXPECT_FALSE(preparation.PrepareForLook(browser));
    EXPECT_EQ(sim->Resizes().size(), 2u);
    EXPECT_EQ(preparation.PreparedWindow(), browser);

    preparation.SetScale(capture::PageScale{});  // found again
    EXPECT_FALSE(preparation.PrepareForLook(browser));
    ASSERT_EQ(sim->Resizes().size(), 3u);
    EXPECT_EQ(sim->Resizes().back().width, 1100 - 1000 + kPageWidth);
    EXPECT_EQ(preparation.RectAtLook(), (Rect{0, 0, 1100, 700}));
}

}  // namespace
}  // namespace ventrolo::reader
