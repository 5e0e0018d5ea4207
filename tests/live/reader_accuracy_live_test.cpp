// Reading accuracy against the table's truth. Scripted hands bring every card to every
// position; each hand is read after BET ONE, as dealt, after each card is held and after
// the draw, and seeded hands with varied holds follow. Clicks go through the reader.

#include "reader_live_fixture.h"

#include <ostream>
#include <vector>

namespace ventrolo::live {
namespace {

constexpr int kScriptedHands = 52;
constexpr int kSeededHands = 12;
constexpr int kPositions = 5;

// Card j of a fixed order of the deck: rank j mod 13 and suit j mod 4 name each card
// once, and neighbours differ in both.
std::string DeckCard(int j) {
    return {"23456789TJQKA"[j % 13], "CSHD"[j % 4]};
}

// Hand i shows cards i to i + 4 of that order, so each card comes to each position once.
std::string ScriptedHands() {
    std::string hands;
    for (int i = 0; i < kScriptedHands; ++i) {
        hands += i == 0 ? "" : ";";
        for (int k = 0; k < kPositions; ++k) {
            hands += (k == 0 ? "" : ",") + DeckCard((i + k) % 52);
        }
    }
    return hands;
}

// Scripted hands are held whole; seeded ones by a pattern that differs from hand to hand.
std::vector<int> Holds(int hand) {
    std::vector<int> holds;
    const int pattern = hand < kScriptedHands ? 0b11111 : (hand * 13) % 32;
    for (int k = 0; k < kPositions; ++k) {
        if (pattern & (1 << k)) {
            holds.push_back(k);
        }
    }
    return holds;
}

// Reads and clicks hand after hand, every reading checked against the table's truth.
class ReaderAccuracyLive : public ReaderLiveTest {
  protected:
    // Hand `hand` (from 1) from the betting screen, read at every step.
    void PlayHand(int hand) {
        ASSERT_NO_FATAL_FAILURE(
            ReaderLiveTest::PlayHand("hand " + std::to_string(hand), Holds(hand - 1)));
    }
};

TEST_F(ReaderAccuracyLive, EveryCardAtEveryPositionHeldAndNotThenSeededHands) {
    ASSERT_NO_FATAL_FAILURE(
        OpenTable("seed=11&overlay=0&anim=0&splash=0&hands=" + ScriptedHands()));
    ASSERT_TRUE(Find());
    Check("start");
    for (int hand = 1; hand <= kScriptedHands + kSeededHands; ++hand) {
        ASSERT_NO_FATAL_FAILURE(PlayHand(hand));
    }
    ExpectNoMisreads();
    // Each card read right at each position, held and not.
    EXPECT_EQ(tally.CardsSeenRight().size(), 52u * kPositions * 2);
    EXPECT_EQ(Truth().played, kScriptedHands + kSeededHands);
}

// A high-DPI screen: the browser draws the page at a device scale, the table crisply at
// the screen's resolution or stretched by the browser from a page-sized canvas.
struct DeviceScale {
    Browser browser;
    double scale;
    bool crisp;
    bool fromDesktop = false;  // the browser follows the desktop's Xft.dpi, not a flag
};

void PrintTo(const DeviceScale& s, std::ostream* os) {
    *os << BrowserProgram(s.browser) << ' ' << s.scale * 100 << " % "
        << (s.crisp ? "crisp" : "stretched") << (s.fromDesktop ? " by Xft.dpi" : "");
}

class ScaledReaderAccuracyLive : public ReaderAccuracyLive,
                                 public testing::WithParamInterface<DeviceScale> {
  protected:
    // Room for the page at 200 %.
    ScreenOptions Screen() const override {
        ScreenOptions options;
        options.width = 2048;
        options.height = 1536;
        if (GetParam().fromDesktop) {
            options.xftDpi = static_cast<int>(GetParam().scale * 96 + 0.5);
        }
        return options;
    }
};

constexpr int kScaledHands = 6;

TEST_P(ScaledReaderAccuracyLive, SeededHandsAreReadRight) {
    const DeviceScale s = GetParam();
    if (!HaveProgram(BrowserProgram(s.browser))) {
        GTEST_SKIP() << BrowserProgram(s.browser)
                     << " is not installed (scripts/install-packages live)";
    }
    // Firefox is an ordinary window, bars above the page; it is never resized, so its page
    // is made larger than the game.
    BrowserOptions browserWindow =
        s.browser == Browser::Firefox
            ? BrowserOptions{.browser = Browser::Firefox, .width = 1000, .height = 800}
            : BrowserOptions{.width = 848, .height = 600};
    browserWindow.deviceScale = s.fromDesktop ? 0 : s.scale;
    ASSERT_NO_FATAL_FAILURE(
        OpenTable(std::string("seed=31&overlay=0&anim=0&splash=0&crisp=") + (s.crisp ? "1" : "0"),
                  browserWindow));
    ASSERT_TRUE(Find());
    ASSERT_TRUE(game->Scale());
    EXPECT_EQ(game->Scale()->Percent(), static_cast<int>(s.scale * 100 + 0.5));
    Check("start");
    // Seeded hands, held by patterns that differ from hand to hand.
    for (int hand = kScriptedHands + 1; hand <= kScriptedHands + kScaledHands; ++hand) {
        ASSERT_NO_FATAL_FAILURE(PlayHand(hand));
    }
    ExpectNoMisreads();
    EXPECT_EQ(Truth().played, kScaledHands);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ScaledReaderAccuracyLive,
    testing::Values(
        DeviceScale{Browser::Chromium, 1.25, true}, DeviceScale{Browser::Chromium, 1.25, false},
        DeviceScale{Browser::Chromium, 1.5, true}, DeviceScale{Browser::Chromium, 1.5, false},
        DeviceScale{Browser::Chromium, 1.75, true}, DeviceScale{Browser::Chromium, 1.75, false},
        DeviceScale{Browser::Chromium, 2, true}, DeviceScale{Browser::Chromium, 2, false},
        DeviceScale{Browser::Chromium, 1.5, true, true}, DeviceScale{Browser::Firefox, 1.5, true}),
    [](const testing::TestParamInfo<DeviceScale>& scale) {
        const DeviceScale& s = scale.param;
        return std::string(s.browser == Browser::Firefox ? "Firefox" : "Chromium") +
               std::to_string(static_cast<int>(s.scale * 100 + 0.5)) +
               (s.crisp ? "Crisp" : "Stretched") + (s.fromDesktop ? "ByXftDpi" : "");
    });

}  // namespace
}  // namespace ventrolo::live
