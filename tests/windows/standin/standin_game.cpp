/*
 * Plays one scripted hand as a small state machine, from bet to draw and back to bet, with an
 * overlay in between after some hands. Press and Release turn page pixels into a target name
 * through TargetAt, and a finished click goes to Apply, which changes the phase or reports a miss.
 * Shown and Title derive the screen and the title text from that same state, so both have to be
 * asked again after a click. The cards and tokens come from the fixed truths and do not depend on
 * which cards were held.
 */
#include "standin/standin_game.h"

#include <utility>

namespace ventrolo::standin {

namespace {

// From table/src/layout.js: everything hangs off the origin (270, 515).
constexpr int kOriginX = 270;
constexpr int kOriginY = 515;
// A card covers 97 columns, so a pitch of 104 leaves 7 free columns between neighbours.
constexpr int kCardPitch = 104;
constexpr int kHeldDrop = 11;

// The offsets are relative to the origin and both corners stay inclusive: deal-draw becomes
// 532..655 by 519..581 on the page.
constexpr PageRect FromOrigin(int l, int t, int r, int b) {
    return {kOriginX + l, kOriginY + t, kOriginX + r, kOriginY + b};
}

struct Button {
    const char* name;
    PageRect rect;
};
constexpr Button kButtons[] = {
    {"deal-draw", FromOrigin(262, 4, 385, 66)},
    {"bet-max", FromOrigin(185, 4, 251, 68)},
    {"bet-one", FromOrigin(-84, 4, -16, 67)},
};

constexpr const char* kOverlayName = "continue-game";
// Given in page pixels around (420, 240), not from the origin: 320..519 by 218..261, inclusive.
constexpr PageRect kOverlayButton = {420 - 100, 240 - 22, 420 + 99, 240 + 21};

// The hand with a '*' after each held card, as the table writes it.
std::string Starred(const std::string& hand, const std::array<bool, 5>& held) {
    std::string out;
    size_t k = 0;
    for (const char c : hand) {
        // A comma ends card k, so its star goes in before the comma: "TH,JC,2D" with card 1 held
        // gives "TH,JC*,2D".
        if (c == ',') {
            if (k < held.size() && held[k]) {
                out += '*';
            }
            ++k;
        }
        out += c;
    }
    // No comma follows the last card, so its star is added after the loop.
    if (k < held.size() && held[k]) {
        out += '*';
    }
    return out;
}

}  // namespace

// Card 0 spans 159..255 by 278..433, and 289..444 when held. The drop moves the clickable area
// too, because TargetAt passes in the present held state.
PageRect CardRect(int k, bool held) {
    const int left = kOriginX - 111 + k * kCardPitch;
    const int top = kOriginY - 237 + (held ? kHeldDrop : 0);
    return {left, top, left + 96, top + 155};
}

StandinGame::StandinGame(Truths truths, int overlay_every)
    : truths_(std::move(truths)), overlay_every_(overlay_every) {}

std::string StandinGame::TargetAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= kPageWidth || y >= kPageHeight) {
        return "outside";
    }
    // While the overlay is up it covers the table: a point on a button or card beneath it counts
    // as outside.
    if (phase_ == Phase::kOverlay) {
        return kOverlayButton.Contains(x, y) ? kOverlayName : "outside";
    }
    for (const Button& b : kButtons) {
        if (b.rect.Contains(x, y)) {
            return b.name;
        }
    }
    for (int k = 0; k < 5; ++k) {
        if (CardRect(k, Held(k)).Contains(x, y)) {
            return "card-" + std::to_string(k);
        }
    }
    return "outside";
}

void StandinGame::Press(int x, int y) {
    pressed_ = true;
    // The target is fixed at press time, so Release can tell whether the pointer has left it
    // since.
    pressed_on_ = TargetAt(x, y);
}

void StandinGame::Release(int x, int y) {
    // A release without a press before it is no click and leaves the counters alone.
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    const std::string released = TargetAt(x, y);
    // Pressing on card-1 and releasing on card-2 gives outside, which Apply accepts in no phase,
    // so it counts as a click and a miss.
    Click(released == pressed_on_ ? released : "outside");
}

void StandinGame::Click(const std::string& target) {
    ++clicks_;
    last_ = target;
    if (!Apply(target)) {
        ++misses_;
    }
}

// Returns whether the click did something in the game, as the table counts it.
bool StandinGame::Apply(const std::string& target) {
    switch (phase_) {
        case Phase::kBet:
            // The frames show a bet of 1 only, so BET ONE answers but leaves it there.
            if (target == "bet-one") {
                return true;
            }
            if (target == "deal-draw" || target == "bet-max") {
                held_ = {};
                phase_ = Phase::kDraw;
                return true;
            }
            return false;
        case Phase::kDraw:
            if (target.starts_with("card-")) {
                // TargetAt names cards card-0 to card-4, so the last character gives an index that
                // fits held_.
                const size_t k = static_cast<size_t>(target.back() - '0');
                held_[k] = !held_[k];
                return true;
            }
            if (target == "deal-draw") {
                held_ = {};
                drawn_ = true;
                ++played_;
                // The test for > 0 comes first, so 0 never reaches the modulo. With overlay_every_
                // at 2, hand 1 goes straight back to betting and hand 2 brings the overlay.
                const bool interstitial = overlay_every_ > 0 && played_ % overlay_every_ == 0;
                phase_ = interstitial ? Phase::kOverlay : Phase::kBet;
                return true;
            }
            return false;
        case Phase::kOverlay:
            if (target == kOverlayName) {
                phase_ = Phase::kBet;
                return true;
            }
            return false;
    }
    return false;
}

Screen StandinGame::Shown() const {
    switch (phase_) {
        case Phase::kDraw:
            return Screen::kDealt;
        case Phase::kOverlay:
            return Screen::kOverlay;
        case Phase::kBet:
            break;
    }
    // The bet phase has two looks: the betting frame before the first draw, the result frame after
    // it, also once an overlay is closed.
    return drawn_ ? Screen::kResult : Screen::kBetting;
}

std::string StandinGame::Title(int view_width, int view_height) const {
    const char* phase = phase_ == Phase::kDraw      ? "draw"
                        : phase_ == Phase::kOverlay ? "overlay"
                                                    : "bet";
    const ScreenTruth* truth = &truths_.betting;
    std::string hand;
    switch (Shown()) {
        case Screen::kBetting:
            hand = truth->hand;
            break;
        case Screen::kDealt:
            truth = &truths_.dealt;
            hand = Starred(truth->hand, held_);
            break;
        case Screen::kResult:
            truth = &truths_.result;
            hand = truth->hand;
            break;
        case Screen::kOverlay:
            truth = &truths_.overlay;
            hand = truth->hand;
            break;
    }
    std::string title = "Deuces Wild - Tilko Games | phase=";
    title += phase;
    // Standin::Field finds a value by a space, the name and an equals sign, and reads up to the
    // next space. New fields must keep that form, and values must hold no spaces.
    title += " bet=1 tokens=" + std::to_string(truth->tokens) + " hand=" + hand +
             " played=" + std::to_string(played_) + " clicks=" + std::to_string(clicks_) +
             " misses=" + std::to_string(misses_) + " last=" + last_ +
             " view=" + std::to_string(view_width) + "x" + std::to_string(view_height);
    // Only once Ctrl+0 has come, so that the title is the table's until then.
    if (zoom_resets_ > 0) {
        title += " zoomresets=" + std::to_string(zoom_resets_) +
                 " zoomscan=" + std::to_string(zoom_scan_);
    }
    return title;
}

}  // namespace ventrolo::standin
