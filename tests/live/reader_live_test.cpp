// The reader against the practice table in Chromium, where the window is not as it wants
// it or the portal covers the game: a zoomed page, a small page area, the overlays, marker
// B and a window moved while the game is located.

#include "reader_live_fixture.h"

#include <X11/keysym.h>

namespace ventrolo::live {
namespace {

using testing::IsEmpty;

// One scripted hand, nothing animated and no portal interstitials.
constexpr char kTable[] = "seed=3&overlay=0&anim=0&splash=0&hands=TH,JC,2D,9S,AH";

using ReaderLive = ReaderLiveTest;

TEST_F(ReaderLive, APageZoomedTo125PercentIsResetByTheReadersControlZeroAndRead) {
    ASSERT_NO_FATAL_FAILURE(OpenTable(kTable));
    ASSERT_TRUE(Find());
    ASSERT_NO_FATAL_FAILURE(Click(snapshot::kSlotDeal, "deal-draw"));
    ASSERT_THAT(Misreads(), IsEmpty());
    ASSERT_NO_FATAL_FAILURE(ClickCard(1));

    // Chromium's steps from 100 % are 110 % and 125 %.
    for (int step = 0; step < 2; ++step) {
        const Bitmap before = PagePixels();
        client->PressWithControl(XK_equal);
        ASSERT_TRUE(WaitForSettledScreen(before)) << "zoom step " << step + 1 << " showed nothing";
    }
    // Looking only, the zoomed game is not found.
    ASSERT_FALSE(Find());
    ASSERT_TRUE(game->ZoomResetPending());

    game->AllowWindowChanges(true);
    // The zoom bubble Chromium shows over the token counter fades a few seconds later.
    EXPECT_THAT(ReadUntilRight(20000), IsEmpty());
    EXPECT_FALSE(game->ZoomResetPending());
}

TEST_F(ReaderLive, ATooSmallPageAreaIsResizedTo848By600AndRead) {
    // The table shrinks into a small window; at 700 x 500 its home icon is still found.
    ASSERT_NO_FATAL_FAILURE(OpenTable(kTable, {.width = 700, .height = 500}));
    const auto smallBounds = desktop->PageArea(window);
    ASSERT_TRUE(smallBounds && smallBounds->pageOnly);
    const Rect* small = &smallBounds->area;
    ASSERT_LT(small->right - small->left, reader::kPageWidth);
    ASSERT_LT(small->bottom - small->top, reader::kPageHeight);
    ASSERT_FALSE(Find());

    game->AllowWindowChanges(true);
    EXPECT_THAT(ReadUntilRight(20000), IsEmpty());
    const auto bounds = desktop->PageArea(window);
    ASSERT_TRUE(bounds);
    const Rect* page = &bounds->area;
    EXPECT_EQ(page->right - page->left, reader::kPageWidth);
    EXPECT_EQ(page->bottom - page->top, reader::kPageHeight);
}

// Both hands lose; with one token the first loss leaves none, and an interstitial follows
// every hand.
TEST_F(ReaderLive, EachOverlayIsFoundAndClickedAway) {
    ASSERT_NO_FATAL_FAILURE(
        OpenTable("seed=3&overlay=1&anim=0&splash=0&tokens=1&hands=3C,5D,7H,9S,JC;4D,6S,8C,TH,QD"));
    ASSERT_TRUE(Find());
    // The home icon seen with the card area prepares the browser for the overlays.
    ASSERT_EQ(game->GetState().state, ButtonsOf("bet"));
    auto playLosingHand = [&] {
        ASSERT_NO_FATAL_FAILURE(Click(snapshot::kSlotDeal, "deal-draw"));
        ASSERT_TRUE(Find());
        ASSERT_THAT(Misreads(), IsEmpty());
        for (int k = 0; k < 5; ++k) {
            ASSERT_NO_FATAL_FAILURE(ClickCard(k));
        }
        ASSERT_NO_FATAL_FAILURE(Click(snapshot::kSlotDraw, "deal-draw"));
    };
    struct Overlay {
        const char* target;
        int slot;
    };
    auto clickAway = [&](const Overlay& overlay) {
        SCOPED_TRACE(overlay.target);
        ASSERT_TRUE(WaitForTruth([](const TableTruth& t) { return t.phase == "overlay"; }));
        snapshot::StateString expected(snapshot::kSlotCount, snapshot::kNotSeen);
        expected[overlay.slot] = snapshot::kSeen;
        ASSERT_EQ(game->GetState().state, expected);
        ASSERT_EQ(game->ScreenPhase(), reader::kPhaseOverlay);
        ASSERT_NO_FATAL_FAILURE(Click(overlay.slot, overlay.target));
    };

    ASSERT_NO_FATAL_FAILURE(playLosingHand());
    ASSERT_NO_FATAL_FAILURE(clickAway({"continue-game", snapshot::kSlotReturnToGame}));
    ASSERT_NO_FATAL_FAILURE(clickAway({"continue", snapshot::kSlotContinue}));
    ASSERT_EQ(Truth().phase, "bet");
    ASSERT_EQ(Truth().tokens, 1000);
    ASSERT_TRUE(Find());
    EXPECT_THAT(Misreads(), IsEmpty());

    ASSERT_NO_FATAL_FAILURE(playLosingHand());
    ASSERT_NO_FATAL_FAILURE(clickAway({"back-to-game", snapshot::kSlotReturnToGame}));
    ASSERT_EQ(Truth().phase, "bet");
    ASSERT_TRUE(Find());
    EXPECT_THAT(Misreads(), IsEmpty());
}

TEST_F(ReaderLive, MarkerBIsLocatedAndTheGameRead) {
    ASSERT_NO_FATAL_FAILURE(
        OpenTable("seed=3&overlay=0&anim=0&splash=0&marker=b&hands=3S,8H,QC,KD,2S"));
    ASSERT_TRUE(Find());
    EXPECT_EQ(game->GetOrigin(), (Point{270, 515}));
    EXPECT_THAT(Misreads(), IsEmpty());
    ASSERT_NO_FATAL_FAILURE(Click(snapshot::kSlotDeal, "deal-draw"));
    EXPECT_THAT(Misreads(), IsEmpty());
    ASSERT_NO_FATAL_FAILURE(ClickCard(0));
    ASSERT_NO_FATAL_FAILURE(ClickCard(4));
    EXPECT_THAT(Misreads(), IsEmpty());
    ASSERT_NO_FATAL_FAILURE(Click(snapshot::kSlotDraw, "deal-draw"));
    EXPECT_THAT(Misreads(), IsEmpty());
}

// The game's own pay table is read with the screen, whatever it pays.
TEST_F(ReaderLive, TheShownPayTableIsRead) {
    struct Case {
        const char* pays;
        snapshot::PayRows rows;
    };
    const Case cases[] = {
        {"full", {800, 200, 25, 15, 9, 5, 3, 2, 2, 1}},
        {"nsud", {800, 200, 25, 16, 10, 4, 4, 3, 2, 1}},
        {"900,250,30,20,11,6,4,3,2,1", {900, 250, 30, 20, 11, 6, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(
            OpenTable(std::string("seed=3&overlay=0&anim=0&splash=0&pays=") + c.pays));
        ASSERT_TRUE(Find()) << c.pays;
        // Taken once two readings read it alike.
        EXPECT_TRUE(WaitUntil([&] { return game->GetState().shownPays == c.rows; }, 10000))
            << c.pays;
    }
}

// On X11 and on sway alike.
class MovedWindowLive : public ReaderLiveTest, public testing::WithParamInterface<LiveSession> {
  protected:
    LiveSession Session() const override { return GetParam(); }
};

TEST_P(MovedWindowLive, AWindowMovedWhileLocatedIsFoundAgainWithinOneSweep) {
    ASSERT_NO_FATAL_FAILURE(OpenTable(kTable));
    ASSERT_TRUE(Find());
    ASSERT_NO_FATAL_FAILURE(Click(snapshot::kSlotDeal, "deal-draw"));
    ASSERT_THAT(Misreads(), IsEmpty());

    ASSERT_NO_FATAL_FAILURE(MoveWindowBy({230, 170}));
    ASSERT_TRUE(WaitForSettledScreen({}));

    EXPECT_TRUE(Find());
    EXPECT_EQ(game->GetOrigin(), (Point{270, 515}));
    EXPECT_THAT(Misreads(), IsEmpty());
    // The reader's clicks land on the moved game too.
    ASSERT_NO_FATAL_FAILURE(ClickCard(2));
    EXPECT_THAT(Misreads(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sessions, MovedWindowLive,
                         testing::Values(LiveSession::X11, LiveSession::Sway),
                         [](const testing::TestParamInfo<LiveSession>& s) {
                             return std::string(s.param == LiveSession::X11 ? "X11" : "Sway");
                         });

}  // namespace
}  // namespace ventrolo::live
