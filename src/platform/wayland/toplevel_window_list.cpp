#include "platform/wayland/toplevel_window_list.h"

#include <algorithm>

namespace ventrolo::platform::wayland {

namespace {

// Lower ranks are listed higher.
int Rank(const ToplevelState& t) {
    if (t.activated) {
        return 1;
    }
    return t.fullscreen && !t.minimised ? 0 : 2;
}

}  // namespace

WindowList ToplevelWindowList(const std::vector<ToplevelState>& toplevels, const Rect& layout,
                              WindowId root) {
    WindowList list;
    list.root = root;
    list.screen = layout;
    list.placesKnown = false;
    std::vector<ToplevelState> ordered = toplevels;
    std::ranges::stable_sort(ordered, {}, &Rank);
    for (const ToplevelState& t : ordered) {
        ListedWindow w;
        w.id = t.id;
        w.title = t.title;
        // XWayland clients show their WM_CLASS class as the app id.
        w.className = t.appId;
        w.instance = t.appId;
        w.content = layout;
        w.outer = layout;
        w.visible = !t.minimised;
        w.minimised = t.minimised;
        w.focused = t.activated;
        w.fullscreen = t.fullscreen;
        list.windows.push_back(std::move(w));
    }
    return list;
}

}  // namespace ventrolo::platform::wayland
