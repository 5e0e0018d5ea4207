#pragma once

// The portal's page that holds the game, 848 x 600 pixels at 100 % zoom: where it lies
// around the places the reader finds, and where a browser window shows it.

#include <cstdint>
#include <optional>

#include "capture/page_scale.h"
#include "platform/desktop.h"

namespace ventrolo::reader {

inline constexpr int32_t kPageWidth = 848;
inline constexpr int32_t kPageHeight = 600;
// The card-area origin and the home icon's centre on the page.
inline constexpr Point kOriginOnPage{270, 515};
inline constexpr Point kHomeIconOnPage{817, 100};

// The page's half-open rectangle around a card-area origin or a home icon's centre, in
// the same coordinates.
Rect PageAroundOrigin(Point origin);
Rect PageAroundHomeIcon(Point home);

// The page of a browser window in the window's screen pixels (`window` is the window's
// screen rectangle). A window with nothing but the page shows it wherever the page is; any
// other has bars of unknown height above it, so the page is placed by the home icon's
// centre `home` (window coordinates at scale 1), found at 100 % zoom on a page drawn at
// `scale`: it starts there and reaches the bottom-right corner of `bounds`. Nothing when it
// cannot tell.
std::optional<Rect> BrowserPage(const platform::PageBounds& bounds, const Rect& window,
                                std::optional<Point> home, const capture::PageScale& scale);

}  // namespace ventrolo::reader
