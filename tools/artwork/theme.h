#pragma once

// The casino look shared by every picture: felt greens, gold trim, and one font.

#include <QColor>
#include <QFont>
#include <QLinearGradient>

namespace ventrolo::artwork {

inline const QColor kFeltLight{30, 116, 62};
inline const QColor kFeltDark{9, 52, 27};
inline const QColor kBodyTop{20, 68, 38};
inline const QColor kBodyBottom{7, 33, 18};
inline const QColor kGoldLight{255, 232, 150};
inline const QColor kGold{214, 170, 62};
inline const QColor kGoldDark{122, 84, 22};
inline const QColor kWell{5, 15, 9};
inline const QColor kCardRed{214, 32, 38};
inline const QColor kPaleYellowText{255, 255, 216};

// Gold lit from above, across `top` to `bottom`.
QLinearGradient GoldGradient(double top, double bottom);

// DejaVu Sans (Qt's own dependency on Debian) at a pixel size, with grey antialiasing only
// so that the pictures come out the same on every screen.
QFont ArtworkFont(int pixel_size, bool bold);

// False, with a message, when the font is not installed: another font would change the
// committed pictures.
bool ArtworkFontInstalled();

}  // namespace ventrolo::artwork
