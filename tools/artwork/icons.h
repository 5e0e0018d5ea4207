#pragma once

// The application icon and the options dialog's two small button icons, on white.

#include <QImage>

namespace ventrolo::artwork {

QImage DrawAppIcon();     // 32 x 32: a deuce of hearts on a casino chip
QImage DrawPlayIcon();    // 16 x 16: a red play triangle
QImage DrawFolderIcon();  // 16 x 16: an open folder

// The application icon at `size` x `size` on a clear ground, for the desktop's icon theme.
QImage DrawAppIcon(int size);

}  // namespace ventrolo::artwork
