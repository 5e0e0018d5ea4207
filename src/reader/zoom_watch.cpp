/*
 * Judges each look against the time the game was first lost and the last reset, to say whether a
 * zoom reset is due and whether the user must be told.
 */
#include "reader/zoom_watch.h"

namespace ventrolo::reader {

bool ZoomWatch::Observe(Look look, uint32_t now) {
    if (look == Look::GameSeen) {
        *this = ZoomWatch{};
        seenGame_ = true;
        return false;
    }
    if (look == Look::Unknown || !seenGame_) {
        return false;
    }
    if (!lostSince_) {
        lostSince_ = now;
    }
    const uint32_t lostFor = now - *lostSince_;
    // Means nothing before the first reset, so both uses below depend on `resets_` being above
    // zero.
    const uint32_t sinceReset = now - lastReset_;
    advised_ = resets_ > 0 ? sinceReset >= kZoomAdviceAfterMs
                           : lostFor >= kLostBeforeResetMs + kZoomAdviceAfterMs;
    if (resets_ == 0) {
        return lostFor >= kLostBeforeResetMs;
    }
    return resets_ < kZoomResetsPerLoss && sinceReset >= kZoomResetSpacingMs;
}

void ZoomWatch::ResetSent(uint32_t now) {
    ++resets_;
    lastReset_ = now;
    advised_ = false;
}

}  // namespace ventrolo::reader
