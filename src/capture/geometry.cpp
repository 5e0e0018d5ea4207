#include "capture/geometry.h"

#include <cmath>

namespace ventrolo::capture {

using platform::kNoWindow;

bool PointInWindow(platform::Desktop& desktop, WindowId window, int32_t x, int32_t y) {
    const auto r = desktop.WindowRect(window);
    return r && x >= 0 && y >= 0 && x <= r->right - r->left && y <= r->bottom - r->top;
}

Point WindowToScreen(platform::Desktop& desktop, WindowId window, int32_t x, int32_t y) {
    const Rect r = desktop.WindowRect(window).value_or(Rect{});
    return {x + r.left, y + r.top};
}

WindowId TopLevelWindow(platform::Desktop& desktop, WindowId window) {
    const WindowId root = desktop.DesktopWindow();
    if (window == kNoWindow || window == root) {
        return window;
    }
    // Owner chains come from other programs; a loop among them must not hang us.
    for (int depth = 0; depth < 64; ++depth) {
        const WindowId up = desktop.Owner(window);
        if (up == kNoWindow || up == root) {
            break;
        }
        window = up;
    }
    return window;
}

Rect OffsetRectX(const Rect& r, int32_t d) {
    return {r.left + d, r.top, r.right + d, r.bottom};
}

Rect OffsetRectY(const Rect& r, int32_t d) {
    return {r.left, r.top + d, r.right, r.bottom + d};
}

float Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const uint32_t dx = static_cast<uint32_t>(x2) - static_cast<uint32_t>(x1);
    const uint32_t dy = static_cast<uint32_t>(y2) - static_cast<uint32_t>(y1);
    // Summed in 32-bit unsigned arithmetic and read back as signed: a huge distance wraps
    // around, and a sum past 2^31 turns negative, whose root is NaN.
    const auto squares = static_cast<int32_t>(dx * dx + dy * dy);
    return static_cast<float>(std::sqrt(static_cast<double>(static_cast<float>(squares))));
}

}  // namespace ventrolo::capture
