/*
 * Chooses where the window first appears. A remembered position wins while it still lies on a
 * screen; otherwise the first usable candidate window is taken as the game and a place beside it
 * is worked out. The desktop's device pixels are converted to Qt's before placing.
 */
#include "ui/opening_position.h"

#include <QGuiApplication>
#include <QScreen>
#include <vector>

#include "capture/geometry.h"
#include "reader/game_window.h"
#include "ui/placement.h"

namespace ventrolo::ui {

namespace {

std::optional<Rect> TopmostGameWindow(platform::Desktop& desktop, platform::WindowId ownWindow) {
    std::vector<platform::WindowId> candidates;
    reader::CollectCandidateWindows(desktop, candidates);
    for (platform::WindowId w : candidates) {
        // The desktop itself and the program's own windows are nothing to open beside.
        if (w == desktop.DesktopWindow() || capture::TopLevelWindow(desktop, w) == ownWindow) {
            continue;
        }
        // A candidate without a rectangle is passed over for the next one.
        if (const auto rect = desktop.WindowRect(w)) {
            return rect;
        }
    }
    return std::nullopt;
}

// The desktop counts device pixels; Qt counts its own, scaled by each screen's pixel ratio
// from the screen's top-left corner, which both share.
QRect InQtPixels(const Rect& r, const QScreen& screen) {
    const qreal ratio = screen.devicePixelRatio();
    const QPoint origin = screen.geometry().topLeft();
    auto scaled = [&](int32_t v, int o) { return o + qRound((v - o) / ratio); };
    // At ratio 1.5 and origin 0, left 300 and right 900 become 200 and 599. QRect's second corner
    // is inclusive, hence the 1 taken off, and the width is 400.
    return QRect(QPoint(scaled(r.left, origin.x()), scaled(r.top, origin.y())),
                 QPoint(scaled(r.right, origin.x()) - 1, scaled(r.bottom, origin.y()) - 1));
}

const QScreen* ScreenShowing(const Rect& r) {
    const QPoint centre((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        // Enlarged to device pixels to match the centre; a centre on no screen falls back to the
        // primary one.
        if (QRect(g.topLeft(), g.size() * screen->devicePixelRatio()).contains(centre)) {
            return screen;
        }
    }
    return QGuiApplication::primaryScreen();
}

}  // namespace

std::optional<QPoint> OpeningPosition(platform::Desktop& desktop, std::optional<Point> remembered,
                                      QSize size, platform::WindowId ownWindow) {
    if (remembered) {
        std::vector<QRect> screens;
        for (const QScreen* screen : QGuiApplication::screens()) {
            screens.push_back(screen->geometry());
        }
        const QPoint at(remembered->x, remembered->y);
        if (IsOnAScreen(at, size, screens)) {
            return at;
        }
    }
    const auto game = TopmostGameWindow(desktop, ownWindow);
    const QScreen* screen = game ? ScreenShowing(*game) : nullptr;
    if (!screen) {
        return std::nullopt;
    }
    const QPoint frameAt = PlaceBeside(InQtPixels(*game, *screen), size.grownBy(kFrameAllowance),
                                       screen->availableGeometry());
    // Steps from the frame's corner to the client area's: 500,100 becomes 508,140.
    return frameAt + QPoint(kFrameAllowance.left(), kFrameAllowance.top());
}

}  // namespace ventrolo::ui
