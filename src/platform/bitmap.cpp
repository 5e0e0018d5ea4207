#include "platform/bitmap.h"

#include <algorithm>

namespace ventrolo::platform {

Bitmap::Bitmap(int32_t width, int32_t height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0) {}

Bitmap Bitmap::Crop(const Rect& r) const {
    Bitmap out(r.right - r.left + 1, r.bottom - r.top + 1);
    const int32_t x0 = std::max(r.left, 0);
    const int32_t x1 = std::min(r.right + 1, width_);
    for (int32_t y = std::max(r.top, 0); y < std::min(r.bottom + 1, height_); ++y) {
        if (x0 < x1) {
            std::copy(Row(y) + x0, Row(y) + x1, out.Row(y - r.top) + (x0 - r.left));
        }
    }
    return out;
}

}  // namespace ventrolo::platform
