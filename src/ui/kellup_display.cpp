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
    // The strip below the tallest card-area picture.
    const QRect strip(kPictureOrigin.x, kPictureOrigin.y + kPictureMaxHeight, width() - 2,
                      height() - kPictureOrigin.y - kPictureMaxHeight);
    QFont font = painter.font();
    font.setPixelSize(std::max(9, strip.height() - 4));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(strip, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(verdict_, Qt::ElideRight, strip.width()));
}

}  // namespace ventrolo::ui
