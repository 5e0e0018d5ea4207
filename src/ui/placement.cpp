/*
 * Picks a window corner by trying four spots around the game window, then falling back to the
 * area's corner that hides least of the game, and tests whether a given place can still be reached
 * on some screen.
 */
#include "ui/placement.h"

#include <algorithm>

#include "reader/game_page.h"

namespace ventrolo::ui {

namespace {

// The page starts below the browser's tabs and bars; this covers the usual ones.
constexpr int kBrowserBarsHeight = 140;

// `low` wins when the range is empty: a frame taller than the area keeps its top on it.
int Clamp(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

int CoveredArea(const QRect& a, const QRect& b) {
    // Rectangles that don't meet intersect in a null QRect, whose width and height are 0, so the
    // area is 0.
    const QRect both = a.intersected(b);
    return both.width() * both.height();
}

}  // namespace

QPoint PlaceBeside(const QRect& gameWindow, QSize frame, const QRect& available) {
    const QRect& g = gameWindow;
    const QRect& a = available;
    // QRect::bottom() is top + height - 1, hence the + 1: in an area 1040 high from 0, a frame 300
    // high starts at 740 at the lowest.
    const int alignedTop = Clamp(g.top(), a.top(), a.bottom() + 1 - frame.height());
    const int alignedLeft = Clamp(g.left(), a.left(), a.right() + 1 - frame.width());
    const QPoint besides[] = {
        {g.right() + 1, alignedTop},
        {g.left() - frame.width(), alignedTop},
        {alignedLeft, g.bottom() + 1},
        {alignedLeft, g.top() - frame.height()},
    };
    for (const QPoint& p : besides) {
        if (a.contains(QRect(p, frame))) {
            return p;
        }
    }

    const QRect game =
        QRect(g.topLeft(), QSize(reader::kPageWidth, reader::kPageHeight + kBrowserBarsHeight))
            .intersected(g);
    const int right = a.right() + 1 - frame.width();
    const int bottom = a.bottom() + 1 - frame.height();
    const QPoint corners[] = {
        {right, a.top()}, {right, bottom}, {a.left(), bottom}, {a.left(), a.top()}};
    // min_element returns the first of equal corners, so the order of the list breaks ties and top
    // right wins.
    return *std::min_element(
        std::begin(corners), std::end(corners), [&](const QPoint& p, const QPoint& q) {
            return CoveredArea(QRect(p, frame), game) < CoveredArea(QRect(q, frame), game);
        });
}

bool IsOnAScreen(QPoint topLeft, QSize size, std::span<const QRect> screens) {
    const QPoint grip(topLeft.x() + size.width() / 2, topLeft.y());
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QRect& screen) { return screen.contains(grip); });
}

}  // namespace ventrolo::ui
