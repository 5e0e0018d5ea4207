// Hands played by the user's own clicks on the practice table: the window tells each one
// with the cards kept, and judges the hold as the exact engine does.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "assistant_live_fixture.h"
#include "game/card_text.h"
#include "game/coach.h"
#include "game/hold_values.h"
#include "history/history_reader.h"

namespace ventrolo::live {
namespace {

using platform::MouseButton;

// Page points of the table at zoom 100 %.
constexpr Point kDealDraw{594, 552};
constexpr Point CardPoint(int k) {
    return {207 + 104 * k, 356};
}

// A deal of the table's script and what the user keeps of it, left to right.
struct ScriptedHold {
    const char* deal;
    game::HoldMask keep;
};

constexpr ScriptedHold kHands[] = {
    {"TH,JC,2D,9S,AH", 0b00100},  // the deuce alone
    {"TH,JC,2D,9S,AH", 0b01010},  // the deuce thrown away
    {"2H,2C,2D,2S,7H", 0b01111},  // four deuces, drawing to them: ties keeping all five
    {"7C,7D,9H,9S,KH", 0b01111},  // two pair kept whole
    {"3C,8D,JH,KS,5C", 0b00000}, {"KC,9D,JD,5S,2H", 0b00001},  // the king without the deuce
    {"AH,KH,QH,JH,TH", 0b11111}, {"5S,6S,7S,8S,9S", 0b11111},
    {"4C,4D,9H,JS,KH", 0b00011}, {"3C,8D,JH,KS,5C", 0b11111},
};

// Played last, held and drawn at once, without waiting for the window to see the deal.
constexpr ScriptedHold kQuickHand{"KC,9D,JD,5S,2H", 0b10000};

game::DealtHand DealtFrom(std::string text) {
    std::replace(text.begin(), text.end(), ',', ' ');
    text.erase(std::remove(text.begin(), text.end(), '*'), text.end());
    game::HandCards cards;
    std::string error;
    EXPECT_TRUE(game::ParseHand(text, cards, error)) << text << ": " << error;
    game::DealtHand hand{};
    for (int k = 0; k < 5; ++k) {
        hand[k] = game::ToCardIndex(cards[k].rank, cards[k].suit);
    }
    return hand;
}

class CoachLive : public AssistantLive {
  protected:
    // A click of the user's own, once the table has taken the one before: a user sees
    // the page answer before clicking on.
    bool Click(Point page) {
        const int before = Truth().clicks;
        platform::Desktop& desktop = stage->Desktop();
        desktop.MoveCursor(stage->PagePoint(page.x, page.y));
        desktop.SendButton(MouseButton::Left, true);
        desktop.SendButton(MouseButton::Left, false);
        return stage->PumpUntil([&] { return Truth().clicks == before + 1; }, 10000);
    }
    // The window has read the dealt hand the table shows.
    bool WindowSawTheDeal(const std::string& hand) {
        const snapshot::Reading& reading = window->Screen().LastReading();
        if (!snapshot::SlotSeen(reading.state, snapshot::kSlotDraw) || reading.cards.size() != 5) {
            return false;
        }
        std::string seen;
        for (const auto& c : reading.cards) {
            if (!seen.empty()) {
                seen += ',';
            }
            game::AppendCard(seen, c);
        }
        return seen == hand;
    }
};

TEST_F(CoachLive, HandsPlayedByHandAreToldAndJudgedAsTheTableDealtThem) {
    std::string script;
    for (const ScriptedHold& h : kHands) {
        script += (script.empty() ? "" : ";") + std::string(h.deal);
    }
    script += ";" + std::string(kQuickHand.deal);
    // The game's own table, not the options' full pay, judges the holds.
    ASSERT_NO_FATAL_FAILURE(Begin("seed=21&overlay=0&pays=nsud&hands=" + script));
    window->Session().Settings().AlwaysHint = false;
    // The window has read the game's table and is ready to judge by it.
    ASSERT_TRUE(stage->PumpUntil(
        [&] {
            const game::Judging& judging = window->Session().Hands().CurrentJudging();
            auto built = [](const game::SharedHoldValues& v) {
                return v.valid() &&
                       v.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            };
            return judging.table == game::kNotSoUglyDucks && built(judging.atMaxBet) &&
                   built(judging.belowMaxBet);
        },
        30000));
    const auto values = game::HoldValues::Build(game::PaysAtBet(game::kNotSoUglyDucks, 1));

    struct Played {
        std::string dealt, drawn;
        int tokensDealt = 0, tokensAfter = 0;
    };
    std::vector<Played> played;
    for (const ScriptedHold& h : kHands) {
        const size_t n = played.size();
        ASSERT_TRUE(Click(kDealDraw)) << n;
        ASSERT_TRUE(stage->PumpUntil([&] { return Truth().phase == "draw"; }, 10000)) << n;
        Played p{Truth().hand, "", Truth().tokens, 0};
        ASSERT_EQ(p.dealt, h.deal) << n;
        // The user is quick once the assistant has seen the deal: holds and draw at once.
        ASSERT_TRUE(stage->PumpUntil([&] { return WindowSawTheDeal(p.dealt); }, 10000)) << n;
        for (int k = 0; k < 5; ++k) {
            if (h.keep >> k & 1) {
                ASSERT_TRUE(Click(CardPoint(k))) << n << " card " << k;
            }
        }
        ASSERT_TRUE(Click(kDealDraw)) << n;
        ASSERT_TRUE(stage->PumpUntil(
            [&] { return Truth().played == static_cast<int>(n) + 1 && Truth().phase == "bet"; },
            10000))
            << n << ": " << Truth().hand << " clicks " << Truth().clicks;
        p.drawn = Truth().hand;
        p.tokensAfter = Truth().tokens;
        played.push_back(p);
        ASSERT_TRUE(
            stage->PumpUntil([&] { return window->Hands().Records().size() == n + 1; }, 10000))
            << n;
    }
    EXPECT_EQ(Truth().misses, 0);

    // The history file holds the same hands, line by line.
    // The month's one file, whichever month the hands fell in.
    const history::HistoryFile file = history::ReadHistoryFile(
        std::filesystem::directory_iterator(stage->HistoryFolder())->path());
    EXPECT_TRUE(file.errors.empty());
    ASSERT_EQ(file.hands.size(), played.size());

    int mistakes = 0;
    for (size_t n = 0; n < played.size(); ++n) {
        const game::HandRecord& r = window->Hands().Records()[n];
        const game::HandRecord& row = file.hands[n].entry.record;
        EXPECT_EQ(row.dealt, r.dealt) << n;
        EXPECT_EQ(row.kept, r.kept) << n;
        EXPECT_EQ(row.drawn, r.drawn) << n;
        EXPECT_EQ(row.win, r.win) << n;
        EXPECT_EQ(row.tokens, played[n].tokensAfter) << n;
        EXPECT_EQ(row.table, r.table) << n;
        EXPECT_EQ(row.Cost(), r.Cost()) << n;
        const game::DealtHand dealt = DealtFrom(played[n].dealt);
        ASSERT_TRUE(r.Known()) << n;
        EXPECT_EQ(*r.dealt, dealt) << n;
        EXPECT_EQ(r.drawn, DealtFrom(played[n].drawn)) << n;
        EXPECT_EQ(r.kept, kHands[n].keep) << n;
        EXPECT_EQ(r.player, game::Player::ByHand) << n;
        EXPECT_EQ(r.bet, 1) << n;
        EXPECT_EQ(r.table, game::kNotSoUglyDucks) << n;
        EXPECT_EQ(r.win, played[n].tokensAfter - played[n].tokensDealt) << n;
        const bool costly = game::CompareValues(values->Value(dealt, kHands[n].keep),
                                                values->Value(dealt, values->Best(dealt))) < 0;
        EXPECT_EQ(r.Mistake(), costly) << n << ": " << game::VerdictText(r);
        mistakes += costly ? 1 : 0;
    }
    // The script holds both kinds.
    EXPECT_GE(mistakes, 2);
    EXPECT_LE(mistakes, 8);
    EXPECT_EQ(window->Hands().Tally().Mistakes(), mistakes);

    // The quick user: the window may miss the deal, but never tells a wrong hold.
    ASSERT_TRUE(Click(kDealDraw));
    ASSERT_TRUE(stage->PumpUntil([&] { return Truth().phase == "draw"; }, 10000));
    ASSERT_TRUE(Click(CardPoint(4)));
    ASSERT_TRUE(Click(kDealDraw));
    ASSERT_TRUE(stage->PumpUntil(
        [&] { return window->Hands().Records().size() == played.size() + 1; }, 10000));
    const game::HandRecord& quick = window->Hands().Records().back();
    EXPECT_EQ(quick.player, game::Player::ByHand);
    if (quick.Known()) {
        EXPECT_EQ(quick.kept, kQuickHand.keep);
        EXPECT_EQ(quick.dealt, DealtFrom(kQuickHand.deal));
    } else {
        EXPECT_EQ(quick.dealt, std::nullopt);
        EXPECT_EQ(window->Display()->Verdict().toStdString(), "Hand not seen whole");
    }
    EXPECT_EQ(window->Display()->Verdict().toStdString(),
              game::VerdictText(window->Hands().Records().back()));
}

}  // namespace
}  // namespace ventrolo::live
