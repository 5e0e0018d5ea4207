#include "capture/image_search.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "capture/needle_search.h"
#include "capture/resource_bitmaps.h"

namespace ventrolo::capture {

namespace {

// Truncated, from a single-precision share of the needle's area.
int32_t MismatchBudget(int32_t percent, int32_t needleWidth, int32_t needleHeight) {
    const int64_t area = int64_t{needleWidth} * needleHeight;
    const float share = static_cast<float>(percent) / 100.0f * static_cast<float>(area);
    if (!(share > 0.0f)) {
        return 0;
    }
    return share >= static_cast<float>(area) ? static_cast<int32_t>(area)
                                             : static_cast<int32_t>(share);
}

bool Search(const PixelRows& haystack, const platform::Bitmap& needle, int32_t tolerance,
            int32_t budget, Point& found) {
    const auto corner = FindNeedle(haystack, needle, tolerance, budget);
    if (!corner) {
        return false;
    }
    found = {corner->x + needle.Width() / 2, corner->y + needle.Height() / 2};
    return true;
}

bool Inside(const Rect& r, const platform::Bitmap& b) {
    return r.left >= 0 && r.top >= 0 && r.left <= r.right && r.top <= r.bottom &&
           r.right < b.Width() && r.bottom < b.Height();
}

}  // namespace

bool FindImage(const platform::Bitmap& haystack, const platform::Bitmap& needle, Point& found,
               int32_t tolerance) {
    return Search(RowsOf(haystack), needle, tolerance, 0, found);
}

bool FindImageFuzzy(const platform::Bitmap& haystack, const platform::Bitmap& needle, Point& found,
                    int32_t tolerance, int32_t percent) {
    return Search(RowsOf(haystack), needle, tolerance,
                  MismatchBudget(percent, needle.Width(), needle.Height()), found);
}

bool FindImageIn(const platform::Bitmap& picture, const platform::Bitmap& needle, Point& found,
                 const Rect& area, int32_t tolerance, int32_t percent) {
    const int32_t budget = MismatchBudget(percent, needle.Width(), needle.Height());
    Point inArea;
    bool hit = false;
    if (Inside(area, picture)) {
        // The region would be a plain copy of these pixels: search them where they lie.
        hit = Search(RowsOf(picture, area), needle, tolerance, budget, inArea);
    } else {
        hit = Search(RowsOf(picture.Crop(area)), needle, tolerance, budget, inArea);
    }
    if (hit) {
        found = {inArea.x + area.left, inArea.y + area.top};
    }
    return hit;
}

namespace {

// NeedleDistance, given up once it passes `limit`: a row's sum is looked at after the row.
int64_t DistanceUpTo(const platform::Bitmap& picture, const platform::Bitmap& needle, Point centre,
                     int64_t limit) {
    auto channel = [](platform::Pixel a, platform::Pixel b, int shift) {
        const int32_t d =
            static_cast<int32_t>((a >> shift) & 0xff) - static_cast<int32_t>((b >> shift) & 0xff);
        return d < 0 ? -d : d;
    };
    const int32_t left = centre.x - needle.Width() / 2;
    const int32_t top = centre.y - needle.Height() / 2;
    int64_t sum = 0;
    for (int32_t y = 0; y < needle.Height() && sum <= limit; ++y) {
        for (int32_t x = 0; x < needle.Width(); ++x) {
            const int32_t px = left + x;
            const int32_t py = top + y;
            const bool inside = px >= 0 && py >= 0 && px < picture.Width() && py < picture.Height();
            const platform::Pixel p = inside ? picture.At(px, py) : 0;
            const platform::Pixel n = needle.At(x, y);
            sum += std::max({channel(p, n, 0), channel(p, n, 8), channel(p, n, 16)});
        }
    }
    return sum;
}

}  // namespace

int64_t NeedleDistance(const platform::Bitmap& picture, const platform::Bitmap& needle,
                       Point centre) {
    return DistanceUpTo(picture, needle, centre, std::numeric_limits<int64_t>::max());
}

Point ClosestCentreNear(const platform::Bitmap& picture, const platform::Bitmap& needle,
                        Point centre, int32_t reach) {
    // The centre first: most often it is the closest, and its distance bounds the rest,
    // whose sums are given up once they pass it. Equals go to the topmost, then leftmost.
    Point best = centre;
    int64_t bestDistance = NeedleDistance(picture, needle, centre);
    for (int32_t dy = -reach; dy <= reach; ++dy) {
        for (int32_t dx = -reach; dx <= reach; ++dx) {
            const Point at{centre.x + dx, centre.y + dy};
            const int64_t d = DistanceUpTo(picture, needle, at, bestDistance);
            const bool earlier = at.y < best.y || (at.y == best.y && at.x < best.x);
            if (d < bestDistance || (d == bestDistance && earlier)) {
                bestDistance = d;
                best = at;
            }
        }
    }
    return best;
}

bool FindResourceImage(const platform::Bitmap& picture, int32_t number, Point& found,
                       const Rect& area, int32_t tolerance) {
    return FindImageIn(picture, LoadResourceBitmap(number), found, area, tolerance);
}

bool FindResourceImageFuzzy(const platform::Bitmap& picture, int32_t number, Point& found,
                            const Rect& area, int32_t tolerance, int32_t percent) {
    return FindImageIn(picture, LoadResourceBitmap(number), found, area, tolerance, percent);
}

}  // namespace ventrolo::capture
