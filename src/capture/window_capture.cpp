#include "capture/window_capture.h"

#include <algorithm>
#include <cstring>

namespace ventrolo::capture {

bool CaptureWindowSnapshot(platform::Desktop& desktop, WindowId window,
                           platform::Bitmap& snapshot) {
    const auto r = desktop.WindowRect(window);
    if (!r) {
        snapshot = {};
        return false;
    }
    // Copied over the last copy: a fresh picture for every look costs more than the copy
    // where the heap hands large blocks back to the system (Windows does).
    return GrabScreenRegion(desktop, *r, snapshot);
}

bool CaptureRegion(const platform::Bitmap& snapshot, const Rect& r, platform::Bitmap& out) {
    out = snapshot.Crop(r);
    return true;
}

bool RegionShows(const platform::Bitmap& snapshot, const Rect& r, const platform::Bitmap& picture) {
    const int32_t width = r.right - r.left + 1;
    if (picture.Width() != width || picture.Height() != r.bottom - r.top + 1) {
        return false;
    }
    // Where `r` reaches outside the snapshot the cut is black; only there is a pixel looked
    // at one by one.
    int32_t x0 = std::max(r.left, 0);
    int32_t x1 = std::min(r.right + 1, snapshot.Width());
    if (x1 <= x0) {
        x0 = x1 = r.left;  // no column inside
    }
    const auto black = [](const platform::Pixel* p, int32_t n) {
        return std::all_of(p, p + n, [](platform::Pixel v) { return v == 0; });
    };
    for (int32_t y = 0; y < picture.Height(); ++y) {
        const platform::Pixel* row = picture.Row(y);
        const int32_t sy = r.top + y;
        if (sy < 0 || sy >= snapshot.Height()) {
            if (!black(row, width)) {
                return false;
            }
            continue;
        }
        if (!black(row, x0 - r.left) || !black(row + (x1 - r.left), r.right + 1 - x1) ||
            std::memcmp(snapshot.Row(sy) + x0, row + (x0 - r.left),
                        static_cast<size_t>(x1 - x0) * sizeof(platform::Pixel)) != 0) {
            return false;
        }
    }
    return true;
}

bool GrabScreenRegion(platform::Desktop& desktop, const Rect& r, platform::Bitmap& out) {
    if (desktop.GrabScreen(r, out)) {
        return true;
    }
    out = platform::Bitmap(r.right - r.left + 1, r.bottom - r.top + 1);
    return false;
}

}  // namespace ventrolo::capture
