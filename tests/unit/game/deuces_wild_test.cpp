/*
 * Tests for card indices, pay tables and the evaluation of five-card hands in which deuces are
 * wild. Hands with known categories check the evaluator first. Then a slow second evaluator checks
 * it over a spread of deals: CategoryBySubstitution puts cards in place of the deuces, lets
 * NaturalCategory name each resulting hand and keeps the highest category. This needs the
 * HandCategory values to rise with the rank of the category.
 */
#include "game/deuces_wild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "dealt_text.h"

namespace ventrolo::game {
namespace {

TEST(DeckCardTest, IndexRoundTripsEveryCardAndRejectsTheRest) {
    for (int32_t rank = 2; rank <= 14; ++rank) {
        for (int32_t suit = snapshot::SuitClubs; suit <= snapshot::SuitDiamonds; ++suit) {
            const CardIndex c = ToCardIndex(rank, suit);
            // Stops the test before RankOf and SuitOf are asked about an index outside the deck.
            ASSERT_LT(c, kDeckSize);
            EXPECT_EQ(RankOf(c), rank);
            EXPECT_EQ(SuitOf(c), suit);
        }
    }
    EXPECT_EQ(ToCardIndex(2, snapshot::SuitClubs), 0);
    EXPECT_EQ(ToCardIndex(14, snapshot::SuitDiamonds), 51);
    EXPECT_EQ(ToCardIndex(0, snapshot::SuitClubs), kNoCard);  // unrecognised rank
    EXPECT_EQ(ToCardIndex(9, 0), kNoCard);                    // unrecognised suit
    EXPECT_EQ(ToCardIndex(15, snapshot::SuitClubs), kNoCard);
    EXPECT_EQ(ToCardIndex(9, 5), kNoCard);
}

TEST(DeckCardTest, DealtHandMustHoldFiveDistinctCardsOfTheDeck) {
    EXPECT_TRUE(IsValidDealtHand({0, 51, 7, 20, 33}));
    EXPECT_FALSE(IsValidDealtHand({0, 51, 7, 20, 7}));
    EXPECT_FALSE(IsValidDealtHand({0, 51, 7, 20, kNoCard}));
    // 52 is the first index past the deck, which ends at 51 with the ace of diamonds. The valid
    // hand above is unsorted, so order does not matter.
    EXPECT_FALSE(IsValidDealtHand({0, 51, 7, 20, 52}));
}

TEST(PayTableTest, PaysFollowTheCategoriesAndAreBounded) {
    EXPECT_EQ(kFullPay.PayOf(HandCategory::NaturalRoyal), 800);
    EXPECT_EQ(kFullPay.PayOf(HandCategory::FourDeuces), 200);
    EXPECT_EQ(kFullPay.PayOf(HandCategory::FiveOfAKind), 15);
    EXPECT_EQ(kNotSoUglyDucks.PayOf(HandCategory::FourOfAKind), 4);
    EXPECT_EQ(kNotSoUglyDucks.PayOf(HandCategory::ThreeOfAKind), 1);
    EXPECT_EQ(kFullPay.PayOf(HandCategory::Nothing), 0);

    EXPECT_TRUE(IsValidPayTable(kFullPay));
    // The limit itself is allowed, one more is not, and neither is a negative pay.
    EXPECT_TRUE(IsValidPayTable({{kMaxPay, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
    EXPECT_FALSE(IsValidPayTable({{kMaxPay + 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));
    EXPECT_FALSE(IsValidPayTable({{800, 200, 25, 15, 9, 5, 3, 2, 2, -1}}));
}

struct CategoryCase {
    const char* hand;
    HandCategory category;
};

TEST(EvaluateDeucesWildTest, CategoryOfEachHand) {
    using C = HandCategory;
    const CategoryCase cases[] = {
        {"TH JH QH KH AH", C::NaturalRoyal},
        {"AH KH QH JH 2H", C::WildRoyal},  // the deuce of the suit is still wild
        {"2C 2D TH JH QH", C::WildRoyal},
        {"JH AH 2C 2D 2S", C::WildRoyal},
        {"2C 2D 2H 2S 7C", C::FourDeuces},
        {"2C 2D 2H 2S AH", C::FourDeuces},  // never a wild royal
        {"7C 7D 7H 2S 2C", C::FiveOfAKind},
        {"2C 2D 2H 7S 7C", C::FiveOfAKind},
        {"7C 7D 7H 7S 2C", C::FiveOfAKind},
        {"5H 6H 7H 8H 9H", C::StraightFlush},
        {"9H TH JH QH KH", C::StraightFlush},
        {"AH 3H 4H 5H 2C", C::StraightFlush},  // wheel with a deuce
        {"4H 5H 6H 2C 2D", C::StraightFlush},
        {"9H JH 2C 2D 2S", C::StraightFlush},
        {"JH AD 2C 2D 2S", C::FourOfAKind},
        {"7C 7D 7H 9S 2C", C::FourOfAKind},  // not a full house
        {"7C 7D 2H 2S 9C", C::FourOfAKind},
        {"7C 7D 7H 7S 9C", C::FourOfAKind},
        {"7C 7D 9H 9S 2C", C::FullHouse},  // two pairs and a deuce
        {"7C 7D 7H 9S 9C", C::FullHouse},
        {"3H 8H JH KH 2H", C::Flush},
        {"3H 8H JH KH 5H", C::Flush},
        {"AC 3D 4H 2S 2C", C::Straight},  // wheel with two deuces
        {"AC 2D 3H 4S 5C", C::Straight},
        {"TC JD QH KS AC", C::Straight},
        {"5C 6D 8H 9S 2C", C::Straight},
        {"2C 2D 9H JS KC", C::Straight},
        {"3C 3D 3H JS KC", C::ThreeOfAKind},
        {"KC KD AH 2S 3C", C::ThreeOfAKind},
        {"2C 2D 8H JS KC", C::ThreeOfAKind},
        {"QC KD AH 2S 3C", C::Nothing},  // a straight never wraps round the ace
        {"KC KD 5H 5S 9C", C::Nothing},
        {"3C 3D 8H JS KC", C::Nothing},
        {"2C 5D 8H JS KC", C::Nothing},
    };
    for (const CategoryCase& c : cases) {
        // Comparing names makes a failure print words; it tells categories apart only while their
        // names differ.
        EXPECT_EQ(CategoryName(EvaluateDeucesWild(Dealt(c.hand))), CategoryName(c.category))
            << c.hand;
    }
}

// The category by its definition: each deuce in turn stands for every card there is (a
// plain two included), and the best natural reading wins.
HandCategory NaturalCategory(const std::array<int32_t, 5>& ranks,
                             const std::array<int32_t, 5>& suits, bool wild) {
    std::array<int32_t, 5> sorted = ranks;
    std::sort(sorted.begin(), sorted.end());
    // Indexed by rank, 2 to 14, so entries 0 and 1 stay zero.
    std::array<int, 15> count{};
    int most = 0;
    for (int32_t r : ranks) {
        most = std::max(most, ++count[static_cast<size_t>(r)]);
    }
    const bool flush =
        std::all_of(suits.begin(), suits.end(), [&](int32_t s) { return s == suits[0]; });
    const bool distinct = std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
    // Five different ranks that span four are consecutive, as 10 to 14. Without the test for
    // distinct ranks, 5 5 6 7 9 would pass too. The ace counts as 14, so the wheel sorts to 2 3 4
    // 5 14, spans 12 and has to be named itself.
    const bool straight = distinct && (sorted[4] - sorted[0] == 4 ||
                                       sorted == std::array<int32_t, 5>{2, 3, 4, 5, 14});
    // Counts ranks seen exactly twice, so three of a kind adds nothing here: 7 7 7 9 9 gives most
    // 3 and pairs 1, a full house.
    int pairs = 0;
    for (int n : count) {
        pairs += n == 2;
    }
    using C = HandCategory;
    // A hand can fit several categories and the first match is returned, so the tests run from the
    // highest down. A royal is also a straight flush, a flush and a straight.
    if (flush && straight && sorted[0] == 10) {
        return wild ? C::WildRoyal : C::NaturalRoyal;
    }
    if (most == 5) {
        return C::FiveOfAKind;
    }
    if (flush && straight) {
        return C::StraightFlush;
    }
    // Must come before the flush: a deuce may repeat a card already there, so 7C 9C and three
    // deuces can become four 7C and a 9C, all of one suit.
    if (most == 4) {
        return C::FourOfAKind;
    }
    if (most == 3 && pairs == 1) {
        return C::FullHouse;
    }
    if (flush) {
        return C::Flush;
    }
    if (straight) {
        return C::Straight;
    }
    if (most == 3) {
        return C::ThreeOfAKind;
    }
    return C::Nothing;
}

HandCategory CategoryBySubstitution(const DealtHand& hand) {
    std::array<int32_t, 5> ranks{}, suits{};
    int deuces = 0;
    for (int k = 0; k < 5; ++k) {
        ranks[k] = RankOf(hand[k]);
        suits[k] = SuitOf(hand[k]);
        // Moves the deuces to the front, so that the first `deuces` places are the ones to fill.
        // Ranks 7 2 9 2 11 become 2 2 9 7 11; suits are swapped alongside to stay with their
        // ranks.
        if (ranks[k] == 2) {
            std::swap(ranks[k], ranks[deuces]);
            std::swap(suits[k], suits[deuces]);
            ++deuces;
        }
    }
    // Settled before any substitution, since NaturalCategory never gives FourDeuces: with a 7 as
    // the fifth card the search would end at five of a kind.
    if (deuces == 4) {
        return HandCategory::FourDeuces;
    }
    HandCategory best = HandCategory::Nothing;
    // Deuces are interchangeable, so each takes a card no lower than the one before.
    const auto substitute = [&](auto& self, int k, int from) -> void {
        // With no deuces this holds at once, and the hand is judged a single time as it stands,
        // with wild false.
        if (k == deuces) {
            best = std::max(best, NaturalCategory(ranks, suits, deuces > 0));
            return;
        }
        for (int c = from; c < kDeckSize; ++c) {
            ranks[k] = RankOf(static_cast<CardIndex>(c));
            suits[k] = SuitOf(static_cast<CardIndex>(c));
            // Passing c and not c + 1 lets two deuces stand for the same card, which five of a
            // kind may need. Two deuces take 52 * 53 / 2 = 1378 trials instead of 2704.
            self(self, k + 1, c);
        }
    };
    // The lambda takes itself as an argument because it cannot call itself by name.
    substitute(substitute, 0, 0);
    return best;
}

TEST(EvaluateDeucesWildTest, AgreesWithSubstitutingEveryCardForEachDeuce) {
    // Every 29th deal: a spread over all deuce counts that stays quick.
    int64_t deal = 0;
    int checked = 0;
    DealtHand h{};
    // The indices rise from loop to loop, so each set of five cards comes up once, whatever its
    // order. The first stops below 48 to leave room for four higher ones.
    for (h[0] = 0; h[0] < 48; ++h[0])
        for (h[1] = static_cast<CardIndex>(h[0] + 1); h[1] < 49; ++h[1])
            for (h[2] = static_cast<CardIndex>(h[1] + 1); h[2] < 50; ++h[2])
                for (h[3] = static_cast<CardIndex>(h[2] + 1); h[3] < 51; ++h[3])
                    for (h[4] = static_cast<CardIndex>(h[3] + 1); h[4] < 52; ++h[4]) {
                        // The counter moves on for skipped deals too; otherwise it would stay at 1
                        // after the first.
                        if (deal++ % 29 != 0) {
                            continue;
                        }
                        ++checked;
                        // Shuffles the places, so an evaluator that relied on sorted cards would
                        // be caught.
                        const DealtHand shown = {h[3], h[0], h[4], h[2], h[1]};
                        ASSERT_EQ(CategoryName(EvaluateDeucesWild(shown)),
                                  CategoryName(CategoryBySubstitution(shown)))
                            << int{h[0]} << " " << int{h[1]} << " " << int{h[2]} << " " << int{h[3]}
                            << " " << int{h[4]};
                    }
    // Deals 0, 29, 58 and so on are checked, so the quotient rounds up: 2598960 deals give 89620.
    EXPECT_EQ(checked, (kDealCount + 28) / 29);
}

}  // namespace
}  // namespace ventrolo::game
