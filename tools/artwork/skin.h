#pragma once

// The main window's skin: the whole client area behind the display, buttons and panes.

#include <QImage>

namespace ventrolo::artwork {

QImage DrawSkin();

}  // namespace ventrolo::artwork
