#pragma once

// Notices a page zoom changed under a window the game was already read in: a Ctrl+wheel
// or Ctrl+plus by accident, mid-play. The game is then lost (or its cards unreadable) in
// the same window at the same size. A zoom reset is owed again, a few times at most, so
// that a page the user zoomed on purpose is not fought; then the user is told.

#include <cstdint>
#include <optional>

namespace ventrolo::reader {

// How long the game must stay lost before a reset; longer than a deal or a splash.
inline constexpr uint32_t kLostBeforeResetMs = 2000;
inline constexpr uint32_t kZoomResetSpacingMs = 5000;
inline constexpr int32_t kZoomResetsPerLoss = 2;
// How long after a reset (or without one) the game still lost means the user must act.
inline constexpr uint32_t kZoomAdviceAfterMs = 3000;

class ZoomWatch {
  public:
    enum class Look {
        // The game's buttons, readable cards or an interstitial's button.
        GameSeen,
        // The window shows none of that.
        GameLost,
        // Nothing to judge by: covered, or not looked at.
        Unknown,
    };

    // One look at the window; true when a zoom reset is due now.
    bool Observe(Look look, uint32_t now);
    void ResetSent(uint32_t now);
    // Another window, or the same at another size: what was seen there no longer counts.
    void Forget() { *this = ZoomWatch{}; }
    // Resets did not bring the game back (or none could be sent).
    bool Advised() const { return advised_; }

  private:
    bool seenGame_ = false;
    std::optional<uint32_t> lostSince_;
    int32_t resets_ = 0;
    uint32_t lastReset_ = 0;
    bool advised_ = false;
};

}  // namespace ventrolo::reader
