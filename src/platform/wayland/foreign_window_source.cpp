#include "platform/wayland/foreign_window_source.h"

#include <algorithm>
#include <limits>
#include <string>

namespace ventrolo::platform::wayland {

namespace {

// Stands for the whole screen; the toplevels count up from 1 and never reach it.
constexpr WindowId kScreenWindow = std::numeric_limits<WindowId>::max();

}  // namespace

std::vector<LayoutOutput> ForeignWindowSource::Outputs() {
    connection_.DispatchPending();
    std::vector<LayoutOutput> outputs;
    if (connection_.Broken()) {
        return outputs;
    }
    for (const Output& o : connection_.Outputs()) {
        const int32_t width = o.logical.right - o.logical.left;
        const int32_t height = o.logical.bottom - o.logical.top;
        if (width <= 0 || height <= 0 || o.modeWidth <= 0 || o.modeHeight <= 0) {
            continue;  // not placed yet
        }
        // A quarter turn lays the mode's width along the layout's height.
        const bool quarterTurn = o.transform % 2 == 1;
        const int32_t pixels = quarterTurn ? o.modeHeight : o.modeWidth;
        outputs.push_back({std::to_string(o.name), o.logical, static_cast<double>(pixels) / width,
                           o.transform != WL_OUTPUT_TRANSFORM_NORMAL});
    }
    return outputs;
}

WindowList ForeignWindowSource::Windows() {
    Rect layout;
    const auto outputs = Outputs();
    if (connection_.Broken()) {
        // The windows it told of went with it.
        return {};
    }
    for (size_t i = 0; i < outputs.size(); ++i) {
        const Rect& r = outputs[i].logical;
        layout = i == 0 ? r
                        : Rect{std::min(layout.left, r.left), std::min(layout.top, r.top),
                               std::max(layout.right, r.right), std::max(layout.bottom, r.bottom)};
    }
    return ToplevelWindowList(toplevels_->States(), layout, kScreenWindow);
}

}  // namespace ventrolo::platform::wayland
