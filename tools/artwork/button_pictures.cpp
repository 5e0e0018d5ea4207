/*
 * Paints the button plates from a table and returns each with its resource number.
 * DrawButtonPictures walks the table, and DrawButton asks LookOf for the state's colours, then
 * paints the plate, the gloss and the label over one another. Later layers cover earlier ones, so
 * that order matters. Drawing the labels needs Qt's font system, so a QGuiApplication must exist
 * before the call.
 */
#include "button_pictures.h"

#include <QPainter>

#include "resources/resource_numbers.h"
#include "theme.h"

namespace ventrolo::artwork {

namespace {

namespace numbers = resources::bitmaps;

enum class State { Normal, Hover, Pressed, Disabled };

// The default size suits most entries; those that differ give their own, such as the 90 by 28
// disabled AUTOPLAY.
struct ButtonPicture {
    int32_t number;
    const char* label;
    State state;
    int width = 90;
    int height = 29;
};

// The order here is the order of the returned pictures. Labels must be Latin-1, as DrawButton
// converts them that way.
const ButtonPicture kButtonPictures[] = {
    {numbers::AutoPlayNormal, "AUTOPLAY", State::Normal},
    {numbers::AutoPlayHover, "AUTOPLAY", State::Hover},
    {numbers::AutoPlayPressed, "AUTOPLAY", State::Pressed},
    {numbers::AutoPlayDisabled, "AUTOPLAY", State::Disabled, 90, 28},
    {numbers::StopNormal, "STOP", State::Normal},
    {numbers::StopHover, "STOP", State::Hover},
    {numbers::StopPressed, "STOP", State::Pressed},
    {numbers::StopDisabled, "STOP", State::Disabled},
    {numbers::PlayHintNormal, "PLAY HINT", State::Normal},
    {numbers::PlayHintHover, "PLAY HINT", State::Hover},
    {numbers::PlayHintPressed, "PLAY HINT", State::Pressed},
    {numbers::PlayHintDisabled, "PLAY HINT", State::Disabled},
    {numbers::ShowHintNormal, "SHOW HINT", State::Normal},
    {numbers::ShowHintHover, "SHOW HINT", State::Hover},
    {numbers::ShowHintPressed, "SHOW HINT", State::Pressed},
    {numbers::ShowHintDisabled, "SHOW HINT", State::Disabled, 89, 29},
    {numbers::CollapseNormal, "COLLAPSE", State::Normal},
    {numbers::CollapseHover, "COLLAPSE", State::Hover},
    {numbers::CollapsePressed, "COLLAPSE", State::Pressed},
    {numbers::CollapseDisabled, "COLLAPSE", State::Disabled},
    {numbers::ExpandNormal, "EXPAND", State::Normal},
    {numbers::ExpandHover, "EXPAND", State::Hover},
    {numbers::ExpandPressed, "EXPAND", State::Pressed},
    {numbers::ExpandDisabled, "EXPAND", State::Disabled},
};

struct Look {
    QColor top;
    QColor bottom;
    QColor rim;
    QColor text;
    int text_drop;  // pixels the label sits lower
};

// Pressed runs from a darker top to a lighter bottom, the reverse of Normal and Hover, and drops
// the label by a pixel, so the plate looks pushed in. Disabled leaves the switch and takes the
// return at the end, which gives every path a value.
Look LookOf(State state) {
    switch (state) {
        case State::Normal:
            return {{34, 104, 56}, {8, 46, 22}, kGold, {255, 255, 255}, 0};
        case State::Hover:
            return {{78, 196, 96}, {22, 122, 48}, kGoldLight, {255, 228, 64}, 0};
        case State::Pressed:
            return {{30, 128, 52}, {70, 186, 88}, kGoldLight, {255, 228, 64}, 1};
        case State::Disabled:
            break;
    }
    return {{122, 120, 58}, {78, 78, 34}, {150, 142, 92}, {172, 186, 150}, 0};
}

QImage DrawButton(const ButtonPicture& picture) {
    const Look look = LookOf(picture.state);
    // A new QImage holds uninitialised pixels and this format has no transparency, so the whole
    // area must be filled before painting.
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    image.fill(kWell);  // what shows in the rounded corners matches the button's well
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A pen one pixel wide is centred on the outline. Insetting by half a pixel puts the straight
    // edges on whole pixels: at width 90 the rectangle runs from 0.5 to 89.5, and the rim fills
    // columns 0 and 89.
    const QRectF plate(0.5, 0.5, picture.width - 1.0, picture.height - 1.0);
    QLinearGradient body(0, 0, 0, picture.height);
    body.setColorAt(0.0, look.top);
    body.setColorAt(1.0, look.bottom);
    painter.setPen(QPen(look.rim, 1.0));
    painter.setBrush(body);
    painter.drawRoundedRect(plate, 6, 6);

    // A soft gloss on the upper half, lower on the pressed plate.
    const double gloss_top = 2.0 + look.text_drop;
    // At height 29 the fade runs from 2 to 14.5, or from 3 to 15.5 when pressed. It reaches zero
    // alpha above the lower edge of the shape drawn below, so no edge shows.
    QLinearGradient gloss(0, gloss_top, 0, picture.height / 2.0 + look.text_drop);
    gloss.setColorAt(0.0, QColor(255, 255, 255, picture.state == State::Disabled ? 40 : 70));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawRoundedRect(QRectF(3, gloss_top, picture.width - 6.0, picture.height / 2.0 - 1), 4,
                            4);

    painter.setFont(ArtworkFont(11, true));
    const QRectF text_box(0, look.text_drop, picture.width, picture.height);
    const QString label = QString::fromLatin1(picture.label);
    // The shadow goes first, one pixel right and down, so that the label covers it. A disabled
    // label has none and looks flat.
    if (picture.state != State::Disabled) {
        painter.setPen(QColor(0, 0, 0, 150));
        painter.drawText(text_box.translated(1, 1), Qt::AlignCenter, label);
    }
    painter.setPen(look.text);
    painter.drawText(text_box, Qt::AlignCenter, label);
    return image;
}

}  // namespace

std::vector<NumberedPicture> DrawButtonPictures() {
    std::vector<NumberedPicture> pictures;
    for (const ButtonPicture& picture : kButtonPictures) {
        pictures.push_back({picture.number, DrawButton(picture)});
    }
    return pictures;
}

}  // namespace ventrolo::artwork
