#include "platform/win32/win32_screen_grab.h"

#include <algorithm>
#include <cstring>

namespace ventrolo::platform::win32 {

namespace {

// The screen's device context, released on every path.
class ScreenDc {
  public:
    ScreenDc() : dc_(GetDC(nullptr)) {}
    ~ScreenDc() {
        if (dc_) {
            ReleaseDC(nullptr, dc_);
        }
    }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    HDC get() const { return dc_; }

  private:
    HDC dc_;
};

BOOL CALLBACK Unite(HMONITOR, HDC, LPRECT monitor, LPARAM bounds) {
    auto* united = reinterpret_cast<RECT*>(bounds);
    UnionRect(united, united, monitor);
    return TRUE;
}

}  // namespace

Rect VirtualScreen() {
    // The bounding rectangle of all monitors, from one question: Wine answers each of the
    // four SM_*VIRTUALSCREEN metrics with its own round trips to the server.
    RECT all{};
    EnumDisplayMonitors(nullptr, nullptr, Unite, reinterpret_cast<LPARAM>(&all));
    return ToRect(all);
}

ScreenGrabber::~ScreenGrabber() {
    Release();
}

void ScreenGrabber::Release() {
    if (memory_) {
        SelectObject(memory_, previous_);
        DeleteDC(memory_);
    }
    if (dib_) {
        DeleteObject(dib_);
    }
    memory_ = nullptr;
    dib_ = nullptr;
    previous_ = nullptr;
    bits_ = nullptr;
    width_ = height_ = 0;
}

bool ScreenGrabber::EnsureDib(int32_t width, int32_t height) {
    if (dib_ && width == width_ && height == height_) {
        return true;
    }
    Release();
    const ScreenDc screen;
    if (!screen.get()) {
        return false;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down, as our rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    memory_ = CreateCompatibleDC(screen.get());
    dib_ = CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    if (!memory_ || !dib_ || !bits_) {
        Release();
        return false;
    }
    previous_ = SelectObject(memory_, dib_);
    width_ = width;
    height_ = height;
    return true;
}

bool ScreenGrabber::Grab(const Rect& inclusive, Bitmap& out) {
    const int32_t width = inclusive.right - inclusive.left + 1;
    const int32_t height = inclusive.bottom - inclusive.top + 1;
    if (width <= 0 || height <= 0 || !EnsureDib(width, height)) {
        return false;
    }
    const Rect screenArea = VirtualScreen();
    const Rect on{std::max(inclusive.left, screenArea.left),
                  std::max(inclusive.top, screenArea.top),
                  std::min(inclusive.right + 1, screenArea.right),
                  std::min(inclusive.bottom + 1, screenArea.bottom)};
    if (on.left != inclusive.left || on.top != inclusive.top || on.right != inclusive.right + 1 ||
        on.bottom != inclusive.bottom + 1) {
        // Only what lies off the screen is left unwritten by the copy.
        std::memset(bits_, 0, static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    }
    if (on.right > on.left && on.bottom > on.top) {
        const ScreenDc screen;
        // No CAPTUREBLT: it makes the cursor flicker on many systems, and what it adds,
        // layered windows, are overlays over the page, never the page itself.
        if (!screen.get() ||
            !BitBlt(memory_, on.left - inclusive.left, on.top - inclusive.top, on.right - on.left,
                    on.bottom - on.top, screen.get(), on.left, on.top, SRCCOPY)) {
            return false;
        }
        GdiFlush();
    }
    if (out.Width() != width || out.Height() != height) {
        out = Bitmap(width, height);
    }
    const auto* source = static_cast<const Pixel*>(bits_);
    for (int32_t y = 0; y < height; ++y) {
        Pixel* row = out.Row(y);
        const Pixel* from = source + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int32_t x = 0; x < width; ++x) {
            row[x] = from[x] & 0x00FFFFFFu;  // the fourth byte is not ours to keep
        }
    }
    return true;
}

}  // namespace ventrolo::platform::win32
