#include "platform/wayland/sway_outputs.h"

#include <nlohmann/json.hpp>

namespace ventrolo::platform::wayland {

std::vector<LayoutOutput> ParseSwayOutputs(const std::string& text) {
    std::vector<LayoutOutput> outputs;
    const auto answer = nlohmann::json::parse(text, nullptr, false);
    if (!answer.is_array()) {
        return outputs;
    }
    try {
        for (const auto& o : answer) {
            const auto rect = o.find("rect");
            if (!o.is_object() || !o.value("active", false) || rect == o.end() ||
                !rect->is_object()) {
                continue;
            }
            const int32_t x = rect->value("x", 0);
            const int32_t y = rect->value("y", 0);
            const double scale = o.value("scale", 1.0);
            outputs.push_back({o.value("name", std::string()),
                               {x, y, x + rect->value("width", 0), y + rect->value("height", 0)},
                               scale > 0 ? scale : 1.0,
                               o.value("transform", std::string("normal")) != "normal"});
        }
    } catch (const nlohmann::json::exception&) {
        return {};
    }
    return outputs;
}

}  // namespace ventrolo::platform::wayland
