#include "ui/kellup_display.h"

#include <QPainter>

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

void KellupDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, ImageOf(model_.Paint(width(), height(), settings_.AlwaysHint)));
}

}  // namespace ventrolo::ui
