#include "platform/wayland/window_list.h"

#include <algorithm>

namespace ventrolo::platform::wayland {

const ListedWindow* FindWindow(const WindowList& list, WindowId w) {
    if (w == kNoWindow) {
        return nullptr;
    }
    const auto it = std::ranges::find(list.windows, w, &ListedWindow::id);
    return it == list.windows.end() ? nullptr : &*it;
}

std::vector<Rect> RectsAbove(const WindowList& list, WindowId w) {
    const ListedWindow* target = FindWindow(list, w);
    if (!target) {
        return {};
    }
    if (!list.placesKnown && !target->focused) {
        // Only a window in front is known not to lie under another.
        return {list.screen};
    }
    std::vector<Rect> above;
    for (const auto& window : list.windows) {
        if (window.id == w) {
            break;
        }
        if (window.visible) {
            above.push_back(window.outer);
        }
    }
    return above;
}

WindowId WindowAt(const WindowList& list, Point p) {
    for (const auto& w : list.windows) {
        if (w.visible && Holds(w.outer, p)) {
            // Without places, what lies at a point is known only of a window in front.
            return list.placesKnown || w.focused ? w.id : kNoWindow;
        }
    }
    return kNoWindow;
}

}  // namespace ventrolo::platform::wayland
