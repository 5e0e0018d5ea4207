#include "platform/wayland/sway_tree.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace ventrolo::platform::wayland {

namespace {

using nlohmann::json;

Rect RectOf(const json& r) {
    if (!r.is_object()) {
        return {};
    }
    const int32_t x = r.value("x", 0);
    const int32_t y = r.value("y", 0);
    return {x, y, x + r.value("width", 0), y + r.value("height", 0)};
}

std::string Text(const json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const json& Children(const json& node, const char* key) {
    static const json kNone = json::array();
    const auto it = node.find(key);
    return it != node.end() && it->is_array() ? *it : kNone;
}

bool IsView(const json& node) {
    // Only containers that hold a client carry a process id.
    return node.contains("pid") && node.value("type", "") != "workspace";
}

ListedWindow WindowOf(const json& node, bool inScratchpad) {
    ListedWindow w;
    w.id = node.value("id", WindowId{0});
    w.title = Text(node, "name");
    const Rect rect = RectOf(node.value("rect", json::object()));
    const Rect inner = RectOf(node.value("window_rect", json::object()));
    w.content = {rect.left + inner.left, rect.top + inner.top, rect.left + inner.right,
                 rect.top + inner.bottom};
    const Rect deco = RectOf(node.value("deco_rect", json::object()));
    w.outer = {rect.left, rect.top - (deco.bottom - deco.top), rect.right, rect.bottom};
    w.visible = node.value("visible", false) && !inScratchpad;
    w.minimised = inScratchpad;
    w.focused = node.value("focused", false);
    w.fullscreen = node.value("fullscreen_mode", 0) != 0;
    w.floating = node.value("type", "") == "floating_con";
    const std::string appId = Text(node, "app_id");
    const auto props = node.find("window_properties");
    if (appId.empty() && props != node.end() && props->is_object()) {
        w.xwayland = true;
        w.className = Text(*props, "class");
        w.instance = Text(*props, "instance");
    } else {
        w.className = appId;
        w.instance = appId;
    }
    return w;
}

// The views under a node, in the order sway draws them (the last on top).
void CollectViews(const json& node, bool inScratchpad, std::vector<ListedWindow>& out) {
    if (IsView(node)) {
        out.push_back(WindowOf(node, inScratchpad));
        return;
    }
    for (const auto& child : Children(node, "nodes")) {
        CollectViews(child, inScratchpad, out);
    }
    for (const auto& child : Children(node, "floating_nodes")) {
        CollectViews(child, inScratchpad, out);
    }
}

void AddWorkspace(const json& workspace, bool scratchpad, std::vector<ListedWindow>& topFirst) {
    std::vector<ListedWindow> tiled;
    std::vector<ListedWindow> floating;
    for (const auto& child : Children(workspace, "nodes")) {
        CollectViews(child, scratchpad, tiled);
    }
    for (const auto& child : Children(workspace, "floating_nodes")) {
        CollectViews(child, scratchpad, floating);
    }
    std::vector<ListedWindow> ordered(floating.rbegin(), floating.rend());
    ordered.insert(ordered.end(), tiled.begin(), tiled.end());
    // A fullscreen view covers the rest of its workspace.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const ListedWindow& w) { return w.fullscreen; });
    topFirst.insert(topFirst.end(), ordered.begin(), ordered.end());
}

}  // namespace

WindowList ParseSwayTree(const std::string& text) {
    WindowList desktop;
    const json tree = json::parse(text, nullptr, false);
    if (!tree.is_object() || tree.value("type", "") != "root") {
        return desktop;
    }
    try {
        desktop.root = tree.value("id", WindowId{0});
        desktop.screen = RectOf(tree.value("rect", json::object()));
        for (const auto& output : Children(tree, "nodes")) {
            const bool scratchOutput = Text(output, "name") == "__i3";
            for (const auto& workspace : Children(output, "nodes")) {
                AddWorkspace(workspace, scratchOutput, desktop.windows);
            }
        }
    } catch (const json::exception&) {
        // A value of an unexpected type: a tree we cannot trust in part is no tree.
        return {};
    }
    return desktop;
}

}  // namespace ventrolo::platform::wayland
