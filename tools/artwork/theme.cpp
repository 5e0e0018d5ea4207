/*
 * Builds the shared gold gradient and artwork font, and checks that the font request is really
 * met.
 */
#include "theme.h"

#include <QFontInfo>
#include <iostream>

namespace ventrolo::artwork {

namespace {
const QString kFamily = QStringLiteral("DejaVu Sans");
}

// The middle tone sits a little above halfway: from 1 to 31 it falls at 14.5.
QLinearGradient GoldGradient(double top, double bottom) {
    QLinearGradient gold(0, top, 0, bottom);
    gold.setColorAt(0.0, kGoldLight);
    gold.setColorAt(0.45, kGold);
    gold.setColorAt(1.0, kGoldDark);
    return gold;
}

QFont ArtworkFont(int pixel_size, bool bold) {
    QFont font(kFamily);
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

bool ArtworkFontInstalled() {
    // Qt silently substitutes another family for a missing one; QFontInfo tells which was matched,
    // not which was requested.
    const QString found = QFontInfo(ArtworkFont(12, true)).family();
    if (found != kFamily) {
        std::cerr << "ventrolo-artwork: font " << kFamily.toStdString() << " is missing (got "
                  << found.toStdString() << "); install fonts-dejavu-core\n";
        return false;
    }
    return true;
}

}  // namespace ventrolo::artwork
