#pragma once

// The outputs as sway's IPC tells them.

#include <string>
#include <vector>

#include "platform/wayland/output_layout.h"

namespace ventrolo::platform::wayland {

// The active outputs; nothing of what is not sway's answer to get_outputs.
std::vector<LayoutOutput> ParseSwayOutputs(const std::string& json);

}  // namespace ventrolo::platform::wayland
