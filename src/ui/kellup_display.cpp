#include "ui/kellup_display.h"

#include <QPainter>
#include <algorithm>

#include "capture/resource_bitmaps.h"
#include "resources/resource_numbers.h"
#include "ui/pixmaps.h"

namespace ventrolo::ui {

namespace bitmaps = resources::bitmaps;

KellupDisplay::KellupDisplay(const settings::Settings& settings, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      model_(capture::LoadResourceBitmap(bitmaps::Skin),
             capture::LoadResourceBitmap(bitmaps::HintMarker)) {
    // Every pixel is painted each time, in one copy of an off-screen picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KellupDisplay::SetText(const snapshot::Reading& reading) {
    model_.SetText(reading);
    update();
}

void KellupDisplay::SetMarkers(const snapshot::ClickList& list, Point clickPoint) {
    model_.SetMarkers(list, clickPoint);
    update();
}

void KellupDisplay::SetVerdict(const QString& text) {
    verdict_ = text;
    update();
}

void KellupDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, ImageOf(model_.Paint(width(), height(), settings_.AlwaysHint)));
    if (verdict_.isEmpty()) {
        return;
    }
    // A band of its own below the tallest card-area picture, so that the skin's lettering
    // there does not run through the words.
    const QRect strip(0, kPictureOrigin.y + kPictureMaxHeight, width(),
                      height() - kPictureOrigin.y - kPictureMaxHeight);
    painter.fillRect(strip, QColor(16, 48, 24));
    QFont font = painter.font();
    font.setPixelSize(std::max(9, strip.height() - 5));
    painter.setFont(font);
    painter.setPen(QColor(255, 236, 160));
    const QRect text = strip.adjusted(3, 0, -3, 0);
    painter.drawText(text, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(verdict_, Qt::ElideRight, text.width()));
}

}  // namespace ventrolo::ui
