#include "ui/kellup_display.h"

#include <QPainter>

#include "capture/resource_bitmaps.h"
#include "resources/resource_numbers.h"
#include "ui/pixmaps.h"

namespace ventrolo::ui {

namespace bitmaps = resources::bitmaps;

KellupDisplay::KellupDisplay(QWidget* parent)
    : QWidget(parent),
      model_(capture::LoadResourceBitmap(bitmaps::Skin),
             capture::LoadResourceBitmap(bitmaps::HintMarker)) {
    // Every pixel is painted each time, in one copy of an off-screen picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KellupDisplay::SetText(const snapshot::StateString& state) {
    model_.SetText(state);
    update();
}

void KellupDisplay::SetMarkers(const snapshot::ClickList& list) {
    model_.SetMarkers(list);
    update();
}

void KellupDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, ImageOf(model_.Paint(width(), height())));
}

}  // namespace ventrolo::ui
