#include "ui/bitmap_button.h"

#include <QPainter>

#include "ui/pixmaps.h"

namespace ventrolo::ui {

CBitmapBtn::CBitmapBtn(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);  // out of the Tab order, like a picture
    setCursor(Qt::PointingHandCursor);
}

void CBitmapBtn::SetBitmaps(int normal, int hover, int pressed, int disabled) {
    normal_ = ResourcePixmap(normal);
    hover_picture_ = ResourcePixmap(hover);
    pressed_ = ResourcePixmap(pressed);
    disabled_ = ResourcePixmap(disabled);
    hover_ = false;
    update();
}

QSize CBitmapBtn::sizeHint() const {
    return normal_.isNull() ? QSize(90, 29) : normal_.size();
}

void CBitmapBtn::paintEvent(QPaintEvent*) {
    const QPixmap& picture = isDown()       ? pressed_
                             : hover_       ? hover_picture_
                             : !isEnabled() ? disabled_
                                            : normal_;
    // A picture smaller than the button leaves the skin below it showing.
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

// Qt tracks the pointer for us; the hover picture follows it, and a button that the
// pointer leaves while pressed keeps the press until the button is released.
void CBitmapBtn::enterEvent(QEnterEvent* event) {
    hover_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CBitmapBtn::leaveEvent(QEvent* event) {
    hover_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void CBitmapBtn::focusOutEvent(QFocusEvent* event) {
    hover_ = false;
    update();
    QAbstractButton::focusOutEvent(event);
}

}  // namespace ventrolo::ui
