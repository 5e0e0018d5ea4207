/*
 * Follows the game in its window from one look to the next and reads what it shows. Locate takes
 * one copy of the window, settles the scale its page is drawn at, and searches it for the
 * card-area marker and the home icon; the origin, the element places and the screen phase follow
 * from what was seen. GetState then tests, reads and cuts pictures from that same copy, so its
 * parts belong to one moment. Positions are kept in scale 1 coordinates and turned into screen
 * pixels for cutting the card area, checking for cover and clicking.
 */
#include "reader/game_screen.h"

#include <algorithm>

#include "capture/geometry.h"
#include "capture/image_search.h"
#include "capture/mouse_input.h"
#include "capture/window_capture.h"
#include "reader/card_reading.h"
#include "reader/needle_fit.h"
#include "reader/scale_slack.h"
#include "resources/resource_numbers.h"

namespace ventrolo::reader {

namespace {

namespace bitmaps = resources::bitmaps;
using snapshot::StateString;

constexpr int32_t kFollowHalfSize = 25;
constexpr int32_t kBandHalfWidth = 30;
// Counters 1 to 6 name the parts of a sweep, so this value serves both as the mark of following
// and as the point where the sweep wraps.
constexpr int32_t kFollowCounter = 7;
constexpr int32_t kNumberInkTolerance = 25;
constexpr int32_t kHomeIconHalfSize = 11;
constexpr int32_t kHomeTolerance = 45;
constexpr int32_t kOverlayTolerance = 55;

}  // namespace

GameScreen::GameScreen(platform::Desktop& desktop) : desktop_(desktop), window_(desktop) {}

GameScreen::~GameScreen() = default;

bool GameScreen::PrimaryButtonHeld() {
    return capture::IsMouseButtonDown(desktop_, false);
}

// Four quarters, then a vertical and a horizontal band over their seams, where a marker cut by a
// quarter's edge would be missed. In a window 800 wide, counter 5 covers x from 370 to 430. Any
// other counter gets the horizontal band.
Rect GameScreen::SearchRegion(int32_t counter, int32_t w, int32_t h) {
    switch (counter) {
        case 1:
            return {0, 0, w / 2, h / 2};
        case 2:
            return {w / 2, 0, w, h / 2};
        case 3:
            return {0, h / 2, w / 2, h};
        case 4:
            return {w / 2, h / 2, w, h};
        case 5:
            return {w / 2 - kBandHalfWidth, 0, w / 2 + kBandHalfWidth, h};
        default:
            return {0, h / 2 - kBandHalfWidth, w, h / 2 + kBandHalfWidth};
    }
}

bool GameScreen::Find(int32_t bitmap, const Rect& area, int32_t tolerance, int32_t percent,
                      Point& found) {
    const ScaleSlack slack = SlackAt(page_.Scale());
    return capture::FindResourceImageRemembered(searches_, page_.Ready(area), bitmap, found, area,
                                                tolerance + slack.tolerance,
                                                percent + slack.percent);
}

Point GameScreen::Settled(int32_t bitmap, Point found) {
    if (page_.Scale().IsOne()) {
        return found;
    }
    const Rect area = SettleArea(bitmap, found);
    const capture::SearchQuestion question{capture::SearchKind::kClosestCentre, bitmap, area};
    return searches_
        .Ask(page_.Ready(area), question,
             [&] {
                 return capture::SearchAnswer{true, Settle(page_, bitmap, found)};
             })
        .at;
}

// The first marker that matches wins, and its number goes along with the centre so that a scale
// can be fitted to the right picture.
std::optional<SeenNeedle> GameScreen::FindAnchor(const Rect& region) {
    constexpr int32_t kTolerance = 25;
    for (const int32_t marker : {bitmaps::CardAreaMarkerA, bitmaps::CardAreaMarkerB}) {
        Point found;
        if (Find(marker, region, kTolerance, 0, found)) {
            return SeenNeedle{marker, Settled(marker, found)};
        }
    }
    return std::nullopt;
}

std::optional<SeenNeedle> GameScreen::HomeIconSeenAt() const {
    if (!window_.HomeIconSeen()) {
        return std::nullopt;
    }
    // The icon may be seen without an exact place; homePoint_ then holds the looser hit that
    // LookForHomeIcon has just stored.
    return SeenNeedle{bitmaps::HomeIcon, window_.HomeIconAt().value_or(homePoint_)};
}

PageSighting GameScreen::LookAt(const capture::PageScale& scale, bool follow) {
    // Has to come first: the searches below read page_ and take their slack from its scale.
    page_.Reset(snapshot_, scale);
    const Rect& rect = window_.RectAtLook();
    const int32_t width =
        capture::PageLength(rect.right - rect.left, scale.quarters, scale.phase.x);
    const int32_t height =
        capture::PageLength(rect.bottom - rect.top, scale.quarters, scale.phase.y);
    Rect region;
    if (follow) {
        const Point a = anchorPoint_;
        region = {a.x - kFollowHalfSize, a.y - kFollowHalfSize, a.x + kFollowHalfSize,
                  a.y + kFollowHalfSize};
    } else {
        region = SearchRegion(regionCounter_, width, height);
    }
    LookForHomeIcon(width);
    PageSighting seen;
    seen.anchor = FindAnchor(region);
    seen.home = HomeIconSeenAt();
    return seen;
}

PageSighting GameScreen::LookAcrossPage(const capture::PageScale& scale) {
    page_.Reset(snapshot_, scale);
    LookForHomeIcon(page_.Width());
    PageSighting seen;
    seen.home = HomeIconSeenAt();
    if (seen.home) {
        // So large a page comes down to a small copy: all of it is searched for the game.
        seen.anchor = FindAnchor({0, 0, page_.Width(), page_.Height()});
    }
    return seen;
}

std::optional<int32_t> GameScreen::FindUnreadableScale(
    const std::optional<capture::PageScale>& kept) {
    // Each look tried below overwrites homePoint_, the window's icon sighting and page_. All three
    // are set again afterwards, because the rest of the reading still uses them.
    const Point keptHome = homePoint_;
    const auto percent = scales_.FindUnreadablePercent(
        [&](const capture::PageScale& scale) { return LookAcrossPage(scale); });
    // The rest of the look goes on with what the kept scale showed: no icon.
    window_.SawHomeIcon(std::nullopt, std::nullopt);
    homePoint_ = keptHome;
    page_.Reset(snapshot_, kept.value_or(capture::PageScale{}));
    return percent;
}

Point GameScreen::ScreenOrigin() const {
    // A zero origin stands for "not found" and must stay zero, so it is not converted.
    const auto scale = window_.Scale();
    return scale && origin_ != Point{} ? capture::ToScreen(*scale, origin_) : origin_;
}

bool GameScreen::Locate() {
    // No new copy is taken while the button is down: page_, origin_ and the places stay those of
    // the look before.
    if (PrimaryButtonHeld()) {
        return located_;  // the user is changing the screen
    }
    if (!window_.FindGameWindow(ScreenOrigin())) {
        window_.Lost();
        zoomWatch_.Forget();
        located_ = false;
        origin_ = {};
        unreadablePercent_.reset();
        shownPays_.Forget();
        return false;
    }

    // Clearing located_ turns following off for this look, so the marker is sought by regions and
    // not around its old place.
    if (window_.PrepareForLook()) {
        located_ = false;
        zoomWatch_.Forget();
    }

    // Steps 1 to 6 and back to 1. Following leaves the counter at 7, so the first look after
    // losing the game starts a fresh sweep at region 1.
    if (++regionCounter_ >= kFollowCounter) {
        regionCounter_ = 1;
    }
    // Only the card phase has a marker to follow; in the other two phases the origin is the home
    // icon's place.
    const bool follow = located_ && ScreenPhase_ != kPhaseHome && ScreenPhase_ != kPhaseOverlay;
    if (follow) {
        regionCounter_ = kFollowCounter;
    }

    capture::CaptureWindowSnapshot(desktop_, window_.Handle(), snapshot_);

    // A window's scale is found from how well each readable one fits, and kept. In doubt
    // it is sought again, and the old one kept until another fits: an overlay hides
    // every anchor a scale is found by, yet is read at the page's scale.
    PageSighting seen;
    std::optional<capture::PageScale> scale = window_.Scale();
    if (!scale || window_.ScaleInDoubt()) {
        const auto look = [&](const capture::PageScale& tried) { return LookAt(tried, follow); };
        if (const auto found = scales_.FindReadable(look)) {
            scale = found->scale;
            window_.SetScale(scale);
            window_.SawGame();
            phaseByAnchor_ = found->byAnchor;
        }
    }
    if (!scale) {
        window_.SawHomeIcon(std::nullopt, std::nullopt);  // not at any scale that fits
    } else {
        // Looked at again even when a scale was just found: the trials leave page_ and the home
        // icon's state as the last scale tried had them.
        seen = LookAt(*scale, follow);
        // The home icon alone fits more than one phase about as well; the card area's
        // marker beside it settles which.
        if (seen.anchor && !phaseByAnchor_) {
            // Set before fitting, so the phase is settled by the marker once for each scale found.
            // The second look is needed because a new phase moves the page's coordinates.
            phaseByAnchor_ = true;
            scale = scales_.FitPhase(*scale, seen.Needles()).scale;
            window_.SetScale(scale);
            seen = LookAt(*scale, follow);
        }
    }

    // What origin_ means depends on the phase: the marker's centre here, the home icon's centre in
    // the branch below. IsCovered chooses its page rectangle by the same distinction.
    if (seen.anchor) {
        anchorPoint_ = seen.anchor->centre;
        origin_ = seen.anchor->centre;
        places_ = LayoutFor(origin_);
        ScreenPhase_ = kPhaseCards;
        located_ = true;
    } else if (window_.PreparedWindow() != platform::kNoWindow &&
               desktop_.Exists(window_.PreparedWindow())) {
        // Under an overlay the icon is not seen in this look, so this is the place where it was
        // last found.
        origin_ = homePoint_;
        places_ = LayoutFor(origin_);
        ScreenPhase_ = window_.HomeIconSeen() ? kPhaseHome : kPhaseOverlay;
        located_ = true;
    } else {
        origin_ = {};
        located_ = false;
    }
    // Neither the game nor the home icon for a whole sweep: the page may be drawn at
    // another scale now.
    blindLooks_ = seen.anchor || window_.HomeIconSeen() ? 0 : blindLooks_ + 1;
    // Six blind looks make a sweep, one for each region. The count then starts over, so the search
    // through the unreadable scales runs no more than once in six such looks; its result replaces
    // the old percentage even when it is empty.
    if (blindLooks_ >= kFollowCounter - 1) {
        blindLooks_ = 0;
        window_.DoubtScale();
        unreadablePercent_ = FindUnreadableScale(scale);
        if (unreadablePercent_) {
            window_.SawGame();  // too large to read, which the zoom reset may mend
        }
    } else if (seen.anchor) {
        // The marker was read, so the scale is no longer too large. The home icon alone does not
        // prove that and leaves the percentage standing.
        unreadablePercent_.reset();
    }
    return located_;
}

// Tries the icon's last exact place first, then a loose match at the right edge, then an exact
// match near that hit or, without one, across the whole band. Writes homePoint_ and the window's
// sighting for HomeIconSeenAt to pick up.
void GameScreen::LookForHomeIcon(int32_t width) {
    // On a page 848 wide this spans x from 788 to 848 and y from 70 to 375, which holds the icon's
    // centre at (817, 100).
    const Rect rightEdge{width - 60, 70, width, 375};
    const Rect band{0, rightEdge.top, width, rightEdge.bottom};
    // Exact where the page's place is worked out from it: a fuzzy match may lie a few
    // pixels off the icon.
    auto exactly = [&](const Rect& region) -> std::optional<Point> {
        Point found;
        if (Find(bitmaps::HomeIcon, region, kHomeTolerance, 0, found)) {
            return Settled(bitmaps::HomeIcon, found);
        }
        return std::nullopt;
    };
    auto near = [](Point p) {
        // The icon's half size and 3 pixels to spare: a box reaching 14 pixels each way from the
        // centre.
        constexpr int32_t kReach = kHomeIconHalfSize + 3;
        return Rect{p.x - kReach, p.y - kReach, p.x + kReach, p.y + kReach};
    };

    // A page wider than the game keeps the icon away from the window's right edge; there
    // it is followed where it was last seen. So it is away from scale 1, where each page
    // pixel looked at is brought down from the screen first.
    const std::optional<Point> last = window_.HomeIconAt();
    if (last && (last->x - kHomeIconHalfSize < rightEdge.left || !page_.Scale().IsOne())) {
        // A miss here is no verdict; the wider searches below still run.
        if (const auto followed = exactly(near(*last))) {
            homePoint_ = *followed;
            window_.SawHomeIcon(followed, followed);
            return;
        }
    }
    Point home;
    bool seen = Find(bitmaps::HomeIcon, rightEdge, kHomeTolerance, 15, home);
    if (seen) {
        home = Settled(bitmaps::HomeIcon, home);  // within the slack a hit lies further off
    }
    // A loose hit limits the exact search to its surroundings. An exact hit in the band still
    // counts as seen when the loose search found nothing at the edge.
    const std::optional<Point> at = exactly(seen ? near(home) : band);
    if (!seen && at) {
        seen = true;
        home = *at;
    }
    // When the icon is not seen, homePoint_ keeps its last value, which Locate uses as the origin
    // under an overlay.
    if (seen) {
        homePoint_ = home;
    }
    // The first argument may be a loose hit, the second is only ever an exact one, so the icon can
    // be reported as seen with no exact place.
    window_.SawHomeIcon(seen ? std::optional(home) : std::nullopt, at);
}

bool GameScreen::TestElement(int slot) {
    struct Test {
        int32_t bitmap;
        int32_t tolerance;
    };
    // Deal and draw share the green strip, so this test alone cannot tell them apart; GetState
    // decides which of the two to ask for.
    const Test test = slot == snapshot::kSlotBetMax    ? Test{bitmaps::MiddleGoldStrip, 25}
                      : slot == snapshot::kSlotBetStep ? Test{bitmaps::LeftGoldStrip, 25}
                                                       : Test{bitmaps::GreenButtonStrip, 35};
    Point found;
    return Find(test.bitmap, places_.ElementRect[slot], test.tolerance, 0, found);
}

void GameScreen::TestOverlayContinue(StateString& state) {
    const int slot = snapshot::kSlotContinue;
    Point c;
    if (!Find(bitmaps::ContinueLabel, places_.ElementRect[slot], kOverlayTolerance, 20, c)) {
        return;
    }
    state[slot] = snapshot::kSeen;
    // Emptied so that GetState cuts a new picture at the button's new place; a picture that is
    // present is kept.
    pictures_.ElementPicture[slot] = {};
    // Narrows the wide search area to the button around its label. LayoutFor sets the wide area
    // again at the next full look.
    places_.ElementRect[slot] = {c.x - 70, c.y - 15, c.x + 70, c.y + 15};
}

void GameScreen::TestOverlayReturnToGame(StateString& state) {
    const int slot = snapshot::kSlotReturnToGame;
    const Rect area = places_.ElementRect[slot];
    const int32_t labels[] = {bitmaps::ContinueGameLabelA, bitmaps::ContinueGameLabelB,
                              bitmaps::BackToGameLabelA, bitmaps::BackToGameLabelB};
    // At scale 1 the first label found is the caption's. Within the slack of another scale
    // the "GAME" that ends both captions lets either label match: the closest one is.
    std::optional<int32_t> label;
    Point c;
    int64_t closest = 0;
    for (const int32_t bitmap : labels) {
        Point found;
        if (!Find(bitmap, area, kOverlayTolerance, 20, found)) {
            continue;
        }
        if (page_.Scale().IsOne()) {
            label = bitmap;
            c = found;
            break;
        }
        // Settled before measuring, so that each label is compared at its own best place and not
        // at the first spot within tolerance.
        found = Settled(bitmap, found);
        const int64_t distance = MeanDistance(page_, bitmap, found);
        // The strict comparison keeps the earlier label when two fit equally well.
        if (!label || distance < closest) {
            label = bitmap;
            c = found;
            closest = distance;
        }
    }
    if (!label) {
        return;
    }
    const bool continueGame =
        *label == bitmaps::ContinueGameLabelA || *label == bitmaps::ContinueGameLabelB;
    // The continue-game label is the caption's right part; that button reaches further left.
    const Rect button = continueGame ? Rect{c.x - 90, c.y - 15, c.x + 50, c.y + 15}
                                     : Rect{c.x - 70, c.y - 15, c.x + 70, c.y + 15};
    state[slot] = snapshot::kSeen;
    pictures_.ElementPicture[slot] = {};
    places_.ElementRect[slot] = button;
}

snapshot::Reading GameScreen::GetState() {
    snapshot::Reading reading;
    // Without a located game the reading carries no elements or cards, only the pictures cut
    // earlier.
    if (!Locate()) {
        reading.pictures = pictures_;
        return reading;
    }
    // Asked again because the button may have gone down during the look, or before it, when Locate
    // returned without a fresh copy. The previous reading is repeated whole.
    if (PrimaryButtonHeld()) {
        return lastReading_;
    }
    StateString& state = reading.state;
    if (ScreenPhase_ == kPhaseCards) {
        auto mark = [&](int slot) {
            if (TestElement(slot)) {
                state[slot] = snapshot::kSeen;
            }
        };
        mark(snapshot::kSlotBetMax);
        mark(snapshot::kSlotBetStep);
        // Must follow the bet-max test, whose result it reads: with bet-max on screen the green
        // button is deal, otherwise draw.
        mark(snapshot::SlotSeen(state, snapshot::kSlotBetMax) ? snapshot::kSlotDeal
                                                              : snapshot::kSlotDraw);
        reading.cards = ReadCards(recog_, page_, searches_, origin_, SlackAt(page_.Scale()));
        reading.BetDisplayValue = ReadBetDisplay();
        reading.tokens = ReadTokenCounter();
        if (shownPays_.ReadingDue()) {
            shownPays_.Read(ReadPayTable(recog_, page_, origin_, SlackAt(page_.Scale())));
        }
        reading.shownPays = shownPays_.Rows();
        pictures_.CardAreaRect = CardAreaPictureBox(origin_);
        // As the screen shows it: the display fits it into its box whatever the scale. Kept
        // while the screen shows the same, which comparing tells for less than a new cut.
        const Rect shown = capture::CoveringScreenRect(page_.Scale(), pictures_.CardAreaRect);
        if (!pictures_.CardAreaPicture ||
            !capture::RegionShows(snapshot_, shown, *pictures_.CardAreaPicture)) {
            // A new bitmap each time and not the old one overwritten: readings handed out earlier
            // share the old picture.
            auto picture = std::make_shared<platform::Bitmap>();
            capture::CaptureRegion(snapshot_, shown, *picture);
            pictures_.CardAreaPicture = std::move(picture);
        }
    } else if (ScreenPhase_ == kPhaseOverlay) {
        TestOverlayContinue(state);
        TestOverlayReturnToGame(state);
    }
    // A slot's picture is cut the first time the element is seen and then kept; the overlay tests
    // empty theirs, so those are cut anew each time they are found.
    for (int slot = 0; slot < snapshot::kSlotCount; ++slot) {
        if (snapshot::SlotSeen(state, slot) && !pictures_.ElementPicture[slot]) {
            pictures_.ElementPicture[slot] = Cut(places_.ElementRect[slot]);
        }
    }
    reading.places = places_;
    reading.pictures = pictures_;
    lastReading_ = reading;
    WatchZoom(reading);
    return reading;
}

void GameScreen::WatchZoom(const snapshot::Reading& reading) {
    using Look = ZoomWatch::Look;
    // With no cards in the reading, as under an overlay, nothing counts as unreadable.
    const bool unreadable = std::ranges::any_of(
        reading.cards, [](const snapshot::card& c) { return c.rank == 0 || c.suit == 0; });
    // Unread cards count against the game only while draw shows; before the deal there may be no
    // faces to read.
    const bool dealt = snapshot::SlotSeen(reading.state, snapshot::kSlotDraw);
    const bool gameSeen =
        reading.state.find(snapshot::kSeen) != StateString::npos && !(dealt && unreadable);
    // Cover is checked first, since what is read through another window says nothing about the
    // zoom.
    const Look look = IsCovered() ? Look::Unknown : gameSeen ? Look::GameSeen : Look::GameLost;
    const uint32_t now = desktop_.TickCount();
    // The window is asked for a reset only when the watch calls for one, and the watch is told
    // only when the window reports it done.
    if (zoomWatch_.Observe(look, now) && window_.ResetZoomAgain()) {
        zoomWatch_.ResetSent(now);
    }
}

std::shared_ptr<const platform::Bitmap> GameScreen::Cut(const Rect& r) {
    auto picture = std::make_shared<platform::Bitmap>();
    // Cut from the page at scale 1, unlike the card area's picture; Ready has to bring `r` down
    // before it is copied.
    capture::CaptureRegion(page_.Ready(r), r, *picture);
    return picture;
}

bool GameScreen::IsLocated() {
    // Stricter than located_: it also needs a window, and an origin with either coordinate at zero
    // counts as not found.
    return window_.HasWindow() && origin_.x != 0 && origin_.y != 0;
}

bool GameScreen::IsCovered() {
    if (!IsLocated()) {
        return false;
    }
    auto& desktop = desktop_;
    const platform::WindowId w = window_.Handle();
    const auto window = desktop.WindowRect(w);
    if (!window) {
        return false;
    }
    // The page rectangle is relative to the window; the window's screen corner is added below,
    // because the windows above are given in screen pixels.
    const Rect page = capture::OuterScreenRect(page_.Scale(), ScreenPhase_ == kPhaseCards
                                                                  ? PageAroundOrigin(origin_)
                                                                  : PageAroundHomeIcon(origin_));
    const Rect onScreen{window->left + page.left, window->top + page.top, window->left + page.right,
                        window->top + page.bottom};
    for (const Rect& above : desktop.RectsAbove(w)) {
        if (Overlap(above, onScreen)) {
            return true;
        }
    }
    return false;
}

bool GameScreen::ShowsGameButtons() {
    return IsLocated() && ScreenPhase_ == kPhaseCards;
}

bool GameScreen::IsLocatedAndForeground() {
    return IsLocated() && window_.Handle() == desktop_.ForegroundWindow();
}

bool GameScreen::ClickInWindow(const Rect& target, capture::UserActivity& user) {
    const platform::WindowId w = window_.Handle();
    // Away from scale 1 a browser may round the pointer's page position either way: the
    // click keeps a page pixel clear of the target's edges.
    const bool margin =
        !page_.Scale().IsOne() && target.right - target.left > 2 && target.bottom - target.top > 2;
    // A target from 100 to 140 is aimed at as 101 to 139. One 2 pixels or less in either direction
    // is kept whole, as the margin would leave nothing of it.
    const Rect aimed =
        margin ? Rect{target.left + 1, target.top + 1, target.right - 1, target.bottom - 1}
               : target;
    const Rect onScreen = capture::ClickScreenRect(page_.Scale(), aimed);
    // Two opposite corners are tested, so a target reaching past any edge of the window is refused
    // before the mouse is touched.
    if (!capture::PointInWindow(desktop_, w, onScreen.left, onScreen.top) ||
        !capture::PointInWindow(desktop_, w, onScreen.right, onScreen.bottom)) {
        return false;
    }
    const capture::ClickResult result =
        capture::ClickInRect(user, w, onScreen, capture::MouseButton::Left, true, 20, 0, 8);
    return result == capture::ClickResult::Made || result == capture::ClickResult::Doubtful;
}

int32_t GameScreen::ReadBetDisplay() {
    // Reads the copy of the last look, so the number is as old as that look and depends on origin_
    // being the card area's.
    return ReadNumber(BetDisplayBox(origin_), kGlyphSetBet, platform::MakePixel(255, 255, 255));
}

int32_t GameScreen::ReadTokenCounter() {
    return ReadNumber(TokenCounterBox(origin_), kGlyphSetTokens,
                      platform::MakePixel(222, 210, 171));
}

int32_t GameScreen::ReadNumber(const Rect& box, int32_t glyphSet, platform::Pixel ink) {
    const ScaleSlack slack = SlackAt(page_.Scale());
    // recog_ also serves the cards and the pay table, so the glyph set has to be chosen again for
    // each number.
    recog_.Init(page_.Ready(box), origin_, glyphSet);
    return ParseDigits(
        recog_.Recognize(box, ink, kNumberInkTolerance + slack.ink, slack.strokeReach));
}

}  // namespace ventrolo::reader
