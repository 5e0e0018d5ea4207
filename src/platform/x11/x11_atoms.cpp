#include "platform/x11/x11_atoms.h"

#include <array>
#include <cstddef>
#include <tuple>

namespace ventrolo::platform::x11 {

namespace {

constexpr std::array kNames = {
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_SUPPORTED",
    "_NET_CLIENT_LIST_STACKING",
    "_NET_ACTIVE_WINDOW",
    "_NET_MOVERESIZE_WINDOW",
    "_NET_WM_NAME",
    "_NET_WM_STATE",
    "_NET_WM_STATE_HIDDEN",
    "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_WM_STATE_FULLSCREEN",
    "_NET_WM_WINDOW_TYPE",
    "WM_STATE",
    "WM_WINDOW_ROLE",
    "UTF8_STRING",
    "_GTK_FRAME_EXTENTS",
    // window types; NORMAL and DIALOG first
    "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_WINDOW_TYPE_DIALOG",
    "_NET_WM_WINDOW_TYPE_DESKTOP",
    "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_WINDOW_TYPE_TOOLBAR",
    "_NET_WM_WINDOW_TYPE_MENU",
    "_NET_WM_WINDOW_TYPE_UTILITY",
    "_NET_WM_WINDOW_TYPE_SPLASH",
    "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
    "_NET_WM_WINDOW_TYPE_POPUP_MENU",
    "_NET_WM_WINDOW_TYPE_TOOLTIP",
    "_NET_WM_WINDOW_TYPE_NOTIFICATION",
    "_NET_WM_WINDOW_TYPE_COMBO",
    "_NET_WM_WINDOW_TYPE_DND",
};
constexpr size_t kFirstType = 16;

}  // namespace

Atoms::Atoms(Display* display) {
    std::array<Atom, kNames.size()> atoms{};
    // One round trip for all of them.
    XInternAtoms(display, const_cast<char**>(kNames.data()), static_cast<int>(kNames.size()), False,
                 atoms.data());
    size_t i = 0;
    for (Atom* a : {&netSupportingWmCheck, &netSupported, &netClientListStacking, &netActiveWindow,
                    &netMoveResizeWindow, &netWmName, &netWmState, &netWmStateHidden,
                    &netWmStateMaximizedVert, &netWmStateMaximizedHorz, &netWmStateFullscreen,
                    &netWmWindowType, &wmState, &wmWindowRole, &utf8String, &gtkFrameExtents}) {
        *a = atoms[i++];
    }
    static_assert(kNames.size() - kFirstType == std::tuple_size_v<decltype(knownWindowTypes)>);
    for (size_t t = 0; t < knownWindowTypes.size(); ++t) {
        knownWindowTypes[t] = atoms[kFirstType + t];
    }
    netWmWindowTypeNormal = knownWindowTypes[0];
    netWmWindowTypeDialog = knownWindowTypes[1];
}

}  // namespace ventrolo::platform::x11
