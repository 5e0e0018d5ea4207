#pragma once

// The windows from wlr-foreign-toplevel-management and the outputs from xdg-output, for a
// wlroots compositor without sway's IPC. Neither tells where a window lies: see
// toplevel_window_list.h for how the list stays safe without it.

#include <memory>

#include "platform/wayland/foreign_toplevels.h"
#include "platform/wayland/wayland_connection.h"
#include "platform/wayland/window_source.h"

namespace ventrolo::platform::wayland {

class ForeignWindowSource final : public WindowSource {
  public:
    ForeignWindowSource(WaylandConnection& connection, std::unique_ptr<ForeignToplevels> toplevels)
        : connection_(connection), toplevels_(std::move(toplevels)) {}

    std::string Name() const override { return "wlroots"; }
    std::vector<LayoutOutput> Outputs() override;
    WindowList Windows() override;
    void Activate(WindowId w) override { toplevels_->Activate(w); }
    // Without places nothing can be kept in place: the window stays as it is.
    void Resize(const ListedWindow&, int32_t, int32_t, const ScreenScale&) override {}

  private:
    WaylandConnection& connection_;
    std::unique_ptr<ForeignToplevels> toplevels_;
};

}  // namespace ventrolo::platform::wayland
