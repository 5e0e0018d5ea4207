#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "platform/bitmap.h"
#include "pngio/png_io.h"
#include "standin/standin_frames.h"
#include "standin/standin_game.h"

namespace ventrolo::standin {
namespace {

const std::filesystem::path kFixtures = VENTROLO_FIXTURES;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
// read the test is marked as failed and goes on with whatever page holds.
platform::Bitmap Shot(const std::string& name) {
    platform::Bitmap page;
    std::string error;
    EXPECT_TRUE(pngio::ReadPng(kFixtures / (name + ".png"), page, error)) << error;
    return page;
}

struct Point {
    int x;
    int y;
};

// Inside each target, from table/src/layout.js.
constexpr Point kDeal = {594, 552};
constexpr Point kBetMax = {488, 549};
constexpr Point kBetOne = {218, 550};
constexpr Point kContinueGame = {420, 240};
// Cards are numbered from 0 at the left and lie 104 pixels apart, so Card(1) is {311, 380}. Row
// 380 lies within a card both when it is lying and when it is held, so the same point works for
// either state.
constexpr Point Card(int k) {
    return {207 + 104 * k, 380};
}

class StandinGameTest : public testing::Test {
  protected:
    // Static, as googletest calls it once before the suite's first test, so the frames it fills
    // must be static too.
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(LoadFrames(kFixtures / "standin", frames, error)) << error;
    }

    void Click(StandinGame& game, Point p) { Drag(game, p, p); }
    // Press and release are given separately so that a test can let go somewhere other than where
    // it pressed; Click is the case where both points are equal.
    void Drag(StandinGame& game, Point from, Point to) {
        game.Press(from.x, from.y);
        game.Release(to.x, to.y);
    }
    // The title's fields after the game's name.
    std::string Fields(const StandinGame& game, int width = 848, int height = 600) {
        const std::string title = game.Title(width, height);
        const std::string head = "Deuces Wild - Tilko Games | ";
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix check.
        EXPECT_EQ(title.rfind(head, 0), 0u) << title;
        return title.substr(head.size());
    }

    static Frames frames;
};
Frames StandinGameTest::frames;

TEST_F(StandinGameTest, OneHandFromBettingToTheResultAndTheNextDeal) {
    struct Step {
        Point click;
        const char* fields;
        const char* picture;  // under tests/fixtures
    };
    // Bet, tokens and hand follow the frame being shown, not a running sum: the last deal shows
    // tokens=999 again although the result before it showed 1001. Only played and clicks keep
    // counting. The held cards JC and 9S stay in place through the draw while the other three
    // change.
    const Step steps[] = {
        {kDeal,
         "phase=draw bet=1 tokens=999 hand=TH,JC,2D,9S,AH played=0 clicks=1 misses=0 "
         "last=deal-draw view=848x600",
         "standin/dealt"},
        {Card(1),
         "phase=draw bet=1 tokens=999 hand=TH,JC*,2D,9S,AH played=0 clicks=2 misses=0 "
         "last=card-1 view=848x600",
         nullptr},
        {Card(3),
         "phase=draw bet=1 tokens=999 hand=TH,JC*,2D,9S*,AH played=0 clicks=3 misses=0 "
         "last=card-3 view=848x600",
         "table/held"},
        {kDeal,
         "phase=bet bet=1 tokens=1001 hand=2H,JC,TD,9S,QH played=1 clicks=4 misses=0 "
         "last=deal-draw view=848x600",
         "standin/result"},
        {kBetMax,
         "phase=draw bet=1 tokens=999 hand=TH,JC,2D,9S,AH played=1 clicks=5 misses=0 "
         "last=bet-max view=848x600",
         "standin/dealt"},
    };
    StandinGame game(frames.truths, 0);
    EXPECT_EQ(Fields(game),
              "phase=bet bet=1 tokens=1000 hand=- played=0 clicks=0 misses=0 last=- "
              "view=848x600");
    EXPECT_TRUE(PagePicture(game, frames) == Shot("standin/betting"));
    for (const Step& s : steps) {
        Click(game, s.click);
        EXPECT_EQ(Fields(game), s.fields);
        // The step that holds card 1 alone has no shot, so only its fields are compared.
        if (s.picture != nullptr) {
            EXPECT_TRUE(PagePicture(game, frames) == Shot(s.picture)) << s.fields;
        }
    }
}

TEST_F(StandinGameTest, ClicksThatDoNothingCountAsMisses) {
    struct Case {
        const char* what;
        bool dealt;  // played in the draw phase, else in the betting phase
        Point down;
        Point up;
        const char* last;
        int misses;
        const char* phase;
    };
    // A press and a release make a click on an element only if both land on it. Pressing Card(0)
    // and letting go on Card(1) gives last=outside and a miss, while moving from {170, 290} to
    // {250, 420} stays within card 0 and holds it. A click on a real element that does nothing in
    // the current phase keeps the element's name but still counts as a miss.
    const Case cases[] = {
        {"let go on another element", true, kDeal, Card(0), "outside", 1, "draw"},
        {"let go on another card", true, Card(0), Card(1), "outside", 1, "draw"},
        {"let go off the page", true, Card(0), {-5, 380}, "outside", 1, "draw"},
        {"pressed and let go off the page", true, {900, 100}, {900, 100}, "outside", 1, "draw"},
        {"bet one while cards are out", true, kBetOne, kBetOne, "bet-one", 1, "draw"},
        {"a card before the deal", false, Card(0), Card(0), "card-0", 1, "bet"},
        {"let go elsewhere on the same card", true, {170, 290}, {250, 420}, "card-0", 0, "draw"},
        {"bet one while betting", false, kBetOne, kBetOne, "bet-one", 0, "bet"},
    };
    for (const Case& c : cases) {
        StandinGame game(frames.truths, 0);
        if (c.dealt) {
            Click(game, kDeal);
        }
        // The opening deal is a click of its own but no miss, so a dealt game ends at clicks=2 and
        // an undealt one at clicks=1.
        const int before = c.dealt ? 1 : 0;
        Drag(game, c.down, c.up);
        const std::string fields = Fields(game);
        EXPECT_NE(fields.find(std::string("phase=") + c.phase + " "), std::string::npos)
            << c.what << ": " << fields;
        // The spaces around the fields keep the match exact: "misses=1 " does not match "misses=10
        // ".
        EXPECT_NE(fields.find(" clicks=" + std::to_string(before + 1) +
                              " misses=" + std::to_string(c.misses) + " last=" + c.last + " "),
                  std::string::npos)
            << c.what << ": " << fields;
    }
}

TEST_F(StandinGameTest, AReleaseWithoutAPressIsNoClick) {
    StandinGame game(frames.truths, 0);
    // Nothing has been pressed yet, so this release must not deal or count.
    game.Release(kDeal.x, kDeal.y);
    Drag(game, kDeal, kDeal);
    // The release inside Drag has used up the press, so this one must neither hold card 0 nor add
    // a click.
    game.Release(Card(0).x, Card(0).y);
    EXPECT_NE(Fields(game).find(" clicks=1 misses=0 last=deal-draw "), std::string::npos);
    EXPECT_FALSE(game.Held(0));
}

TEST_F(StandinGameTest, AHeldCardIsClickedWhereItHasDropped) {
    StandinGame game(frames.truths, 0);
    Click(game, kDeal);
    // Card 1 spans columns 263-359, rows 278-433 lying and 289-444 held.
    const std::pair<Point, const char*> lying[] = {
        {{263, 278}, "card-1"},  {{359, 433}, "card-1"},  {{262, 300}, "outside"},
        {{360, 300}, "outside"}, {{300, 434}, "outside"},
    };
    // The edges belong to the card: column 359 and row 433 hit it, column 360 and row 434 do not.
    for (const auto& [p, target] : lying) {
        EXPECT_EQ(game.TargetAt(p.x, p.y), target) << p.x << "," << p.y;
    }
    // Row 280 is in the top rows that the card leaves when it drops 11 pixels, from 278 to 289.
    Click(game, {300, 280});
    ASSERT_TRUE(game.Held(1));
    const std::pair<Point, const char*> held[] = {
        {{300, 288}, "outside"},
        {{263, 289}, "card-1"},
        {{359, 444}, "card-1"},
        {{300, 445}, "outside"},
    };
    for (const auto& [p, target] : held) {
        EXPECT_EQ(game.TargetAt(p.x, p.y), target) << p.x << "," << p.y;
    }
    // The same point as before now lies above the card, so it is a miss and the hold stays.
    Click(game, {300, 280});
    EXPECT_TRUE(game.Held(1)) << "the top rows it left no longer hold it";
    // Row 440 is below the lying card's last row, 433, so this hits only because the card has
    // dropped.
    Click(game, {300, 440});
    EXPECT_FALSE(game.Held(1));
    // The four clicks are the deal, the hold, the miss above the card and the click that lets it
    // go.
    EXPECT_NE(Fields(game).find(" clicks=4 misses=1 last=card-1 "), std::string::npos);
}

TEST_F(StandinGameTest, TheInterstitialComesEveryNHandsAndItsButtonReturnsToBetting) {
    // With 0 the overlay never comes, with 1 it follows each hand, and with 2 it follows hands 2
    // and 4.
    for (const int every : {0, 1, 2}) {
        StandinGame game(frames.truths, every);
        int shown = 0;
        for (int hand = 1; hand <= 4; ++hand) {
            // The first click deals and the second draws, which ends the hand.
            Click(game, kDeal);
            Click(game, kDeal);
            // The test for every > 0 must come first, since a remainder by zero is undefined.
            const bool expected = every > 0 && hand % every == 0;
            ASSERT_EQ(game.CurrentPhase() == Phase::kOverlay, expected)
                << "every " << every << ", hand " << hand;
            if (!expected) {
                continue;
            }
            // Also the expected number of misses, because each overlay gets exactly one useless
            // click on the deal button below.
            ++shown;
            EXPECT_TRUE(PagePicture(game, frames) == Shot("standin/overlay-continue-game"));
            EXPECT_NE(Fields(game).find("phase=overlay bet=1 tokens=1001 hand=2H,JC,TD,9S,QH "
                                        "played=" +
                                        std::to_string(hand)),
                      std::string::npos)
                << Fields(game);
            // Only the overlay's button answers while it shows.
            Click(game, kDeal);
            EXPECT_EQ(game.CurrentPhase(), Phase::kOverlay);
            Click(game, kContinueGame);
            EXPECT_EQ(game.CurrentPhase(), Phase::kBet);
            EXPECT_NE(
                Fields(game).find(" misses=" + std::to_string(shown) + " last=continue-game "),
                std::string::npos)
                << Fields(game);
            // Closing the overlay returns to betting with the finished hand still on the table,
            // not to the opening picture.
            EXPECT_TRUE(PagePicture(game, frames) == Shot("standin/result"));
        }
    }
}

TEST_F(StandinGameTest, HeldColumnsComposeTheTablesOwnShots) {
    using Held = std::array<bool, 5>;
    // The empty braces set all five flags to false, so the first case is the plain dealt picture.
    const std::pair<Held, const char*> cases[] = {
        {{}, "standin/dealt"},
        {{false, true, false, true, false}, "table/held"},
        {{true, true, true, true, true}, "standin/all-held"},
    };
    for (const auto& [held, shot] : cases) {
        EXPECT_TRUE(ComposeHeld(frames, held) == Shot(shot)) << shot;
    }
}

TEST_F(StandinGameTest, TheViewAndZoomResetsEndTheTitle) {
    StandinGame game(frames.truths, 0);
    // Without a zoom reset the title ends at the view size; the zoom fields appear only after one.
    EXPECT_TRUE(Fields(game, 1000, 700).ends_with(" last=- view=1000x700"));
    game.ResetZoom(0);
    // zoomresets counts the calls, while zoomscan shows the value of the latest: 0 and then 11
    // give 2 and 11.
    game.ResetZoom(11);
    EXPECT_TRUE(Fields(game, 848, 600).ends_with(" view=848x600 zoomresets=2 zoomscan=11"));
}

class StandinFramesTest : public testing::Test {
  protected:
    StandinFramesTest()
        : folder_(std::filesystem::path(testing::TempDir()) /
                  ("standin-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        // The folder must be gone first, as a plain copy reports an error when a target file
        // already exists.
        std::filesystem::remove_all(folder_);
        std::filesystem::copy(kFixtures / "standin", folder_);
    }
    ~StandinFramesTest() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(StandinFramesTest, AMissingOrBadFrameIsNamed) {
    struct Case {
        const char* file;
        const char* contents;  // nullptr: the file is removed
        const char* named;
    };
    // The dealt.json text is well-formed JSON with an incomplete truth, so it is refused for its
    // content and not for its syntax.
    const Case cases[] = {
        {"all-held.png", nullptr, "all-held.png"},
        {"result.json", nullptr, "result.json"},
        {"dealt.json", R"({"scene": "dealt", "truth": {"phase": "draw", "hand": "TH"}})",
         "dealt.json"},
        {"betting.png", "not a picture", "betting.png"},
    };
    // Each case starts from a fresh copy; otherwise the damage of an earlier case could be the one
    // reported.
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder_);
        std::filesystem::copy(kFixtures / "standin", folder_);
        if (c.contents == nullptr) {
            std::filesystem::remove(folder_ / c.file);
        } else {
            std::ofstream(folder_ / c.file, std::ios::binary) << c.contents;
        }
        Frames frames;
        std::string error;
        EXPECT_FALSE(LoadFrames(folder_, frames, error)) << c.file;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

TEST_F(StandinFramesTest, APictureOfAnotherSizeIsRefused) {
    // A readable picture at half the width and height, so the refusal comes from the size check
    // and not from decoding.
    platform::Bitmap small(424, 300);
    std::string error;
    ASSERT_TRUE(pngio::WritePng(folder_ / "overlay-continue-game.png", small, error)) << error;
    Frames frames;
    EXPECT_FALSE(LoadFrames(folder_, frames, error));
    EXPECT_NE(error.find("overlay-continue-game.png: not 848 x 600"), std::string::npos) << error;
}

}  // namespace
}  // namespace ventrolo::standin
