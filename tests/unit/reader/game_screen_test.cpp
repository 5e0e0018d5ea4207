#include "reader/game_screen.h"

#include <string>

#include "capture/window_capture.h"
#include "game/card_text.h"
#include "pictures.h"
#include "pngio/png_io.h"
#include "settings/settings.h"
#include "sim_desktop_fixture.h"

namespace ventrolo::reader {
namespace {

using snapshot::StateString;
using platform::sim::InputKind;

// The practice table's screenshots; page coordinates are window coordinates here.
platform::Bitmap Shot(const std::string& scene) {
    platform::Bitmap page;
    std::string error;
    EXPECT_TRUE(pngio::ReadPng(std::string(VENTROLO_FIXTURES) + "/table/" + scene + ".png", page,
                               error))
        << error;
    return page;
}

StateString State(std::initializer_list<int> seen) {
    StateString s(snapshot::kSlotCount, snapshot::kNotSeen);
    for (int slot : seen) {
        s[slot] = snapshot::kSeen;
    }
    return s;
}

std::string Cards() {
    std::string out;
    for (const auto& c : game::Snapshot().CardList) {
        if (!out.empty()) {
            out += ' ';
        }
        game::AppendCard(out, c);
    }
    return out;
}

class GameScreenTest : public SimDesktopTest {
protected:
    void SetUp() override {
        ResetScreen();
        ResetDiscovery();
        ResetLayout();
        capture::ResetCapture();
        game::ResetSnapshot();
        settings::ResetLive();
        platform::sim::SimWindow w;
        w.className = "Chromium";
        w.title = "Deuces Wild - Tilko Games";
        w.rect = {100, 50, 948, 650};
        w.pageArea = platform::PageBounds{w.rect, true};  // an app window: nothing but the page
        window = sim->AddWindow(std::move(w));
        sim->SetForeground(window);
    }

    void Show(const std::string& scene) { sim->Window(window).content = Shot(scene); }

    // Looks as the monitor does, tick after tick, until the card area is found (one sweep
    // at most). A prepared browser counts as located meanwhile.
    bool Find() {
        for (int look = 0; look < 6; ++look) {
            if (screen.Locate() && Screen().ScreenPhase == kPhaseCards) {
                return true;
            }
        }
        return false;
    }

    platform::WindowId window = platform::kNoWindow;
    GameScreen screen;
};

TEST_F(GameScreenTest, UnlocatedWindowIsSweptRegionByRegion) {
    const Rect expected[] = {{0, 0, 500, 350},  {500, 0, 1000, 350}, {0, 350, 500, 700},
                             {500, 350, 1000, 700}, {470, 0, 530, 700}, {0, 320, 1000, 380}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(GameScreen::SearchRegion(i + 1, 1000, 700), expected[i]) << i + 1;
    }
    for (int call = 0; call < 8; ++call) {
        EXPECT_FALSE(screen.Locate());
        EXPECT_EQ(Screen().regionCounter, call % 6 + 1);
    }
    EXPECT_EQ(screen.GetState(), State({}));
}

TEST_F(GameScreenTest, BettingScreen) {
    Show("betting");
    ASSERT_TRUE(Find());
    EXPECT_EQ(screen.GetOrigin(), (Point{270, 515}));
    EXPECT_EQ(Screen().ScreenPhase, kPhaseCards);
    EXPECT_EQ(Layout().ClickPointRight, (Point{594, 552}));
    EXPECT_EQ(screen.GetState(), State({snapshot::kSlotDeal, snapshot::kSlotBetMax, snapshot::kSlotBetStep}));
    EXPECT_EQ(Cards(), "?? ?? ?? ?? ??");  // face down, yet five cards with their points
    EXPECT_EQ(game::Snapshot().CardList[0].x, 169);
    EXPECT_EQ(game::Snapshot().BetDisplayValue, 1);
    EXPECT_EQ(screen.ReadTokenCounter(), 1000);
    // Once located, the game is followed in the box around the marker.
    EXPECT_TRUE(screen.Locate());
    EXPECT_EQ(Screen().regionCounter, 7);
}

TEST_F(GameScreenTest, CardsBetAndTokensOfEachPhase) {
    struct Case {
        const char* scene;
        StateString state;
        const char* cards;
        int32_t bet;
        int32_t tokens;
    } cases[] = {
        {"dealt", State({snapshot::kSlotDraw}), "TH JC 2D 9S AH", 1, 999},
        {"held", State({snapshot::kSlotDraw}), "TH JC* 2D 9S* AH", 1, 999},
        {"four-deuces-held", State({snapshot::kSlotDraw}), "2C* 2S* 2H* 2D* KH*", 5, 995},
        {"dealt-markerb", State({snapshot::kSlotDraw}), "3S 8H QC KD 2S", 1, 999},
        {"result", State({snapshot::kSlotDeal, snapshot::kSlotBetMax, snapshot::kSlotBetStep}),
         "2H JC TD 9S QH", 1, 1001},
        {"betting-bet3", State({snapshot::kSlotDeal, snapshot::kSlotBetMax, snapshot::kSlotBetStep}),
         "?? ?? ?? ?? ??", 3, 12345},
        {"tokens-1234", State({snapshot::kSlotDeal, snapshot::kSlotBetMax, snapshot::kSlotBetStep}),
         "?? ?? ?? ?? ??", 1, 1234},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        ResetScreen();
        Show(c.scene);
        ASSERT_TRUE(Find());
        EXPECT_EQ(screen.GetState(), c.state);
        EXPECT_EQ(Cards(), c.cards);
        EXPECT_EQ(game::Snapshot().BetDisplayValue, c.bet);
        EXPECT_EQ(screen.ReadTokenCounter(), c.tokens);
    }
}

TEST_F(GameScreenTest, HeldCardIsReadElevenPixelsLower) {
    Show("held");
    ASSERT_TRUE(Find());
    screen.GetState();
    const auto& held = game::Snapshot().CardList[1];
    EXPECT_TRUE(held.held);
    EXPECT_EQ(held.x, 273);
    EXPECT_EQ(held.y, 282 + 11 + 5);
    EXPECT_EQ(game::Snapshot().CardList[0].y, 287);
}

TEST_F(GameScreenTest, PicturesOfTheCardAreaAndOfSeenElements) {
    Show("betting");
    ASSERT_TRUE(Find());
    screen.GetState();
    EXPECT_EQ(Screen().CardAreaRect, (Rect{159, 278, 683, 585}));
    EXPECT_EQ(Screen().CardAreaPicture.Width(), 525);
    EXPECT_EQ(Screen().CardAreaPicture.Height(), 308);
    EXPECT_EQ(Screen().ElementPicture[snapshot::kSlotBetMax].Width(), 67);
    EXPECT_TRUE(Screen().ElementPicture[snapshot::kSlotDraw].Empty());
}

TEST_F(GameScreenTest, ACoveredCardAreaStillGivesFiveUnreadCards) {
    Show("dealt");
    ASSERT_TRUE(Find());
    auto& content = sim->Window(window).content;
    for (int32_t y = 270; y < 370; ++y) {
        for (int32_t x = 150; x < 700; ++x) {
            content.Set(x, y, platform::MakePixel(90, 90, 90));
        }
    }
    screen.GetState();
    EXPECT_EQ(Cards(), "?? ?? ?? ?? ??");
}

TEST_F(GameScreenTest, OverlaysOfAPreparedBrowser) {
    struct Case {
        const char* scene;
        int slot;
        Rect button;  // the table's own button
    } cases[] = {
        {"overlay-continue", snapshot::kSlotContinue, {323, 448, 522, 491}},
        {"overlay-continue-game", snapshot::kSlotReturnToGame, {320, 218, 519, 261}},
        {"overlay-back-to-game", snapshot::kSlotReturnToGame, {320, 218, 519, 261}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        Show("betting");  // the home icon prepares the browser
        ASSERT_TRUE(Find());
        Show(c.scene);
        ASSERT_TRUE(screen.Locate());
        EXPECT_EQ(Screen().ScreenPhase, kPhaseOverlay);
        EXPECT_EQ(screen.GetState(), State({c.slot}));
        const Rect r = Layout().ElementRect[c.slot];
        EXPECT_GE(r.left, c.button.left);
        EXPECT_GE(r.top, c.button.top);
        EXPECT_LE(r.right, c.button.right);
        EXPECT_LE(r.bottom, c.button.bottom);
        EXPECT_FALSE(Screen().ElementPicture[c.slot].Empty());
    }
}

TEST_F(GameScreenTest, SplashIsLocatedButShowsNothing) {
    Show("betting");
    ASSERT_TRUE(Find());
    Show("splash");
    ASSERT_TRUE(screen.Locate());
    EXPECT_EQ(Screen().ScreenPhase, kPhaseHome);
    EXPECT_EQ(screen.GetState(), State({}));
    EXPECT_TRUE(screen.IsLocated());
    // The home icon's centre, give or take the rows its fuzzy search lets slip.
    EXPECT_EQ(screen.GetOrigin().x, 817);
    EXPECT_LE(std::abs(screen.GetOrigin().y - 100), 2);
}

TEST_F(GameScreenTest, AResizedWindowIsSoughtAfresh) {
    Show("betting");
    ASSERT_TRUE(Find());
    ASSERT_TRUE(screen.Locate());
    sim->Window(window).rect.right += 1;
    screen.Locate();
    EXPECT_LT(Screen().regionCounter, 7);
}

TEST_F(GameScreenTest, NothingIsReadWhileTheUserHoldsTheButton) {
    Show("dealt");
    ASSERT_TRUE(Find());
    const StateString dealt = screen.GetState();
    Show("betting");
    sim->HoldButton(platform::MouseButton::Left, true);
    EXPECT_TRUE(screen.Locate());
    EXPECT_EQ(screen.GetState(), dealt);
    EXPECT_EQ(screen.GetState(), dealt);
    EXPECT_EQ(Cards(), "TH JC 2D 9S AH");
}

// An ordinary browser window larger than the page, tabs and bars above it: the page lies
// where the home icon shows, and the window is sized to the game's page from there.
TEST_F(GameScreenTest, APageWiderThanTheGameIsFoundByItsHomeIcon) {
    constexpr Point kPageCorner{4, 87};  // an invisible border, then the bars
    platform::sim::SimWindow w;
    w.className = "Chromium";
    w.title = "Deuces Wild - Tilko Games - Chromium";
    w.rect = {40, 30, 1140, 880};
    w.pageArea = platform::PageBounds{{44, 30, 1136, 876}, false};
    w.content = Filled(1100, 850, platform::MakePixel(30, 32, 40));
    Paint(w.content, Shot("betting"), kPageCorner.x, kPageCorner.y);
    sim->RemoveWindow(window);
    window = sim->AddWindow(std::move(w));
    sim->SetForeground(window);
    Discovery().zoomResetPending = false;

    ASSERT_TRUE(Find());
    EXPECT_EQ(screen.GetOrigin(), (Point{kPageCorner.x + 270, kPageCorner.y + 515}));
    EXPECT_TRUE(Discovery().homeIconSeen);
    EXPECT_EQ(Discovery().homeIconAt, (Point{kPageCorner.x + 817, kPageCorner.y + 100}));
    screen.Locate();  // prepares with what the last look found
    EXPECT_EQ(Discovery().preparedWindow, window);
    ASSERT_FALSE(sim->Resizes().empty());
    // The page of 1092 x 759 becomes 843 x 600 first.
    EXPECT_EQ(sim->Resizes()[0].width, 1100 - 1092 + 848 - 5);
    EXPECT_EQ(sim->Resizes()[0].height, 850 - 759 + 600);
}

// What the screen shows under another window is not the game: a window above the browser
// that reaches into the game's page, ours included, covers it; one beside the page or
// below the browser does not.
TEST_F(GameScreenTest, AWindowAboveTheGamesPageCoversIt) {
    Show("betting");
    ASSERT_TRUE(Find());
    screen.GetState();
    EXPECT_FALSE(screen.IsCovered());

    const platform::WindowId beside = AddWindow({100 + 848, 50, 1200, 400}, "Qt", "ventrolo");
    EXPECT_FALSE(screen.IsCovered());
    const platform::WindowId overCards = AddWindow({500, 300, 700, 500}, "Qt", "ventrolo");
    EXPECT_TRUE(screen.IsCovered());
    sim->Window(overCards).minimised = true;
    EXPECT_FALSE(screen.IsCovered());
    sim->Window(overCards).minimised = false;
    sim->RaiseToTop(window);
    EXPECT_FALSE(screen.IsCovered()) << "a window below the game covers nothing";
    sim->RaiseToTop(beside);
    EXPECT_FALSE(screen.IsCovered());
}

class ClickElementsTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        Show("betting");
        ASSERT_TRUE(Find());
        screen.GetState();
        game::Snapshot().AutoPlayRunning = true;
        sim->ClearEvents();
    }

    std::vector<Point> Clicks() const {
        std::vector<Point> at;
        for (const auto& e : sim->Events()) {
            if (e.kind == InputKind::ButtonDown) {
                at.push_back({e.cursor.x - 100, e.cursor.y - 50});
            }
        }
        return at;
    }
};

TEST_F(ClickElementsTest, ClicksEachEntryWithAPauseBetween) {
    settings::Live().PlaySpeed = 2;
    game::Snapshot().EngineClickPoint.store(Layout().ClickPointRight);
    std::vector<uint32_t> downTicks;
    sim->onInput = [&](const platform::sim::InputEvent& e) {
        if (e.kind == InputKind::ButtonDown) {
            downTicks.push_back(e.tick);
        }
    };
    EXPECT_TRUE(screen.ClickElements({snapshot::kSlotBetStep, snapshot::ClickPointSlot, snapshot::kSlotBetMax}));
    const auto at = Clicks();
    ASSERT_EQ(at.size(), 3u);
    const Rect left = Layout().ElementRect[snapshot::kSlotBetStep];
    EXPECT_TRUE(at[0].x >= left.left && at[0].x < left.right && at[0].y >= left.top &&
                at[0].y < left.bottom);
    EXPECT_LE(std::abs(at[1].x - 594), 3);
    EXPECT_LE(std::abs(at[1].y - 552), 3);
    // Each pause is 602 ms on top of the click's own press and restore time.
    EXPECT_GE(downTicks[1] - downTicks[0], 602u + 28u);
    EXPECT_LE(downTicks[1] - downTicks[0], 602u + 35u);
}

TEST_F(ClickElementsTest, NoNewGameIsStartedWithoutPlayAgainUnlessHinting) {
    settings::Live().AlwaysPlayAgain = false;
    game::Snapshot().EngineClickPoint.store(Layout().ClickPointMiddle);
    screen.ClickElements({snapshot::kSlotBetMax});
    screen.ClickElements({snapshot::ClickPointSlot});
    EXPECT_TRUE(Clicks().empty());
    game::Snapshot().PlayHintMode = true;
    screen.ClickElements({snapshot::kSlotBetMax});
    EXPECT_EQ(Clicks().size(), 1u);
}

TEST_F(ClickElementsTest, NothingIsClickedOutsideTheWindowOrWithoutPlay) {
    game::Snapshot().EngineClickPoint.store({-1, -1});
    screen.ClickElements({snapshot::ClickPointSlot});
    game::Snapshot().EngineClickPoint.store({846, 300});  // its square reaches past the edge
    screen.ClickElements({snapshot::ClickPointSlot});
    EXPECT_TRUE(Clicks().empty());

    game::Snapshot().AutoPlayRunning = false;
    screen.ClickElements({snapshot::kSlotDeal});
    game::Snapshot().AutoPlayRunning = true;
    sim->SetForeground(platform::kNoWindow);
    screen.ClickElements({snapshot::kSlotDeal});
    EXPECT_TRUE(Clicks().empty());
}

TEST_F(ClickElementsTest, ACoveredGameGetsNoClick) {
    const platform::WindowId cover = AddWindow({300, 500, 500, 700}, "Qt", "pop-up");
    screen.ClickElements({snapshot::kSlotDeal, snapshot::kSlotBetStep});
    EXPECT_TRUE(Clicks().empty());
    sim->RemoveWindow(cover);
    screen.ClickElements({snapshot::kSlotDeal});
    EXPECT_EQ(Clicks().size(), 1u);
}

}  // namespace
}  // namespace ventrolo::reader
