#include "reader/game_screen.h"

#include "capture/geometry.h"
#include "capture/image_search.h"
#include "capture/mouse_input.h"
#include "capture/window_capture.h"
#include "reader/card_reading.h"
#include "resources/resource_numbers.h"

namespace ventrolo::reader {

namespace {

namespace bitmaps = resources::bitmaps;
using snapshot::StateString;

constexpr int32_t kFollowHalfSize = 25;
constexpr int32_t kBandHalfWidth = 30;
constexpr int32_t kFollowCounter = 7;
constexpr int32_t kHomeIconHalfSize = 11;
constexpr int32_t kHomeTolerance = 45;
constexpr int32_t kOverlayTolerance = 55;

}  // namespace

GameScreen::GameScreen(platform::Desktop& desktop) : desktop_(desktop), window_(desktop) {}

GameScreen::~GameScreen() = default;

bool GameScreen::PrimaryButtonHeld() {
    return capture::IsMouseButtonDown(desktop_, false);
}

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

bool GameScreen::FindAnchor(const Rect& region, Point& found) {
    const platform::WindowId w = window_.Handle();
    constexpr int32_t kTolerance = 25;
    return capture::FindResourceImage(snapshot_, bitmaps::CardAreaMarkerA, found, region,
                                      kTolerance) ||
           capture::FindResourceImage(snapshot_, bitmaps::CardAreaMarkerB, found, region,
                                      kTolerance);
}

bool GameScreen::Locate() {
    if (PrimaryButtonHeld()) {
        return located_;  // the user is changing the screen
    }
    if (!window_.FindGameWindow(origin_)) {
        window_.Lost();
        located_ = false;
        origin_ = {};
        return false;
    }

    auto& desktop = desktop_;
    const platform::WindowId w = window_.Handle();
    const Rect rect = desktop.WindowRect(w).value_or(Rect{});
    const int32_t width = rect.right - rect.left;
    const int32_t height = rect.bottom - rect.top;
    const Rect& previous = previousWindowRect_;
    if (width != previous.right - previous.left || height != previous.bottom - previous.top) {
        located_ = false;
    }
    previousWindowRect_ = rect;

    if (window_.PrepareBrowserWindow()) {
        located_ = false;
    }

    if (++regionCounter_ >= kFollowCounter) {
        regionCounter_ = 1;
    }
    Rect region;
    if (located_ && ScreenPhase_ != kPhaseHome && ScreenPhase_ != kPhaseOverlay) {
        regionCounter_ = kFollowCounter;
        const Point a = anchorPoint_;
        region = {a.x - kFollowHalfSize, a.y - kFollowHalfSize, a.x + kFollowHalfSize,
                  a.y + kFollowHalfSize};
    } else {
        region = SearchRegion(regionCounter_, width, height);
    }

    capture::CaptureWindowSnapshot(desktop, w, snapshot_);

    LookForHomeIcon(width);

    Point anchor;
    if (FindAnchor(region, anchor)) {
        anchorPoint_ = anchor;
        origin_ = anchor;
        places_ = LayoutFor(origin_);
        ScreenPhase_ = kPhaseCards;
        located_ = true;
    } else if (window_.PreparedWindow() != platform::kNoWindow &&
               desktop.Exists(window_.PreparedWindow())) {
        origin_ = homePoint_;
        places_ = LayoutFor(origin_);
        ScreenPhase_ = window_.HomeIconSeen() ? kPhaseHome : kPhaseOverlay;
        located_ = true;
    } else {
        origin_ = {};
        located_ = false;
    }
    return located_;
}

void GameScreen::LookForHomeIcon(int32_t width) {
    const platform::WindowId w = window_.Handle();
    const Rect rightEdge{width - 60, 70, width, 375};
    const Rect band{0, rightEdge.top, width, rightEdge.bottom};
    // Exact where the page's place is worked out from it: a fuzzy match may lie a few
    // pixels off the icon.
    auto exactly = [&](const Rect& region) -> std::optional<Point> {
        Point found;
        if (capture::FindResourceImage(snapshot_, bitmaps::HomeIcon, found, region,
                                       kHomeTolerance)) {
            return found;
        }
        return std::nullopt;
    };
    auto near = [](Point p) {
        constexpr int32_t kReach = kHomeIconHalfSize + 3;
        return Rect{p.x - kReach, p.y - kReach, p.x + kReach, p.y + kReach};
    };

    // A page wider than the game keeps the icon away from the window's right edge; there
    // it is followed where it was last seen.
    const std::optional<Point> last = window_.HomeIconAt();
    if (last && last->x - kHomeIconHalfSize < rightEdge.left) {
        if (const auto followed = exactly(near(*last))) {
            homePoint_ = *followed;
            window_.SawHomeIcon(true, followed);
            return;
        }
    }
    Point home;
    bool seen = capture::FindResourceImageFuzzy(snapshot_, bitmaps::HomeIcon, home, rightEdge,
                                                kHomeTolerance, 15);
    const std::optional<Point> at = exactly(seen ? near(home) : band);
    if (!seen && at) {
        seen = true;
        home = *at;
    }
    if (seen) {
        homePoint_ = home;
    }
    window_.SawHomeIcon(seen, at);
}

bool GameScreen::TestElement(int slot) {
    struct Test {
        int32_t bitmap;
        int32_t tolerance;
    };
    const Test test = slot == snapshot::kSlotBetMax    ? Test{bitmaps::MiddleGoldStrip, 25}
                      : slot == snapshot::kSlotBetStep ? Test{bitmaps::LeftGoldStrip, 25}
                                                       : Test{bitmaps::GreenButtonStrip, 35};
    Point found;
    return capture::FindResourceImage(snapshot_, test.bitmap, found, places_.ElementRect[slot],
                                      test.tolerance);
}

void GameScreen::TestOverlayContinue(StateString& state) {
    const int slot = snapshot::kSlotContinue;
    Point c;
    if (!capture::FindResourceImageFuzzy(snapshot_, bitmaps::ContinueLabel, c,
                                         places_.ElementRect[slot], kOverlayTolerance, 20)) {
        return;
    }
    state[slot] = snapshot::kSeen;
    pictures_.ElementPicture[slot] = {};
    places_.ElementRect[slot] = {c.x - 70, c.y - 15, c.x + 70, c.y + 15};
}

void GameScreen::TestOverlayReturnToGame(StateString& state) {
    const int slot = snapshot::kSlotReturnToGame;
    const Rect area = places_.ElementRect[slot];
    Point c;
    auto find = [&](int32_t bitmap) {
        return capture::FindResourceImageFuzzy(snapshot_, bitmap, c, area, kOverlayTolerance, 20);
    };
    Rect button;
    if (find(bitmaps::ContinueGameLabelA) || find(bitmaps::ContinueGameLabelB)) {
        // The label is the caption's right part; the button reaches further left.
        button = {c.x - 90, c.y - 15, c.x + 50, c.y + 15};
    } else if (find(bitmaps::BackToGameLabelA) || find(bitmaps::BackToGameLabelB)) {
        button = {c.x - 70, c.y - 15, c.x + 70, c.y + 15};
    } else {
        return;
    }
    state[slot] = snapshot::kSeen;
    pictures_.ElementPicture[slot] = {};
    places_.ElementRect[slot] = button;
}

snapshot::Reading GameScreen::GetState() {
    snapshot::Reading reading;
    if (!Locate()) {
        reading.pictures = pictures_;
        return reading;
    }
    if (PrimaryButtonHeld()) {
        return lastReading_;
    }
    StateString& state = reading.state;
    const platform::WindowId w = window_.Handle();
    if (ScreenPhase_ == kPhaseCards) {
        auto mark = [&](int slot) {
            if (TestElement(slot)) {
                state[slot] = snapshot::kSeen;
            }
        };
        mark(snapshot::kSlotBetMax);
        mark(snapshot::kSlotBetStep);
        mark(snapshot::SlotSeen(state, snapshot::kSlotBetMax) ? snapshot::kSlotDeal
                                                              : snapshot::kSlotDraw);
        reading.cards = ReadCards(recog_, snapshot_, origin_);
        reading.BetDisplayValue = ReadBetDisplay();
        reading.tokens = ReadTokenCounter();
        pictures_.CardAreaRect = CardAreaPictureBox(origin_);
        pictures_.CardAreaPicture = Cut(pictures_.CardAreaRect);
    } else if (ScreenPhase_ == kPhaseOverlay) {
        TestOverlayContinue(state);
        TestOverlayReturnToGame(state);
    }
    for (int slot = 0; slot < snapshot::kSlotCount; ++slot) {
        if (snapshot::SlotSeen(state, slot) && !pictures_.ElementPicture[slot]) {
            pictures_.ElementPicture[slot] = Cut(places_.ElementRect[slot]);
        }
    }
    reading.places = places_;
    reading.pictures = pictures_;
    lastReading_ = reading;
    return reading;
}

std::shared_ptr<const platform::Bitmap> GameScreen::Cut(const Rect& r) {
    auto picture = std::make_shared<platform::Bitmap>();
    capture::CaptureRegion(snapshot_, r, *picture);
    return picture;
}

bool GameScreen::IsLocated() {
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
    const Rect page =
        ScreenPhase_ == kPhaseCards ? PageAroundOrigin(origin_) : PageAroundHomeIcon(origin_);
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

void GameScreen::ClickInWindow(const Rect& target) {
    const platform::WindowId w = window_.Handle();
    if (capture::PointInWindow(desktop_, w, target.left, target.top) &&
        capture::PointInWindow(desktop_, w, target.right, target.bottom)) {
        capture::ClickInRect(desktop_, w, target, capture::MouseButton::Left, true, 20, 0, 8);
    }
}

int32_t GameScreen::ReadBetDisplay() {
    recog_.Init(snapshot_, origin_, kGlyphSetBet);
    return ParseDigits(recog_.Recognize(BetDisplayBox(origin_), platform::MakePixel(255, 255, 255),
                                        platform::MakePixel(0, 0, 0), 25));
}

int32_t GameScreen::ReadTokenCounter() {
    recog_.Init(snapshot_, origin_, kGlyphSetTokens);
    return ParseDigits(recog_.Recognize(TokenCounterBox(origin_),
                                        platform::MakePixel(222, 210, 171),
                                        platform::MakePixel(255, 255, 255), 25));
}

}  // namespace ventrolo::reader
