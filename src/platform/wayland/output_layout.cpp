#include "platform/wayland/output_layout.h"

#include <algorithm>
#include <cmath>

namespace ventrolo::platform::wayland {

ScreenScale::ScreenScale(const std::vector<LayoutOutput>& outputs) {
    for (const auto& o : outputs) {
        factor_ = std::max(factor_, o.scale);
    }
}

Rect ScreenScale::ToScreen(const Rect& logical) const {
    const auto scaled = [&](int32_t v) { return static_cast<int32_t>(std::lround(v * factor_)); };
    return {scaled(logical.left), scaled(logical.top), scaled(logical.right),
            scaled(logical.bottom)};
}

int32_t ScreenScale::ToLogical(int32_t screenLength) const {
    return static_cast<int32_t>(std::lround(screenLength / factor_));
}

}  // namespace ventrolo::platform::wayland
