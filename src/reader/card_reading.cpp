/*
 * Reads each card position around the card-area origin into a rank, a suit and a click point. The
 * held mark is looked for first, since it decides how low the glyph boxes lie; rank and suit are
 * then recognized in those boxes, in dark ink and, where that gives nothing, in red. Both reads
 * share one recognizer, which is set up with its glyph set and pixels before each recognition. A
 * rank or suit of 0 means unread and goes to the caller as it is.
 */
#include "reader/card_reading.h"

#include "capture/geometry.h"
#include "capture/search_memo.h"
#include "reader/layout.h"
#include "resources/resource_numbers.h"

namespace ventrolo::reader {

namespace {

constexpr int32_t kInkTolerance = 35;
constexpr int32_t kHeldMarkerTolerance = 25;

bool IsHeld(capture::ScaleOneCopy& page, capture::SearchMemo& searches, const Rect& markerBox,
            const ScaleSlack& slack) {
    // The search has to report a place, but only whether it matched counts here.
    Point found;
    return capture::FindResourceImageRemembered(
        searches, page.Ready(markerBox), resources::bitmaps::HeldMarker, found, markerBox,
        kHeldMarkerTolerance + slack.tolerance, slack.percent);
}

int32_t RankOfLetter(char c) {
    switch (c) {
        case 'J':
            return 11;
        case 'Q':
            return 12;
        case 'K':
            return 13;
        case 'A':
            return 14;
        default:
            return 0;
    }
}

int32_t SuitOfLetter(char c) {
    switch (c) {
        case 'C':
            return snapshot::SuitClubs;
        case 'S':
            return snapshot::SuitSpades;
        case 'H':
            return snapshot::SuitHearts;
        case 'D':
            return snapshot::SuitDiamonds;
        default:
            return 0;
    }
}

// The rank code of the glyphs in `box` (a ten still reads as 1 here), 0 when unread.
int32_t ReadRank(TextRecog& recog, capture::ScaleOneCopy& page, Point origin, const Rect& box,
                 platform::Pixel ink, const ScaleSlack& slack) {
    recog.Init(page.Ready(box), origin, kGlyphSetRanks);
    const std::string text =
        recog.Recognize(box, ink, kInkTolerance + slack.ink, slack.strokeReach);
    const int32_t n = ParseDigits(text);
    // Without this test a ten, read as "11", would pass for a jack, whose rank is 11 too.
    if (n == 11) {
        return 1;  // both glyphs of the ten carry the label 1
    }
    // Text without digits parses to 0, so a face card or an ace lands here: "K" gives 13.
    if (n == 0) {
        return text.empty() ? 0 : RankOfLetter(text.front());
    }
    return n;
}

// The suit code of the pip in `box`, 0 when unread.
int32_t ReadSuit(TextRecog& recog, capture::ScaleOneCopy& page, Point origin, const Rect& box,
                 platform::Pixel ink, const ScaleSlack& slack) {
    recog.Init(page.Ready(box), origin, kGlyphSetSuits);
    const std::string text =
        recog.Recognize(box, ink, kInkTolerance + slack.ink, slack.strokeReach);
    return text.empty() ? 0 : SuitOfLetter(text.front());
}

}  // namespace

snapshot::CardList ReadCards(TextRecog& recog, capture::ScaleOneCopy& page,
                             capture::SearchMemo& searches, Point origin, const ScaleSlack& slack) {
    snapshot::CardList cards;
    for (int k = 0; k < kCardCount; ++k) {
        Rect rankBox = RankGlyphBox(origin, k);
        Rect suitBox = SuitGlyphBox(origin, k);
        snapshot::card c;
        c.held = IsHeld(page, searches, HeldMarkerBox(origin, k), slack);
        // Must come before the reads and the click point, which all take the lowered boxes.
        if (c.held) {
            rankBox = capture::OffsetRectY(rankBox, kHeldShift);
            suitBox = capture::OffsetRectY(suitBox, kHeldShift);
        }
        c.rank = ReadRank(recog, page, origin, rankBox, kDarkInk, slack);
        if (c.rank == 0) {
            c.rank = ReadRank(recog, page, origin, rankBox, kRedInk, slack);
        }
        // The ace is 14, so a 1 can only be a ten.
        if (c.rank == 1) {
            c.rank = 10;
        }
        c.x = rankBox.left + 5;
        c.y = rankBox.top + 5;
        // The suit tries both inks on its own, whichever ink the rank was read in.
        c.suit = ReadSuit(recog, page, origin, suitBox, kDarkInk, slack);
        if (c.suit == 0) {
            c.suit = ReadSuit(recog, page, origin, suitBox, kRedInk, slack);
        }
        cards.push_back(c);
    }
    return cards;
}

}  // namespace ventrolo::reader
