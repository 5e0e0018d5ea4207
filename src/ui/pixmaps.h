#pragma once

// Between our bitmaps and Qt's images.

#include <QImage>
#include <QPixmap>

#include "platform/bitmap.h"

namespace ventrolo::ui {

QImage ImageOf(const platform::Bitmap& bitmap);
platform::Bitmap BitmapOf(const QImage& image);

// The built-in bitmap of that number; a null pixmap when there is none.
QPixmap ResourcePixmap(int number);

}  // namespace ventrolo::ui
