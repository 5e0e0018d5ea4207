#pragma once

// Copies of the screen by BitBlt from the screen's device context into a top-down 32-bit
// DIB section, whose bytes are already our pixel layout. The DIB is kept between copies of
// the same size, as the reader copies the same rectangle twice a second.

#include "platform/bitmap.h"
#include "platform/win32/win32_api.h"

namespace ventrolo::platform::win32 {

class ScreenGrabber {
  public:
    ScreenGrabber() = default;
    ~ScreenGrabber();
    ScreenGrabber(const ScreenGrabber&) = delete;
    ScreenGrabber& operator=(const ScreenGrabber&) = delete;

    // The inclusive rectangle; parts off the virtual screen come out black.
    bool Grab(const Rect& inclusive, Bitmap& out);

  private:
    bool EnsureDib(int32_t width, int32_t height);
    void Release();

    HDC memory_ = nullptr;
    HBITMAP dib_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

// The virtual screen: every monitor's area, which may start left of or above (0, 0).
Rect VirtualScreen();

}  // namespace ventrolo::platform::win32
