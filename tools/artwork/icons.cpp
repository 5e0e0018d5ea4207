/*
 * Draws small pictures in code with QPainter, so no image file is read. The application icon has
 * one painting routine working in a 32 x 32 grid, which the two DrawAppIcon functions share: one
 * paints it unscaled on opaque white, the other scales the painter first and paints on a
 * transparent ground. The play and folder icons are laid out directly in the pixels of a 16 x 16
 * canvas.
 */
#include "icons.h"

#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include "theme.h"

namespace ventrolo::artwork {

namespace {

QImage WhiteCanvas(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Drawn on a 32 x 32 grid; the painter scales it to the picture's size.
void PaintAppIcon(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF chip(1, 1, 30, 30);
    painter.setPen(QPen(kGoldDark, 1.0));
    painter.setBrush(GoldGradient(chip.top(), chip.bottom()));
    painter.drawEllipse(chip);
    // The chip's edge spots.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 246, 230));
    for (int spot = 0; spot < 8; ++spot) {
        // Saving and restoring keeps the turns from adding up: each spot starts from the unrotated
        // grid, at 22.5, 67.5 and so on to 337.5 degrees.
        painter.save();
        painter.translate(chip.center());
        painter.rotate(22.5 + 45.0 * spot);
        painter.drawRect(QRectF(-1.5, -14.5, 3, 3));
        painter.restore();
    }
    QRadialGradient felt(chip.center(), 12);
    felt.setColorAt(0.0, kFeltLight);
    felt.setColorAt(1.0, kFeltDark);
    painter.setPen(QPen(kGoldDark, 1.0));
    painter.setBrush(felt);
    // The felt's radius is 11 and the chip's is 15, which leaves a ring for the spots, whose inner
    // edges lie 11.5 from the centre.
    painter.drawEllipse(chip.adjusted(4, 4, -4, -4));

    const QRectF card(9.5, 5.5, 13, 20);
    painter.setPen(QPen(QColor(40, 40, 40), 1.0));
    painter.setBrush(QColor(252, 252, 246));
    painter.drawRoundedRect(card, 2, 2);
    painter.setPen(kCardRed);
    // The pixel size counts in grid units, so the text grows with the painter's scale: 12 becomes
    // 96 pixels in a 256-pixel icon.
    painter.setFont(ArtworkFont(12, true));
    painter.drawText(QRectF(card.left(), card.top() + 0.5, card.width(), 12), Qt::AlignCenter,
                     QStringLiteral("2"));
    painter.setFont(ArtworkFont(9, false));
    painter.drawText(QRectF(card.left(), card.top() + 11, card.width(), 9), Qt::AlignCenter,
                     QStringLiteral("\u2665"));
}

}  // namespace

QImage DrawAppIcon() {
    QImage image = WhiteCanvas(32);
    QPainter painter(&image);
    PaintAppIcon(painter);
    return image;
}

QImage DrawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Dividing by 32.0 keeps the fraction: size 24 gives 0.75, where whole-number division would
    // give 0.
    painter.scale(size / 32.0, size / 32.0);
    PaintAppIcon(painter);
    return image;
}

QImage DrawPlayIcon() {
    QImage image = WhiteCanvas(16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient red(0, 2, 0, 14);
    red.setColorAt(0.0, QColor(255, 110, 96));
    red.setColorAt(1.0, QColor(176, 14, 20));
    painter.setPen(QPen(QColor(110, 0, 6), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(red);
    painter.drawPolygon(QPolygonF({{4.5, 2.5}, {13.5, 8.0}, {4.5, 13.5}}));
    return image;
}

QImage DrawFolderIcon() {
    QImage image = WhiteCanvas(16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor outline(128, 88, 16);
    // The back of the folder with its tab.
    painter.setPen(QPen(outline, 1.0));
    painter.setBrush(QColor(222, 172, 60));
    painter.drawPolygon(
        QPolygonF({{1.5, 3.5}, {5.5, 3.5}, {7, 5}, {12.5, 5}, {12.5, 13.5}, {1.5, 13.5}}));
    // The open front flap, tilted toward the viewer.
    QLinearGradient flap(0, 7, 0, 14);
    flap.setColorAt(0.0, QColor(255, 226, 120));
    flap.setColorAt(1.0, QColor(236, 186, 64));
    painter.setBrush(flap);
    // Drawn second to cover the lower part of the back. Its top edge is its bottom edge moved 2.5
    // to the right, which gives the tilt.
    painter.drawPolygon(QPolygonF({{4, 7.5}, {15, 7.5}, {12.5, 13.5}, {1.5, 13.5}}));
    return image;
}

}  // namespace ventrolo::artwork
