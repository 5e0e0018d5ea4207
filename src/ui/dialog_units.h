#pragma once

// Our dialogs keep the proportions of their classic layouts, which are measured in dialog
// units of an 8-point "MS Sans Serif": about 1.5 pixels across and 1.625 pixels down.

#include <QFont>
#include <QRect>
#include <cmath>

namespace ventrolo::ui {

inline int DluX(int units) {
    return static_cast<int>(std::lround(units * 1.5));
}
inline int DluY(int units) {
    return static_cast<int>(std::lround(units * 1.625));
}

inline QRect DluRect(int left, int top, int width, int height) {
    return QRect(DluX(left), DluY(top), DluX(width), DluY(height));
}

// A face with the narrow metrics of the classic dialog font, so the texts fit their places.
inline QFont DialogFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

}  // namespace ventrolo::ui
