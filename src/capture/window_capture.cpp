#include "capture/window_capture.h"

namespace ventrolo::capture {

bool CaptureWindowSnapshot(platform::Desktop& desktop, WindowId window,
                           platform::Bitmap& snapshot) {
    const auto r = desktop.WindowRect(window);
    snapshot = {};
    if (!r) {
        return false;
    }
    return GrabScreenRegion(desktop, *r, snapshot);
}

bool CaptureRegion(const platform::Bitmap& snapshot, const Rect& r, platform::Bitmap& out) {
    out = snapshot.Crop(r);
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
