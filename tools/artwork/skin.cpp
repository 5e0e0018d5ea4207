/*
 * Paints the window's background picture in layers on one canvas: the green body, the framed felt,
 * the statistics box with its label, and the lower console. One painter passes through all the
 * steps, and each sets the pen, brush and font it needs, because the settings of the step before
 * are still in force. Places are derived from the shared window layout, so moving a button or pane
 * there moves its surroundings here too. Many coordinates end in .5 so that a one-pixel pen fills
 * a whole row or column of pixels rather than half of two.
 */
#include "skin.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>

#include "theme.h"
#include "window_layout.h"

namespace ventrolo::artwork {

namespace {

const QColor kStatsPaper{255, 250, 212};
const QColor kStatsPaperShade{243, 232, 180};
const QColor kStripTop{92, 96, 94};
const QColor kStripBottom{56, 60, 58};

// Must run first: the fill is opaque and covers the whole canvas, which a new QImage leaves
// uninitialised. The outline takes up the outermost ring of pixels.
void DrawBackground(QPainter& painter) {
    QLinearGradient body(0, 0, 0, kSkinHeight);
    body.setColorAt(0.0, kBodyTop);
    body.setColorAt(1.0, kBodyBottom);
    painter.fillRect(QRect(0, 0, kSkinWidth, kSkinHeight), body);
    painter.setPen(QPen(kGoldDark, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, kSkinWidth - 1.0, kSkinHeight - 1.0));
}

// Gold-framed felt around the card picture, with a DISPLAY plaque on its top edge.
void DrawDisplayPanel(QPainter& painter) {
    // The felt inside the frame reaches past the card picture on every side.
    const QRectF frame = QRectF(kCardPicture).adjusted(-5.5, -7.5, 4.5, 4.5);
    QLinearGradient rim(frame.topLeft(), frame.bottomRight());
    rim.setColorAt(0.0, kGoldLight);
    rim.setColorAt(0.5, kGold);
    rim.setColorAt(1.0, QColor(168, 122, 36));
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1.0));
    painter.setBrush(rim);
    painter.drawRoundedRect(frame, 6, 6);

    // Spans 7 to 220 across and 8 to 173 down, against 9 to 219 and 12 to 172 for the card
    // picture, so a rim of felt stays visible when that picture is shown.
    const QRectF felt = frame.adjusted(3.5, 3.5, -3.5, -3.5);
    // The radius is 213 * 0.62, about 132, close to the 135 from the centre to a corner, so the
    // cloth is darkest in the corners.
    QRadialGradient cloth(felt.center(), felt.width() * 0.62);
    cloth.setColorAt(0.0, kFeltLight);
    cloth.setColorAt(1.0, kFeltDark);
    painter.setPen(QPen(QColor(0, 0, 0, 140), 1.0));
    painter.setBrush(cloth);
    painter.drawRoundedRect(felt, 3, 3);

    // A table's pinstripe and faint suits, seen while no game picture covers the felt.
    painter.setPen(QPen(QColor(214, 170, 62, 70), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(felt.adjusted(5, 5, -5, -5), 3, 3);
    painter.setFont(ArtworkFont(30, false));
    painter.setPen(QColor(255, 255, 255, 22));
    painter.drawText(felt, Qt::AlignCenter, QStringLiteral("\u2660 \u2665 \u2666 \u2663"));

    // The font has to be set before the caption is measured, as fontMetrics() describes the
    // painter's current font. The 14 added to the width leaves 7 on either side of the word.
    painter.setFont(ArtworkFont(8, true));
    const QString caption = QStringLiteral("DISPLAY");
    const double caption_width = painter.fontMetrics().horizontalAdvance(caption) + 14.0;
    const QRectF plaque((kSkinWidth - caption_width) / 2.0, 0.5, caption_width, 10);
    painter.setPen(QPen(kGoldDark, 1.0));
    painter.setBrush(GoldGradient(plaque.top(), plaque.bottom()));
    // Drawn after the frame because it overlaps it: the plaque covers rows 0.5 to 10.5 and the
    // frame's top edge is at 4.5.
    painter.drawRoundedRect(plaque, 3, 3);
    painter.setPen(kBodyBottom);
    painter.drawText(plaque, Qt::AlignCenter, caption);
}

// STATS between the four suits, with a drop shadow, centred on a baseline.
void DrawStatsLabel(QPainter& painter, double baseline) {
    // DejaVu draws spades and clubs smaller than hearts and diamonds.
    const QFont spade_club_font = ArtworkFont(13, false);
    const QFont heart_diamond_font = ArtworkFont(11, false);
    const QFont word = ArtworkFont(10, true);
    const QColor spade_club_colour(236, 232, 214);
    const QColor heart_diamond_colour(240, 64, 60);
    // Each part refers to one of the fonts above rather than copying it, so those fonts must
    // outlive the array. The spaces inside the texts are the gaps between parts and count in the
    // measured width.
    const struct {
        QString text;
        QColor colour;
        const QFont& font;
    } parts[] = {{QStringLiteral("\u2660 "), spade_club_colour, spade_club_font},
                 {QStringLiteral("\u2665 "), heart_diamond_colour, heart_diamond_font},
                 {QStringLiteral(" STATS "), kGoldLight, word},
                 {QStringLiteral(" \u2666"), heart_diamond_colour, heart_diamond_font},
                 {QStringLiteral(" \u2663"), spade_club_colour, spade_club_font}};
    double width = 0;
    // The whole width is needed before the first part can be placed, so the parts are measured in
    // one pass and drawn in a second with the same advances.
    for (const auto& part : parts) {
        width += QFontMetricsF(part.font).horizontalAdvance(part.text);
    }
    double x = (kSkinWidth - width) / 2.0;
    for (const auto& part : parts) {
        painter.setFont(part.font);
        // The shadow goes first, one pixel right and down, so that the coloured text lies over it.
        painter.setPen(QColor(0, 0, 0, 170));
        painter.drawText(QPointF(x + 1, baseline + 1), part.text);
        painter.setPen(part.colour);
        painter.drawText(QPointF(x, baseline), part.text);
        x += QFontMetricsF(part.font).horizontalAdvance(part.text);
    }
}

// The label over a pale box that holds panes 2 to 4.
void DrawStatistics(QPainter& painter) {
    // Pane 2 is the top left of the three and pane 4 reaches furthest right and down, so their
    // outer corners enclose pane 3 as well. The box comes to 8.5 to 225.5 across and 187.5 to
    // 226.5 down, just above the console at row 232.
    const auto panes = StatusPanes(kSkinWidth, kSkinHeight);
    const QRect games = panes[2];
    const QRect tokens = panes[4];
    const QRectF box =
        QRectF(QRect(games.topLeft(), tokens.bottomRight())).adjusted(-3.5, -2.5, 3.5, 3.5);

    DrawStatsLabel(painter, box.top() - 3);

    QLinearGradient paper(0, box.top(), 0, box.bottom());
    paper.setColorAt(0.0, kStatsPaper);
    paper.setColorAt(1.0, kStatsPaperShade);
    painter.setPen(QPen(kGold, 1.0));
    painter.setBrush(paper);
    painter.drawRoundedRect(box, 3, 3);

    // A dotted rule between the two rows of figures.
    const double rule_y = (games.bottom() + tokens.top()) / 2.0 + 1.0;
    // Here games.bottom() is 202, the last row inside the pane, and tokens.top() is 208, which
    // puts the rule at 206.
    painter.setPen(QPen(QColor(196, 170, 104), 1.0, Qt::DotLine));
    painter.drawLine(QPointF(box.left() + 5, rule_y), QPointF(box.right() - 5, rule_y));
}

// The lower console, the part a collapsed window shows: wells for the buttons and the
// status strip.
void DrawConsole(QPainter& painter) {
    painter.setPen(QPen(kGoldDark, 1.0));
    // Fills row 232, the first one a collapsed window shows, so this line becomes its top edge.
    painter.drawLine(QPointF(4, kCollapseOffset + 0.5),
                     QPointF(kSkinWidth - 4, kCollapseOffset + 0.5));

    for (const QRect& button : kButtons) {
        // The margin above and below is small because the button rows are only 5 pixels apart: the
        // upper wells end at 265.5 and the lower begin at 267.5, which leaves one clear pixel
        // between their outlines.
        const QRectF well = QRectF(button).adjusted(-3.5, -1.5, 3.5, 1.5);
        QLinearGradient shade(0, well.top(), 0, well.bottom());
        shade.setColorAt(0.0, QColor(0, 0, 0));
        // The same colour at 0.3 and 1.0 keeps the lower part flat; only the top fades from black,
        // as if shaded by the rim.
        shade.setColorAt(0.3, kWell);
        shade.setColorAt(1.0, kWell);
        painter.setPen(QPen(QColor(60, 120, 74, 200), 1.0));
        painter.setBrush(shade);
        painter.drawRoundedRect(well, 7, 7);
    }

    const auto panes = StatusPanes(kSkinWidth, kSkinHeight);
    const QRectF strip(2.5, panes[0].top() - 4.5, kSkinWidth - 5.0, panes[0].height() + 7.0);
    QLinearGradient metal(0, strip.top(), 0, strip.bottom());
    metal.setColorAt(0.0, kStripTop);
    metal.setColorAt(1.0, kStripBottom);
    painter.setPen(QPen(kGold, 1.0));
    painter.setBrush(metal);
    painter.drawRoundedRect(strip, 4, 4);

    // A groove between the status line and the play clock.
    const double groove_x = (panes[0].right() + panes[1].left()) / 2.0 + 0.5;
    // A dark line at 160 with a lighter one beside it at 161 looks like a cut in the metal.
    painter.setPen(QPen(QColor(30, 32, 31), 1.0));
    painter.drawLine(QPointF(groove_x, strip.top() + 4), QPointF(groove_x, strip.bottom() - 4));
    painter.setPen(QPen(QColor(128, 132, 130), 1.0));
    painter.drawLine(QPointF(groove_x + 1, strip.top() + 4),
                     QPointF(groove_x + 1, strip.bottom() - 4));
}

}  // namespace

QImage DrawSkin() {
    QImage skin(kSkinWidth, kSkinHeight, QImage::Format_RGB32);
    QPainter painter(&skin);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawBackground(painter);
    DrawDisplayPanel(painter);
    DrawStatistics(painter);
    DrawConsole(painter);
    return skin;
}

}  // namespace ventrolo::artwork
