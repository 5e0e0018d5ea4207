#include "marker.h"

#include <QPainter>
#include <QPolygonF>

#include "theme.h"

namespace ventrolo::artwork {

namespace {

constexpr int kSize = 23;

// Every pixel is either pure white, which the display leaves out, or solid chevron: a
// half-covered edge blended toward white would show as a pale fringe over the cards.
QImage OnTransparentWhite(const QImage& drawn) {
    const QRgb white = qRgb(255, 255, 255);
    QImage out(drawn.size(), QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            QRgb rgb = c.alpha() < 128 ? white : qRgb(c.red(), c.green(), c.blue());
            if (c.alpha() >= 128 && rgb == white) {
                rgb = qRgb(254, 254, 254);
            }
            out.setPixel(x, y, rgb);
        }
    }
    return out;
}

}  // namespace

QImage DrawHintMarker() {
    QImage drawn(kSize, kSize, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    // The chevron's stroke crosses the picture's centre, where the advised point lies.
    const QPolygonF chevron(
        {{1.5, 2.5}, {11.5, 9.0}, {21.5, 2.5}, {21.5, 11.0}, {11.5, 19.5}, {1.5, 11.0}});
    QLinearGradient fill(0, 2, 0, 20);
    fill.setColorAt(0.0, QColor(255, 96, 80));
    fill.setColorAt(0.5, kCardRed);
    fill.setColorAt(1.0, QColor(150, 10, 16));
    painter.setPen(QPen(QColor(70, 0, 4), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPolygon(chevron);
    painter.end();
    return OnTransparentWhite(drawn);
}

}  // namespace ventrolo::artwork
