#include "reader/game_screen.h"

#include "capture/geometry.h"
#include "capture/image_search.h"
#include "capture/mouse_input.h"
#include "capture/window_capture.h"
#include "reader/card_reading.h"
#include "resources/resource_numbers.h"
#include "settings/settings.h"

namespace ventrolo::reader {

namespace {

namespace bitmaps = resources::bitmaps;
using snapshot::StateString;
using platform::CurrentDesktop;

constexpr int32_t kFollowHalfSize = 25;
constexpr int32_t kBandHalfWidth = 30;
constexpr int32_t kFollowCounter = 7;
constexpr int32_t kHomeIconHalfSize = 11;

// Runs one search at its tolerance and puts the tolerance back to rest.
template <typename Search>
bool WithTolerance(int32_t tolerance, Search search) {
    capture::SearchState().MatchTolerance = tolerance;
    const bool found = search();
    capture::SearchState().MatchTolerance = 0;
    return found;
}

bool PrimaryButtonHeld() { return capture::IsMouseButtonDown(false); }

}  // namespace

ScreenValues& Screen() {
    static ScreenValues values;
    return values;
}

void ResetScreen() { Screen() = ScreenValues{}; }

GameScreen::GameScreen() = default;

GameScreen::~GameScreen() { capture::Capture().WindowSnapshot = {}; }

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
    return WithTolerance(25, [&] {
        return capture::FindResourceImage(w, bitmaps::CardAreaMarkerA, found, region) ||
               capture::FindResourceImage(w, bitmaps::CardAreaMarkerB, found, region);
    });
}

bool GameScreen::Locate() {
    auto& s = Screen();
    auto& discovery = Discovery();
    if (PrimaryButtonHeld()) {
        return s.located;  // the user is changing the screen
    }
    if (!window_.FindGameWindow(origin_)) {
        discovery.preparedWindow = platform::kNoWindow;
        discovery.homeIconSeen = false;
        s.located = false;
        origin_ = {};
        return false;
    }

    auto& desktop = CurrentDesktop();
    const platform::WindowId w = window_.Handle();
    const Rect rect = desktop.WindowRect(w).value_or(Rect{});
    const int32_t width = rect.right - rect.left;
    const int32_t height = rect.bottom - rect.top;
    const Rect& previous = s.previousWindowRect;
    if (width != previous.right - previous.left || height != previous.bottom - previous.top) {
        s.located = false;
    }
    s.previousWindowRect = rect;

    if (window_.PrepareBrowserWindow()) {
        s.located = false;
    }

    if (++s.regionCounter >= kFollowCounter) {
        s.regionCounter = 1;
    }
    Rect region;
    if (s.located && s.ScreenPhase != kPhaseHome && s.ScreenPhase != kPhaseOverlay) {
        s.regionCounter = kFollowCounter;
        const Point a = s.anchorPoint;
        region = {a.x - kFollowHalfSize, a.y - kFollowHalfSize, a.x + kFollowHalfSize,
                  a.y + kFollowHalfSize};
    } else {
        region = SearchRegion(s.regionCounter, width, height);
    }

    capture::CaptureWindowSnapshot(w, capture::Capture().WindowSnapshot);

    LookForHomeIcon(width);

    Point anchor;
    if (FindAnchor(region, anchor)) {
        s.anchorPoint = anchor;
        origin_ = anchor;
        ComputeLayout(origin_.x, origin_.y);
        s.ScreenPhase = kPhaseCards;
        s.located = true;
    } else if (discovery.preparedWindow != platform::kNoWindow &&
               desktop.Exists(discovery.preparedWindow)) {
        origin_ = s.homePoint;
        ComputeLayout(origin_.x, origin_.y);
        s.ScreenPhase = discovery.homeIconSeen ? kPhaseHome : kPhaseOverlay;
        s.located = true;
    } else {
        origin_ = {};
        s.located = false;
    }
    return s.located;
}

void GameScreen::LookForHomeIcon(int32_t width) {
    auto& discovery = Discovery();
    const platform::WindowId w = window_.Handle();
    const Rect rightEdge{width - 60, 70, width, 375};
    const Rect band{0, rightEdge.top, width, rightEdge.bottom};
    // Exact where the page's place is worked out from it: a fuzzy match may lie a few
    // pixels off the icon.
    auto exactly = [&](const Rect& region) -> std::optional<Point> {
        Point found;
        if (WithTolerance(45, [&] {
                return capture::FindResourceImage(w, bitmaps::HomeIcon, found, region);
            })) {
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
    const std::optional<Point> last = discovery.homeIconAt;
    if (last && last->x - kHomeIconHalfSize < rightEdge.left) {
        discovery.homeIconAt = exactly(near(*last));
        if (discovery.homeIconAt) {
            discovery.homeIconSeen = true;
            Screen().homePoint = *discovery.homeIconAt;
            return;
        }
    }
    Point home;
    discovery.homeIconSeen = WithTolerance(45, [&] {
        return capture::FindResourceImageFuzzy(w, bitmaps::HomeIcon, home, rightEdge, 15);
    });
    discovery.homeIconAt = exactly(discovery.homeIconSeen ? near(home) : band);
    if (!discovery.homeIconSeen && discovery.homeIconAt) {
        discovery.homeIconSeen = true;
        home = *discovery.homeIconAt;
    }
    if (discovery.homeIconSeen) {
        Screen().homePoint = home;
    }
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
    return WithTolerance(test.tolerance, [&] {
        return capture::FindResourceImage(window_.Handle(), test.bitmap, found,
                                          Layout().ElementRect[slot]);
    });
}

void GameScreen::TestOverlayContinue(StateString& state) {
    const int slot = snapshot::kSlotContinue;
    Point c;
    if (!WithTolerance(55, [&] {
            return capture::FindResourceImageFuzzy(window_.Handle(), bitmaps::ContinueLabel, c,
                                                   Layout().ElementRect[slot], 20);
        })) {
        return;
    }
    state[slot] = snapshot::kSeen;
    Screen().ElementPicture[slot] = {};
    Layout().ElementRect[slot] = {c.x - 70, c.y - 15, c.x + 70, c.y + 15};
}

void GameScreen::TestOverlayReturnToGame(StateString& state) {
    const int slot = snapshot::kSlotReturnToGame;
    const Rect area = Layout().ElementRect[slot];
    Point c;
    auto find = [&](int32_t bitmap) {
        return WithTolerance(55, [&] {
            return capture::FindResourceImageFuzzy(window_.Handle(), bitmap, c, area, 20);
        });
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
    Screen().ElementPicture[slot] = {};
    Layout().ElementRect[slot] = button;
}

StateString GameScreen::GetState() {
    auto& s = Screen();
    const StateString& empty = snapshot::StateTemplate();
    if (!Locate()) {
        return empty;
    }
    if (PrimaryButtonHeld()) {
        return s.lastState.empty() ? empty : s.lastState;
    }
    StateString state = empty;
    const platform::WindowId w = window_.Handle();
    if (s.ScreenPhase == kPhaseCards) {
        auto mark = [&](int slot) {
            if (TestElement(slot)) {
                state[slot] = snapshot::kSeen;
            }
        };
        mark(snapshot::kSlotBetMax);
        mark(snapshot::kSlotBetStep);
        mark(snapshot::SlotSeen(state, snapshot::kSlotBetMax) ? snapshot::kSlotDeal : snapshot::kSlotDraw);
        ReadCards(recog_, w, origin_);
        game::Snapshot().BetDisplayValue = ReadBetDisplay();
        s.CardAreaRect = CardAreaPictureBox(origin_);
        capture::CaptureRegion(w, s.CardAreaRect, s.CardAreaPicture);
    } else if (s.ScreenPhase == kPhaseOverlay) {
        TestOverlayContinue(state);
        TestOverlayReturnToGame(state);
    }
    for (int slot = 0; slot < static_cast<int>(state.size()); ++slot) {
        if (snapshot::SlotSeen(state, slot) && s.ElementPicture[slot].Empty()) {
            capture::CaptureRegion(w, Layout().ElementRect[slot], s.ElementPicture[slot]);
        }
    }
    s.lastState = state;
    return state;
}

bool GameScreen::IsLocated() {
    return window_.HasWindow() && origin_.x != 0 && origin_.y != 0;
}

bool GameScreen::IsCovered() {
    if (!IsLocated()) {
        return false;
    }
    auto& desktop = CurrentDesktop();
    const platform::WindowId w = window_.Handle();
    const auto window = desktop.WindowRect(w);
    if (!window) {
        return false;
    }
    const Rect page = Screen().ScreenPhase == kPhaseCards ? PageAroundOrigin(origin_)
                                                          : PageAroundHomeIcon(origin_);
    const Rect onScreen{window->left + page.left, window->top + page.top,
                        window->left + page.right, window->top + page.bottom};
    for (const Rect& above : desktop.RectsAbove(w)) {
        if (Overlap(above, onScreen)) {
            return true;
        }
    }
    return false;
}

bool GameScreen::ShowsGameButtons() {
    return IsLocated() && Screen().ScreenPhase == kPhaseCards;
}

bool GameScreen::IsLocatedAndForeground() {
    return IsLocated() && window_.Handle() == CurrentDesktop().ForegroundWindow();
}

bool GameScreen::ClickElements(const snapshot::ClickList& list) {
    if (!IsLocated() || PrimaryButtonHeld() || list.empty()) {
        return true;
    }
    const auto& snapshot = game::Snapshot();
    const auto& live = settings::Live();
    const platform::WindowId w = window_.Handle();
    for (size_t i = 0; i < list.size(); ++i) {
        const int32_t slot = list[i];
        if (!snapshot.AutoPlayRunning) {
            return true;
        }
        const Point point = snapshot.EngineClickPoint.load();
        const bool startsNewGame =
            slot == snapshot::kSlotNoElementB || slot == snapshot::kSlotBetMax ||
            (slot == snapshot::ClickPointSlot && point == Layout().ClickPointMiddle);
        if (!live.AlwaysPlayAgain && startsNewGame && !snapshot.PlayHintMode) {
            return true;
        }
        if (!IsLocatedAndForeground() || IsCovered()) {
            return true;  // the click could land on whatever is in front
        }
        const Rect target = slot == snapshot::ClickPointSlot
                                ? Rect{point.x - 3, point.y - 3, point.x + 3, point.y + 3}
                                : Layout().ElementRect[slot];
        if (capture::PointInWindow(w, target.left, target.top) &&
            capture::PointInWindow(w, target.right, target.bottom)) {
            capture::ClickInRect(w, target, capture::MouseButton::Left, true, 20, 0, 8);
        }
        if (i + 1 < list.size()) {
            capture::WaitPumping(static_cast<uint32_t>(live.PlaySpeed) * 301);
        }
    }
    return true;
}

int32_t GameScreen::ReadBetDisplay() {
    recog_.Init(window_.Handle(), origin_, kGlyphSetBet);
    return ParseDigits(recog_.Recognize(BetDisplayBox(origin_), platform::MakePixel(255, 255, 255),
                                        platform::MakePixel(0, 0, 0), 25));
}

int32_t GameScreen::ReadTokenCounter() {
    recog_.Init(window_.Handle(), origin_, kGlyphSetTokens);
    return ParseDigits(recog_.Recognize(TokenCounterBox(origin_),
                                        platform::MakePixel(222, 210, 171),
                                        platform::MakePixel(255, 255, 255), 25));
}

}  // namespace ventrolo::reader
