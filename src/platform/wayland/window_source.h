#pragma once

// Where a wlroots desktop learns its windows and outputs: sway's IPC, or the Wayland
// protocols any wlroots compositor may offer. Places in logical pixels.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/wayland/output_layout.h"
#include "platform/wayland/window_list.h"

namespace ventrolo::platform::wayland {

class WindowSource {
  public:
    virtual ~WindowSource() = default;
    // Who tells the windows, as the desktop's name shows it ("sway").
    virtual std::string Name() const = 0;
    // The active outputs as placed now.
    virtual std::vector<LayoutOutput> Outputs() = 0;
    // The windows now, topmost first; `screen` is the box the outputs span.
    virtual WindowList Windows() = 0;
    virtual void Activate(WindowId w) = 0;
    // Gives the window's content this size in screen pixels, where the compositor tells
    // how; `w` as the desktop put it on the screen with `scale`.
    virtual void Resize(const ListedWindow& w, int32_t width, int32_t height,
                        const ScreenScale& scale) = 0;
};

}  // namespace ventrolo::platform::wayland
