#pragma once

// Finds the device scale a window copy shows the game's page at, by how closely the
// reference pictures a look saw fit the copy brought to scale 1 at each scale and phase.
// The looks themselves are the caller's: the finder only says at which scale to look.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "capture/page_scale.h"
#include "capture/scale_one_copy.h"
#include "platform/rect.h"

namespace ventrolo::reader {

// A reference picture a look saw, centred at `centre` on the page at scale 1.
struct SeenNeedle {
    int32_t bitmap;
    Point centre;
};

// What one look at the window copy saw: the card area's marker, the portal's home icon.
struct PageSighting {
    std::optional<SeenNeedle> anchor;
    std::optional<SeenNeedle> home;

    bool Any() const { return anchor || home; }
    std::vector<SeenNeedle> Needles() const;
};

// How well a scale fits the page: the phase of the page's grid at which the pictures seen
// near their centres fit closest, and their summed mean distance per pixel.
struct ScaleFit {
    capture::PageScale scale;
    int64_t distance = 0;
    bool byAnchor = false;  // the card area's marker set the phase
};

class ScaleFinder {
  public:
    // One look at the window copy as a page of the given scale; it leaves `page` at it.
    using Look = std::function<PageSighting(const capture::PageScale&)>;

    // `page` is the window copy every look reads; the finder brings it to the scales tried.
    explicit ScaleFinder(capture::ScaleOneCopy& page) : page_(page) {}

    // Tries each readable scale on a window whose scale is not known or in doubt: the one
    // whose home icon fits best, if any fits well.
    std::optional<ScaleFit> FindReadable(const Look& look);
    // The scale in per cent, too large to read, at which the page shows the game's card
    // area and home icon, if any.
    std::optional<int32_t> FindUnreadablePercent(const Look& look);
    // The phase at which the needles `seen` at `scale` fit closest.
    ScaleFit FitPhase(const capture::PageScale& scale, const std::vector<SeenNeedle>& seen);

  private:
    // `best` becomes the fit of `scale` by its home icon, if that fits well and better.
    void KeepBetter(const capture::PageScale& scale, const SeenNeedle& home,
                    std::optional<ScaleFit>& best);

    capture::ScaleOneCopy& page_;
};

}  // namespace ventrolo::reader
