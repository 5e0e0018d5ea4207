#include "capture/window_capture.h"

namespace ventrolo::capture {

using platform::CurrentDesktop;

CaptureValues& Capture() {
    static CaptureValues values;
    return values;
}

void ResetCapture() {
    Capture() = CaptureValues{};
}

bool CaptureWindowSnapshot(WindowId window, platform::Bitmap& snapshot) {
    auto& desktop = CurrentDesktop();
    const auto r = desktop.WindowRect(window);
    snapshot = {};
    if (!r) {
        return false;
    }
    return CaptureRegion(desktop.DesktopWindow(), *r, snapshot);
}

bool CaptureRegion(WindowId window, const Rect& r, platform::Bitmap& out) {
    if (window == CurrentDesktop().DesktopWindow()) {
        return GrabScreenRegion(r, out);
    }
    return CropBitmap(Capture().WindowSnapshot, r, out);
}

bool GrabScreenRegion(const Rect& r, platform::Bitmap& out) {
    if (CurrentDesktop().GrabScreen(r, out)) {
        return true;
    }
    out = platform::Bitmap(r.right - r.left + 1, r.bottom - r.top + 1);
    return false;
}

bool CropBitmap(const platform::Bitmap& source, const Rect& r, platform::Bitmap& out) {
    out = source.Crop(r);
    return true;
}

}  // namespace ventrolo::capture
