#include "platform/x11/x11_window_tree.h"

#include "platform/x11/x11_properties.h"

namespace ventrolo::platform::x11 {

std::optional<TreeNode> QueryTree(Display* display, Window w) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, w, &root, &parent, &children, &count)) {
        return std::nullopt;
    }
    TreeNode node{parent, {children, children + count}};
    if (children) {
        XFree(children);
    }
    return node;
}

Window ClientBelow(Display* display, Window w, Atom wmState) {
    if (!ReadLongs(display, w, wmState, wmState).empty()) {
        return w;
    }
    const auto node = QueryTree(display, w);
    if (!node) {
        return None;
    }
    for (const Window child : node->children) {
        if (const Window client = ClientBelow(display, child, wmState); client != None) {
            return client;
        }
    }
    return None;
}

Window TopLevelAncestor(Display* display, Window w) {
    const Window root = DefaultRootWindow(display);
    while (w != None && w != root) {
        const auto node = QueryTree(display, w);
        if (!node) {
            return None;
        }
        if (node->parent == root) {
            return w;
        }
        w = node->parent;
    }
    return None;
}

}  // namespace ventrolo::platform::x11
