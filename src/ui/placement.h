#pragma once

// Where the main window opens. It must keep off the game: the assistant reads the game's
// pixels from the screen, so its own window over the game would be read as part of it.
// All rectangles are in Qt's screen coordinates; a frame is the window with its border
// and title bar.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <span>

namespace ventrolo::ui {

// The top-left corner for a frame of size `frame` on a screen's `available` area: beside
// the game window, to its right, else its left, else below or above it. When no side has
// room (a maximised browser), the corner of the area that covers least of the game, which
// fills the top-left 848 x 600 of the browser's page: the top-right corner on most screens.
QPoint PlaceBeside(const QRect& gameWindow, QSize frame, const QRect& available);

// Whether a window whose client area has its top-left corner at `topLeft` can be grabbed
// by its title bar: the middle of the client area's top edge, just under the title bar,
// lies on one of the screens.
bool IsOnAScreen(QPoint topLeft, QSize size, std::span<const QRect> screens);

}  // namespace ventrolo::ui
