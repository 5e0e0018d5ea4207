#include "reader/scale_finder.h"

#include <numeric>

#include "reader/needle_fit.h"

namespace ventrolo::reader {

namespace {

// The home icon at the right scale comes within 5 colour steps a pixel of its picture,
// crisp or stretched; at a neighbouring scale 19 or more.
constexpr int64_t kTrustedFit = 12 * kFitUnit;

}  // namespace

std::vector<SeenNeedle> PageSighting::Needles() const {
    std::vector<SeenNeedle> seen;
    if (anchor) {
        seen.push_back(*anchor);
    }
    if (home) {
        seen.push_back(*home);
    }
    return seen;
}

ScaleFit ScaleFinder::FitPhase(const capture::PageScale& scale,
                               const std::vector<SeenNeedle>& seen) {
    // The window copy stays; only the grid it is brought down by moves.
    const platform::Bitmap& screen = page_.Screen();
    // Phases step by the smallest whole number of quarters a screen pixel edge can fall on.
    const int32_t step = std::gcd(4, scale.quarters);
    std::optional<ScaleFit> best;
    for (int32_t py = 0; py < scale.quarters; py += step) {
        for (int32_t px = 0; px < scale.quarters; px += step) {
            const capture::PageScale tried{scale.quarters, {px, py}};
            page_.Reset(screen, tried);
            // Summed over every needle seen: a strip alone may fit one axis only.
            int64_t distance = 0;
            for (const SeenNeedle& s : seen) {
                distance += MeanDistance(page_, s.bitmap, Settle(page_, s.bitmap, s.centre));
            }
            if (!best || distance < best->distance) {
                best = ScaleFit{tried, distance};
            }
        }
    }
    return *best;
}

void ScaleFinder::KeepBetter(const capture::PageScale& scale, const SeenNeedle& home,
                             std::optional<ScaleFit>& best) {
    const ScaleFit fit = FitPhase(scale, {home});
    if (fit.distance <= kTrustedFit && (!best || fit.distance < best->distance)) {
        best = fit;
    }
}

std::optional<ScaleFit> ScaleFinder::FindReadable(const Look& look) {
    std::optional<ScaleFit> best;
    for (const int32_t quarters : capture::kReadableQuarters) {
        const capture::PageScale tried{quarters, {}};
        const PageSighting seen = look(tried);
        if (!seen.Any()) {
            continue;
        }
        if (tried.IsOne()) {
            return ScaleFit{tried, 0, true};  // seen without any slack: nothing fits better
        }
        // Within the slack the card area's marker, a few straight strips, fits the
        // neighbouring scales too; the home icon tells them apart.
        if (seen.home) {
            KeepBetter(tried, *seen.home, best);
        }
    }
    return best;
}

std::optional<int32_t> ScaleFinder::FindUnreadablePercent(const Look& look) {
    std::optional<ScaleFit> best;
    for (const int32_t quarters : capture::kRecognisedOnlyQuarters) {
        const capture::PageScale tried{quarters, {}};
        const PageSighting seen = look(tried);
        if (seen.home && seen.anchor) {
            KeepBetter(tried, *seen.home, best);
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return best->scale.Percent();
}

}  // namespace ventrolo::reader
