#include "capture/window_capture.h"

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
    if (picture.Width() != width || picture.Height() != r.bottom - r.top + 1 || r.left < 0 ||
        r.top < 0 || r.right >= snapshot.Width() || r.bottom >= snapshot.Height()) {
        return false;
    }
    for (int32_t y = 0; y < picture.Height(); ++y) {
        if (std::memcmp(snapshot.Row(r.top + y) + r.left, picture.Row(y),
                        static_cast<size_t>(width) * sizeof(platform::Pixel)) != 0) {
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
