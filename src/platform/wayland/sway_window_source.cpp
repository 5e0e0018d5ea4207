#include "platform/wayland/sway_window_source.h"

#include "platform/wayland/sway_outputs.h"
#include "platform/wayland/sway_tree.h"

namespace ventrolo::platform::wayland {

std::vector<LayoutOutput> SwayWindowSource::Outputs() {
    const auto outputs = ipc_->Outputs();
    return outputs ? ParseSwayOutputs(*outputs) : std::vector<LayoutOutput>{};
}

WindowList SwayWindowSource::Windows() {
    const auto json = ipc_->Tree();
    return json ? ParseSwayTree(*json) : WindowList{};
}

void SwayWindowSource::Activate(WindowId w) {
    ipc_->Command("[con_id=" + std::to_string(w) + "] focus");
}

void SwayWindowSource::Resize(const ListedWindow& w, int32_t width, int32_t height,
                              const ScreenScale& scale) {
    // sway sizes the container, borders and title bar included, in logical pixels, and keeps a
    // floating window's centre where it was: its corner is put back in the same command (after a
    // comma, on the same window), so no look sees it elsewhere.
    const int32_t extraWidth = (w.outer.right - w.outer.left) - (w.content.right - w.content.left);
    const int32_t extraHeight = (w.outer.bottom - w.outer.top) - (w.content.bottom - w.content.top);
    std::string command = "[con_id=" + std::to_string(w.id) + "] resize set width " +
                          std::to_string(scale.ToLogical(width + extraWidth)) + " px height " +
                          std::to_string(scale.ToLogical(height + extraHeight)) + " px";
    if (w.floating) {
        command += ", move absolute position " + std::to_string(scale.ToLogical(w.outer.left)) +
                   " px " + std::to_string(scale.ToLogical(w.outer.top)) + " px";
    }
    ipc_->Command(command);
}

}  // namespace ventrolo::platform::wayland
