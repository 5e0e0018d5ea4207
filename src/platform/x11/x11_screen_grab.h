#pragma once

// Copies of the root window: through one shared-memory segment that lives as long as the
// grabber, or by plain XGetImage where shared memory is missing or refused.

#include "platform/x11/xlib.h"

#include <X11/extensions/XShm.h>

#include <cstddef>

#include "platform/bitmap.h"
#include "platform/rect.h"
#include "platform/x11/open_x11_desktop.h"
#include "platform/x11/x11_image_convert.h"

namespace ventrolo::platform::x11 {

class ScreenGrabber {
  public:
    ScreenGrabber(Display* display, CaptureMethod preferred);
    ~ScreenGrabber();
    ScreenGrabber(const ScreenGrabber&) = delete;
    ScreenGrabber& operator=(const ScreenGrabber&) = delete;

    CaptureMethod Method() const { return method_; }
    Rect ScreenRect() const;
    // The inclusive screen rectangle; what lies off the screen comes out black.
    bool Grab(const Rect& inclusive, Bitmap& out);

  private:
    bool CopyShared(const Rect& part, Bitmap& out, int32_t x, int32_t y);
    bool CopyPlain(const Rect& part, Bitmap& out, int32_t x, int32_t y);
    bool ReserveSegment(size_t bytes);
    void ReleaseSegment();

    Display* display_;
    Window root_;
    Visual* visual_;
    int depth_;
    bool trueColour_;
    ImageConverter converter_;
    CaptureMethod method_;
    XShmSegmentInfo segment_{};
    size_t segmentBytes_ = 0;
};

}  // namespace ventrolo::platform::x11
