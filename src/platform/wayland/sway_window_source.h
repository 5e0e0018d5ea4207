#pragma once

// The windows, their places and the outputs from sway's IPC.

#include <memory>

#include "platform/wayland/sway_ipc.h"
#include "platform/wayland/window_source.h"

namespace ventrolo::platform::wayland {

class SwayWindowSource final : public WindowSource {
  public:
    explicit SwayWindowSource(std::unique_ptr<SwayIpc> ipc) : ipc_(std::move(ipc)) {}

    std::string Name() const override { return "sway"; }
    std::vector<LayoutOutput> Outputs() override;
    WindowList Windows() override;
    void Activate(WindowId w) override;
    void Resize(const ListedWindow& w, int32_t width, int32_t height,
                const ScreenScale& scale) override;

  private:
    std::unique_ptr<SwayIpc> ipc_;
};

}  // namespace ventrolo::platform::wayland
