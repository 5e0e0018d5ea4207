/*
 * Places the game's page by subtracting a landmark's fixed position on it from where that landmark
 * was found.
 */
#include "reader/game_page.h"

namespace ventrolo::reader {

namespace {

Rect PageWithCorner(Point corner) {
    return {corner.x, corner.y, corner.x + kPageWidth, corner.y + kPageHeight};
}

}  // namespace

// An origin found at (300, 600) puts the page's corner at (30, 85) and its far corner at (878,
// 685).
Rect PageAroundOrigin(Point origin) {
    return PageWithCorner({origin.x - kOriginOnPage.x, origin.y - kOriginOnPage.y});
}

Rect PageAroundHomeIcon(Point home) {
    return PageWithCorner({home.x - kHomeIconOnPage.x, home.y - kHomeIconOnPage.y});
}

std::optional<Rect> BrowserPage(const platform::PageBounds& bounds, const Rect& window,
                                std::optional<Point> home, const capture::PageScale& scale) {
    // Both rectangles are in screen pixels; subtracting the window's corner makes the area
    // relative to the window.
    const Rect area{bounds.area.left - window.left, bounds.area.top - window.top,
                    bounds.area.right - window.left, bounds.area.bottom - window.top};
    if (bounds.pageOnly) {
        return area;
    }
    if (!home) {
        return std::nullopt;
    }
    const Point corner{home->x - kHomeIconOnPage.x, home->y - kHomeIconOnPage.y};
    // An empty rectangle at the corner: only its left and top are used, the other edges come from
    // `area`.
    const Rect cornerOnScreen =
        capture::CoveringScreenRect(scale, {corner.x, corner.y, corner.x, corner.y});
    const Rect page{cornerOnScreen.left, cornerOnScreen.top, area.right, area.bottom};
    if (page.left < area.left || page.top < area.top || page.right <= page.left ||
        page.bottom <= page.top) {
        return std::nullopt;  // not an icon of this page at 100 %
    }
    return page;
}

}  // namespace ventrolo::reader
