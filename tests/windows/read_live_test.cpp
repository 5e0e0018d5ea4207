// ventrolo-read.exe under Wine reads the stand-in's page through every screen of a hand:
// each card and held mark, the bet and the tokens as the page's truth has them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32/win32_desktop.h"
#include "wine_live_support.h"

namespace ventrolo::wine {
namespace {

// The table's page points, from its layout: the DEAL/DRAW button and the middle of each card.
constexpr Point kDealButton{594, 552};
Point CardMiddle(int k) {
    return {207 + 104 * k, 360};
}

// The truth's hand as ventrolo-read writes it: "TH,JC*,2D" -> "TH JC* 2D".
std::string AsRead(std::string hand) {
    std::ranges::replace(hand, ',', ' ');
    return hand;
}

std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

class ReadUnderWine : public testing::Test {
  protected:
    std::string Read() {
        const auto run = RunProgram(Beside("ventrolo-read.exe"));
        if (!run) {
            ADD_FAILURE() << "ventrolo-read.exe did not start";
            return {};
        }
        EXPECT_EQ(run->exitCode, 0) << run->out;
        return WithoutCarriageReturns(run->out);
    }

    void Click(Point page) {
        const Rect area = desktop.PageArea(standin.Id())->area;
        desktop.MoveCursor({area.left + page.x, area.top + page.y});
        desktop.SendButton(platform::MouseButton::Left, true);
        desktop.SendButton(platform::MouseButton::Left, false);
    }

    // What the reading must say of the cards on the table, from the page's truth.
    std::string ExpectedCards() {
        return "\ncards " + AsRead(standin.Field("hand")) + "\nbet " + standin.Field("bet") +
               "\ntokens " + standin.Field("tokens") + "\n";
    }

    platform::win32::Win32Desktop desktop;
    Standin standin{"--at 40,40"};
};

TEST_F(ReadUnderWine, ReadsEveryScreenOfAHandAsThePageHasIt) {
    ASSERT_TRUE(standin.Started());
    desktop.Activate(standin.Id());

    const std::string betting = Read();
    EXPECT_THAT(betting, testing::HasSubstr(" Chrome_WidgetWin_1 \"Deuces Wild - Tilko Games |"));
    // The origin is counted from the window's corner, its frame included.
    const Rect window = *desktop.WindowRect(standin.Id());
    const Rect page = desktop.PageArea(standin.Id())->area;
    EXPECT_THAT(betting, testing::HasSubstr("\nscale 100 %\norigin " +
                                            std::to_string(page.left - window.left + 270) + ',' +
                                            std::to_string(page.top - window.top + 515) + '\n'));

    Click(kDealButton);
    ASSERT_TRUE(standin.WaitForField("phase", "draw")) << standin.Title();
    EXPECT_THAT(Read(), testing::HasSubstr(ExpectedCards()));

    // Held marks one by one, then all five; quick clicks from card to card land each on its
    // card.
    for (int k : {1, 3, 0, 2, 4}) {
        const std::string clicks = std::to_string(std::stoi(standin.Field("clicks")) + 1);
        Click(CardMiddle(k));
        ASSERT_TRUE(standin.WaitForField("clicks", clicks)) << standin.Title();
        if (k == 3 || k == 4) {
            EXPECT_THAT(Read(), testing::HasSubstr(ExpectedCards())) << "after card " << k;
        }
    }
    EXPECT_EQ(standin.Field("hand"), "TH*,JC*,2D*,9S*,AH*");

    Click(kDealButton);
    ASSERT_TRUE(standin.WaitForField("phase", "bet")) << standin.Title();
    EXPECT_THAT(Read(), testing::HasSubstr(ExpectedCards()));
    EXPECT_EQ(standin.Field("misses"), "0");
}

}  // namespace
}  // namespace ventrolo::wine
