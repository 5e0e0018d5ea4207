#pragma once

// The Windows headers, lean, for the Windows desktop and file helpers.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "platform/desktop.h"

namespace ventrolo::platform::win32 {

inline HWND ToHwnd(WindowId w) {
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(w));
}

inline WindowId ToId(HWND w) {
    return static_cast<WindowId>(reinterpret_cast<uintptr_t>(w));
}

inline Rect ToRect(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

}  // namespace ventrolo::platform::win32
