#pragma once

// The practice table's game as the Windows stand-in plays it: the table's phases, targets,
// clicks and truth title over one scripted hand whose screens are fixed pictures.

#include <array>
#include <string>

namespace ventrolo::standin {

inline constexpr int kPageWidth = 848;
inline constexpr int kPageHeight = 600;

enum class Phase { kBet, kDraw, kOverlay };

// Which of the stand-in's frames the page shows; kDealt has the held cards' columns composed
// in from the all-held frame.
enum class Screen { kBetting, kDealt, kResult, kOverlay };

// What the table's title said when a frame was shot.
struct ScreenTruth {
    int tokens = 0;
    std::string hand;  // "TH,JC,2D,9S,AH", or "-" before the first deal
};

struct Truths {
    ScreenTruth betting;
    ScreenTruth dealt;
    ScreenTruth result;
    ScreenTruth overlay;
};

// An inclusive page rectangle, as the table's layout gives them.
struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

PageRect CardRect(int k, bool held);

class StandinGame {
  public:
    // `overlay_every`: the CONTINUE GAME interstitial after every that many hands, 0 never.
    StandinGame(Truths truths, int overlay_every);

    // The left button going down and coming up at page pixel (x, y); the click answers on the
    // release, and only when it lands on the element the press went down on.
    void Press(int x, int y);
    void Release(int x, int y);
    // Ctrl+0 came, the "0" with the keyboard's scan code `scan` (0 for none).
    void ResetZoom(int scan) {
        ++zoom_resets_;
        zoom_scan_ = scan;
    }

    // What a click at page pixel (x, y) lands on, in the table's names.
    std::string TargetAt(int x, int y) const;

    Phase CurrentPhase() const { return phase_; }
    bool Held(int k) const { return held_[static_cast<size_t>(k)]; }
    const std::array<bool, 5>& HeldCards() const { return held_; }
    Screen Shown() const;
    std::string Title(int view_width, int view_height) const;

  private:
    void Click(const std::string& target);
    bool Apply(const std::string& target);

    Truths truths_;
    int overlay_every_;
    Phase phase_ = Phase::kBet;
    std::array<bool, 5> held_{};
    bool drawn_ = false;  // the result stays on show from the first draw on
    int played_ = 0;
    int clicks_ = 0;
    int misses_ = 0;
    int zoom_resets_ = 0;
    int zoom_scan_ = 0;
    std::string last_ = "-";
    bool pressed_ = false;
    std::string pressed_on_;
};

}  // namespace ventrolo::standin
