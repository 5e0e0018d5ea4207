#include "reader/game_screen.h"

#include <string>

#include "capture/page_scale.h"
#include "capture/window_capture.h"
#include "game/card_text.h"
#include "pictures.h"
#include "settings/settings.h"
#include "sim_desktop_fixture.h"
#include "table_shots.h"

namespace ventrolo::reader {
namespace {

using platform::sim::InputKind;
using snapshot::StateString;

StateString State(std::initializer_list<int> seen) {
    StateString s(snapshot::kSlotCount, snapshot::kNotSeen);
    for (int slot : seen) {
        s[slot] = snapshot::kSeen;
    }
    return s;
}

std::string Cards(const snapshot::Reading& reading) {
    std::string out;
    for (const auto& c : reading.cards) {
        if (!out.empty()) {
            out += ' ';
        }
        game::AppendCard(out, c);
    }
    return out;
}

class GameScreenTest : public SimDesktopTest {
  protected:
    // A high-DPI laptop's screen: room for the game's page at 200 %.
    GameScreenTest() : SimDesktopTest(2560, 1600) {}

    void SetUp() override {
        platform::sim::SimWindow w;
        w.className = "Chromium";
        w.title = "Deuces Wild - Tilko Games";
        w.rect = {100, 50, 948, 650};
        w.pageArea = platform::PageBounds{w.rect, true};  // an app window: nothing but the page
        window = sim->AddWindow(std::move(w));
        sim->SetForeground(window);
    }

    void Show(const std::string& scene) { sim->Window(window).content = TableShot(scene); }

    // `page` fills an app window of its own size at `corner` of the screen, at 100 % as at
    // any scale above.
    void ShowPage(platform::Bitmap page, Point corner = {100, 50}) {
        platform::sim::SimWindow& w = sim->Window(window);
        w.content = std::move(page);
        w.rect = {corner.x, corner.y, corner.x + w.content.Width(), corner.y + w.content.Height()};
        w.pageArea = platform::PageBounds{w.rect, true};
    }
    void ShowScaled(const std::string& scene) { ShowPage(TableShot(scene)); }

    // An ordinary Chromium window of `size` at (40, 30), an invisible border and bars
    // around its page: `page` painted with its top-left corner at `corner` of the window.
    void ShowInOrdinaryWindow(const platform::Bitmap& page, Point size, Point corner) {
        platform::sim::SimWindow w;
        w.className = "Chromium";
        w.title = "Deuces Wild - Tilko Games - Chromium";
        w.rect = {40, 30, 40 + size.x, 30 + size.y};
        w.pageArea = platform::PageBounds{{44, 30, 40 + size.x - 4, 30 + size.y - 4}, false};
        w.content = Filled(size.x, size.y, platform::MakePixel(30, 32, 40));
        Paint(w.content, page, corner.x, corner.y);
        sim->RemoveWindow(window);
        window = sim->AddWindow(std::move(w));
        sim->SetForeground(window);
    }

    // Looks as the monitor does, tick after tick, until the card area is found (one sweep
    // at most). A prepared browser counts as located meanwhile.
    bool Find() {
        for (int look = 0; look < 6; ++look) {
            if (screen.Locate() && screen.ScreenPhase() == kPhaseCards) {
                return true;
            }
        }
        return false;
    }

    platform::WindowId window = platform::kNoWindow;
    GameScreen screen{*sim};
    capture::UserActivity user{*sim};
};

TEST_F(GameScreenTest, UnlocatedWindowIsSweptRegionByRegion) {
    const Rect expected[] = {{0, 0, 500, 350},      {500, 0, 1000, 350}, {0, 350, 500, 700},
                             {500, 350, 1000, 700}, {470, 0, 530, 700},  {0, 320, 1000, 380}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(GameScreen::SearchRegion(i + 1, 1000, 700), expected[i]) << i + 1;
    }
    for (int call = 0; call < 8; ++call) {
        EXPECT_FALSE(screen.Locate());
        EXPECT_EQ(screen.RegionCounter(), call % 6 + 1);
    }
    EXPECT_EQ(screen.GetState().state, State({}));
}

TEST_F(GameScreenTest, BettingScreen) {
    Show("betting");
    ASSERT_TRUE(Find());
    EXPECT_EQ(screen.GetOrigin(), (Point{270, 515}));
    EXPECT_EQ(screen.ScreenPhase(), kPhaseCards);
    const snapshot::Reading reading = screen.GetState();
    EXPECT_EQ(reading.places.ClickPointRight, (Point{594, 552}));
    EXPECT_EQ(reading.state,
              State({snapshot::kSlotDeal, snapshot::kSlotBetMax, snapshot::kSlotBetStep}));
    EXPECT_EQ(Cards(reading), "?? ?? ?? ?? ??");  // face down, yet five cards with points
    EXPECT_EQ(reading.cards[0].x, 169);
    EXPECT_EQ(reading.BetDisplayValue, 1);
    EXPECT_EQ(reading.tokens, 1000);
    // Once located, the game is followed in the box around the marker.
    EXPECT_TRUE(screen.Locate());
    EXPECT_EQ(screen.RegionCounter(), 7);
}

// Every phase at 100 %; above it the page is brought down to its own pixels, found at its
// scale and read as at 100 %, whether the table drew crisply or the browser stretched it.
TEST_F(GameScreenTest, CardsBetAndTokensOfEachPhaseAtEachScale) {
    const StateString betting =
        State({snapshot::kSlotDeal, snapshot::kSlotBetMax, snapshot::kSlotBetStep});
    struct Case {
        const char* scene;
        int32_t quarters;
        StateString state;
        const char* cards;
        int32_t bet;
        int32_t tokens;
    } cases[] = {
        {"dealt", 4, State({snapshot::kSlotDraw}), "TH JC 2D 9S AH", 1, 999},
        {"held", 4, State({snapshot::kSlotDraw}), "TH JC* 2D 9S* AH", 1, 999},
        {"four-deuces-held", 4, State({snapshot::kSlotDraw}), "2C* 2S* 2H* 2D* KH*", 5, 995},
        {"dealt-markerb", 4, State({snapshot::kSlotDraw}), "3S 8H QC KD 2S", 1, 999},
        {"result", 4, betting, "2H JC TD 9S QH", 1, 1001},
        {"betting-bet3", 4, betting, "?? ?? ?? ?? ??", 3, 12345},
        {"tokens-1234", 4, betting, "?? ?? ?? ?? ??", 1, 1234},
        {"held-150-stretched", 6, State({snapshot::kSlotDraw}), "TH JC* 2D 9S* AH", 1, 999},
        {"held-125", 5, State({snapshot::kSlotDraw}), "TH JC* 2D 9S* AH", 1, 999},
        {"betting-bet3-200", 8, betting, "?? ?? ?? ?? ??", 3, 12345},
        {"tokens-1234-125-stretched", 5, betting, "?? ?? ?? ?? ??", 1, 1234},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        ShowScaled(c.scene);
        ASSERT_TRUE(Find());
        ASSERT_TRUE(screen.Scale());
        EXPECT_EQ(screen.Scale()->quarters, c.quarters);
        EXPECT_EQ(screen.Scale()->phase, (Point{0, 0}));
        EXPECT_EQ(screen.GetOrigin(), (Point{270, 515}));
        const snapshot::Reading reading = screen.GetState();
        EXPECT_EQ(reading.state, c.state);
        EXPECT_EQ(Cards(reading), c.cards);
        EXPECT_EQ(reading.BetDisplayValue, c.bet);
        EXPECT_EQ(reading.tokens, c.tokens);
    }
}

TEST_F(GameScreenTest, HeldCardIsReadElevenPixelsLower) {
    Show("held");
    ASSERT_TRUE(Find());
    const snapshot::Reading reading = screen.GetState();
    const auto& held = reading.cards[1];
    EXPECT_TRUE(held.held);
    EXPECT_EQ(held.x, 273);
    EXPECT_EQ(held.y, 282 + 11 + 5);
    EXPECT_EQ(reading.cards[0].y, 287);
}

TEST_F(GameScreenTest, PicturesOfTheCardAreaAndOfSeenElements) {
    Show("betting");
    ASSERT_TRUE(Find());
    const snapshot::ScreenPictures pictures = screen.GetState().pictures;
    EXPECT_EQ(pictures.CardAreaRect, (Rect{159, 278, 683, 585}));
    ASSERT_TRUE(pictures.CardAreaPicture);
    EXPECT_EQ(pictures.CardAreaPicture->Width(), 525);
    EXPECT_EQ(pictures.CardAreaPicture->Height(), 308);
    ASSERT_TRUE(pictures.ElementPicture[snapshot::kSlotBetMax]);
    EXPECT_EQ(pictures.ElementPicture[snapshot::kSlotBetMax]->Width(), 67);
    EXPECT_FALSE(pictures.ElementPicture[snapshot::kSlotDraw]);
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
    EXPECT_EQ(Cards(screen.GetState()), "?? ?? ?? ?? ??");
}

// At every scale: within the slack of a scale above 100 % the "GAME" that ends both
// captions of the return button fits either label, and only the closer one places the
// button right.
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
    for (const int32_t quarters : capture::kReadableQuarters) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(quarters * 25) + " %");
            ShowPage(Stretched(TableShot("betting"), quarters));  // the home icon prepares it
            ASSERT_TRUE(Find());
            ShowPage(Stretched(TableShot(c.scene), quarters));
            ASSERT_TRUE(screen.Locate());
            EXPECT_EQ(screen.ScreenPhase(), kPhaseOverlay);
            const snapshot::Reading reading = screen.GetState();
            EXPECT_EQ(reading.state, State({c.slot}));
            const Rect r = reading.places.ElementRect[c.slot];
            EXPECT_GE(r.left, c.button.left);
            EXPECT_GE(r.top, c.button.top);
            EXPECT_LE(r.right, c.button.right);
            EXPECT_LE(r.bottom, c.button.bottom);
            EXPECT_TRUE(reading.pictures.ElementPicture[c.slot]);
        }
    }
}

TEST_F(GameScreenTest, SplashIsLocatedButShowsNothing) {
    Show("betting");
    ASSERT_TRUE(Find());
    Show("splash");
    ASSERT_TRUE(screen.Locate());
    EXPECT_EQ(screen.ScreenPhase(), kPhaseHome);
    EXPECT_EQ(screen.GetState().state, State({}));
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
    EXPECT_LT(screen.RegionCounter(), 7);
}

// The pay table is read with the first readings, and now and then after them: another
// game may come up in the same window. A table is taken once two readings read it alike.
TEST_F(GameScreenTest, TheGamesOwnPayTableIsReadWithTheScreen) {
    using Pays = std::array<int32_t, 10>;
    constexpr Pays kFull{800, 200, 25, 15, 9, 5, 3, 2, 2, 1};
    constexpr Pays kNsud{800, 200, 25, 16, 10, 4, 4, 3, 2, 1};
    Show("betting");
    ASSERT_TRUE(Find());
    EXPECT_EQ(screen.GetState().shownPays, std::nullopt);
    EXPECT_EQ(screen.GetState().shownPays, kFull);
    Show("paytable-nsud-bet5");
    int readings = 1;
    while (readings < 30 && screen.GetState().shownPays == kFull) {
        ++readings;
    }
    EXPECT_EQ(screen.LastReading().shownPays, kNsud);
    EXPECT_GT(readings, 10) << "read at every look";
    // A screen without one keeps the table it showed.
    Show("splash");
    screen.Locate();
    Show("dealt");
    ASSERT_TRUE(Find());
    EXPECT_EQ(screen.GetState().shownPays, kNsud);
}

TEST_F(GameScreenTest, NothingIsReadWhileTheUserHoldsTheButton) {
    Show("dealt");
    ASSERT_TRUE(Find());
    const StateString dealt = screen.GetState().state;
    Show("betting");
    sim->HoldButton(platform::MouseButton::Left, true);
    EXPECT_TRUE(screen.Locate());
    EXPECT_EQ(screen.GetState().state, dealt);
    const snapshot::Reading held = screen.GetState();
    EXPECT_EQ(held.state, dealt);
    EXPECT_EQ(Cards(held), "TH JC 2D 9S AH");
}

// An ordinary browser window larger than the page, tabs and bars above it: the page lies
// where the home icon shows, and the window is sized to the game's page from there.
TEST_F(GameScreenTest, APageWiderThanTheGameIsFoundByItsHomeIcon) {
    constexpr Point kPageCorner{4, 87};  // an invisible border, then the bars
    ShowInOrdinaryWindow(TableShot("betting"), {1100, 850}, kPageCorner);

    ASSERT_TRUE(Find());
    EXPECT_EQ(screen.GetOrigin(), (Point{kPageCorner.x + 270, kPageCorner.y + 515}));
    EXPECT_TRUE(screen.Discovery().HomeIconSeen());
    EXPECT_EQ(screen.Discovery().HomeIconAt(), (Point{kPageCorner.x + 817, kPageCorner.y + 100}));
    screen.Locate();  // prepares with what the last look found
    EXPECT_EQ(screen.Discovery().PreparedWindow(), window);
    ASSERT_FALSE(sim->Resizes().empty());
    // The page of 1092 x 759 becomes 848 x 600.
    EXPECT_EQ(sim->Resizes()[0].width, 1100 - 1092 + 848);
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

// A click goes to a random point of the target, in window coordinates; a target that
// reaches outside the window gets none.
TEST_F(GameScreenTest, ClicksLandInsideTheTargetAndNeverOutsideTheWindow) {
    Show("betting");
    ASSERT_TRUE(Find());
    const Rect deal = screen.GetState().places.ElementRect[snapshot::kSlotDeal];
    EXPECT_TRUE(screen.ClickInWindow(deal, user));
    const auto& e = sim->Events();
    ASSERT_EQ(e.size(), 4u);
    ASSERT_EQ(e[1].kind, InputKind::ButtonDown);
    const Point at{e[1].cursor.x - 100, e[1].cursor.y - 50};
    EXPECT_TRUE(at.x >= deal.left && at.x < deal.right && at.y >= deal.top && at.y < deal.bottom);

    sim->ClearEvents();
    EXPECT_FALSE(screen.ClickInWindow({843, 300, 849, 306}, user));  // its right edge lies past
    EXPECT_FALSE(screen.ClickInWindow({-3, 300, 3, 306}, user));
    EXPECT_TRUE(sim->Events().empty());
}

// A press the user's hand may have moved counts as sent: the next click waits for the screen
// to show what it did. One the hand kept from going does not.
TEST_F(GameScreenTest, AClickTheHandMovedCountsAsSentOneItStoppedDoesNot) {
    Show("betting");
    ASSERT_TRUE(Find());
    const Rect deal = screen.GetState().places.ElementRect[snapshot::kSlotDeal];
    for (const auto& [movedAfter, sent] :
         {std::pair{InputKind::ButtonDown, true}, std::pair{InputKind::Move, false}}) {
        sim->PlaceCursor({5, 6});
        user.Look();
        sim->AdvanceClock(capture::kUserQuietMs);
        sim->onInput = [&, movedAfter = movedAfter](const platform::sim::InputEvent& e) {
            if (e.kind == movedAfter) {
                sim->PlaceCursor({1000, 900});
            }
        };
        EXPECT_EQ(screen.ClickInWindow(deal, user), sent);
        sim->onInput = nullptr;
    }
}

// Above 200 % the game is told, not read: the status can say why nothing is read.
TEST_F(GameScreenTest, AGameTooLargeToReadIsToldByItsScale) {
    struct Case {
        const char* scene;
        int32_t quarters;
        std::optional<int32_t> told;
    } cases[] = {
        {"betting", 9, 225},
        {"dealt", 10, 250},
        {"held", 12, 300},
        {"splash", 10, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        ShowPage(Stretched(TableShot(c.scene), c.quarters), {10, 10});
        for (int look = 0; look < 6; ++look) {
            EXPECT_FALSE(screen.Locate() && screen.ScreenPhase() == kPhaseCards);
        }
        EXPECT_EQ(screen.UnreadableScalePercent(), c.told);
    }
    ShowScaled("held-125");
    ASSERT_TRUE(Find());
    EXPECT_EQ(screen.UnreadableScalePercent(), std::nullopt);
}

// Page rectangles become screen rectangles at the page's scale: a click lands on the
// target's page pixels a pixel clear of its edges (a browser may round the pointer either
// way), and a window over the page's screen pixels covers it even where it lies beyond the
// page's 848 x 600.
TEST_F(GameScreenTest, ClicksAndCoversFollowTheScale) {
    ShowScaled("held-125");
    ASSERT_TRUE(Find());
    const snapshot::Reading reading = screen.GetState();
    const Rect draw = reading.places.ElementRect[snapshot::kSlotDraw];
    for (int click = 0; click < 20; ++click) {
        sim->ClearEvents();
        screen.ClickInWindow(draw, user);
        const auto& e = sim->Events();
        ASSERT_EQ(e.size(), 4u);
        const Point at =
            capture::ToPage(*screen.Scale(), {e[1].cursor.x - 100, e[1].cursor.y - 50});
        EXPECT_TRUE(at.x > draw.left && at.x < draw.right - 1 && at.y > draw.top &&
                    at.y < draw.bottom - 1)
            << at.x << ',' << at.y;
    }

    EXPECT_FALSE(screen.IsCovered());
    const platform::WindowId overTokens =
        AddWindow({100 + 900, 50 + 10, 1300, 100}, "Qt", "ventrolo");
    EXPECT_TRUE(screen.IsCovered());
    sim->Window(overTokens).rect = {100 + 1060, 50, 1300, 400};
    EXPECT_FALSE(screen.IsCovered());
}

// In an ordinary window at 125 % the page's corner falls inside a page pixel of the
// window's own grid; the phase says where, and the window is sized to 1060 x 750 screen
// pixels, the game's 848 x 600 at that scale.
TEST_F(GameScreenTest, APageAtOneTwentyFivePercentInAnOrdinaryWindow) {
    constexpr Point kPageCorner{4, 87};  // screen pixels of the window
    ShowInOrdinaryWindow(TableShot("held-125"), {1400, 1100}, kPageCorner);

    ASSERT_TRUE(Find());
    ASSERT_TRUE(screen.Scale());
    // Screen pixel 4 starts at quarter 16, inside page pixel 3 (quarters 15 to 19); 87 at
    // quarter 348, inside page pixel 69 (345 to 349).
    EXPECT_EQ(screen.Scale()->quarters, 5);
    EXPECT_EQ(screen.Scale()->phase, (Point{1, 3}));
    EXPECT_EQ(screen.GetOrigin(), (Point{3 + 270, 69 + 515}));
    EXPECT_EQ(Cards(screen.GetState()), "TH JC* 2D 9S* AH");
    screen.Locate();
    EXPECT_EQ(screen.Discovery().PreparedWindow(), window);
    ASSERT_FALSE(sim->Resizes().empty());
    // The page of 1392 x 1009 screen pixels becomes 1060 x 750.
    EXPECT_EQ(sim->Resizes()[0].width, 1400 - 1392 + 1060);
    EXPECT_EQ(sim->Resizes()[0].height, 1100 - 1009 + 750);
}

// A page zoomed by accident mid-play: the game is gone from a window of the same size. The
// zoom is reset again once it has stayed gone for a while, once more later, and then the
// user is told; an interstitial, however long, is the game still.
TEST_F(GameScreenTest, AGameLostToAZoomChangeHasItsZoomResetAgain) {
    auto keysSent = [&] {
        int n = 0;
        for (const auto& e : sim->Events()) {
            n += e.kind == InputKind::KeyDown && e.key == platform::Key::Digit0;
        }
        return n;
    };
    // Looks every half second for `ms`, as the monitor does.
    auto lookFor = [&](uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 500) {
            sim->AdvanceClock(500);
            screen.GetState();
        }
    };
    Show("betting");
    ASSERT_TRUE(Find());
    lookFor(3000);  // the new window's own reset
    ASSERT_EQ(keysSent(), 1);

    Show("overlay-continue");
    lookFor(10000);
    EXPECT_EQ(keysSent(), 1) << "an interstitial taken for a lost game";

    Show("betting");
    lookFor(1000);
    sim->Window(window).content = Filled(848, 600, platform::MakePixel(41, 44, 55));
    lookFor(2500);
    EXPECT_EQ(keysSent(), 2);
    EXPECT_FALSE(screen.ZoomAdvised());
    lookFor(3000);
    EXPECT_TRUE(screen.ZoomAdvised());
    lookFor(10000);
    EXPECT_EQ(keysSent(), 3) << "more than two resets for one loss";
    EXPECT_TRUE(screen.ZoomAdvised());

    Show("betting");
    ASSERT_TRUE(Find());
    screen.GetState();
    EXPECT_FALSE(screen.ZoomAdvised());
}

// On Windows every Electron app's window has Chromium's class. One in front that never shows
// the game gets neither the zoom key nor a new size, however long it stays; once the game
// shows in it, the reset owed since it came goes, and its page is sized.
TEST_F(GameScreenTest, AWindowTheGameIsNotSeenInIsNeverChanged) {
    ShowPage(Filled(1000, 700, platform::MakePixel(240, 240, 240)));
    for (int look = 0; look < 20; ++look) {
        sim->AdvanceClock(500);
        screen.GetState();
    }
    EXPECT_FALSE(screen.ZoomResetPending());
    EXPECT_TRUE(sim->Events().empty());
    EXPECT_TRUE(sim->Resizes().empty());

    Paint(sim->Window(window).content, TableShot("betting"), 0, 0);
    ASSERT_TRUE(Find());
    for (int look = 0; look < 3; ++look) {
        screen.Locate();  // the zoom reset goes first, the sizing after it
    }
    ASSERT_EQ(sim->Events().size(), 4u);
    EXPECT_EQ(sim->Events()[1].key, platform::Key::Digit0);
    ASSERT_EQ(sim->Resizes().size(), 1u);
    EXPECT_EQ(sim->Resizes()[0].width, 848);
}

}  // namespace
}  // namespace ventrolo::reader
