#pragma once

// Where the main window opens on this desktop.

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <optional>

#include "platform/desktop.h"

namespace ventrolo::ui {

// The window is placed before it is first shown, when its frame is not known yet, so it is
// placed by its client area with a title bar and borders this large allowed for around it.
// Placing after the show would know the frame but would undo Qt's -geometry option, which
// is applied during the show.
inline constexpr QMargins kFrameAllowance(8, 40, 8, 8);

// The top-left corner of the window's client area (its frame excluded): where the user left
// it while that is still on a screen, else beside the topmost window that discovery could
// take for the game; nothing leaves the choice to Qt. `size` is the client area's size;
// `ownWindow` and the windows it owns are skipped.
std::optional<QPoint> OpeningPosition(platform::Desktop& desktop, std::optional<Point> remembered,
                                      QSize size, platform::WindowId ownWindow);

}  // namespace ventrolo::ui
