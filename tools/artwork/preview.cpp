/*
 * Composes mock windows from the numbered pictures and lays three of them side by side on a grey
 * sheet, which is then enlarged. Each window is described by a small state record and built in
 * layers: skin, hint markers, button pictures, then pane texts. Positions come from the layout
 * shared with the skin, so a picture that does not fit its place shows up here.
 */
#include "preview.h"

#include <QPainter>
#include <array>

#include "resources/resource_numbers.h"
#include "theme.h"
#include "window_layout.h"

namespace ventrolo::artwork {

namespace {

namespace numbers = resources::bitmaps;

constexpr int kScale = 2;
constexpr int kGap = 8;

// Returns a reference into `pictures`, valid only while that vector is unchanged. An unknown
// number gives a shared null image, which paints nothing, so a missing picture leaves a gap
// instead of stopping the preview.
const QImage& PictureOf(const std::vector<NumberedPicture>& pictures, int32_t number) {
    for (const NumberedPicture& picture : pictures) {
        if (picture.number == number) {
            return picture.image;
        }
    }
    static const QImage none;
    return none;
}

// White left out, as the display draws its pictures.
void DrawTransparent(QPainter& painter, QPoint at, const QImage& picture) {
    QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        for (int x = 0; x < masked.width(); ++x) {
            // Only exact, opaque white is cleared; a pixel of 254, 254, 254 stays visible.
            if (masked.pixel(x, y) == qRgb(255, 255, 255)) {
                masked.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    painter.drawImage(at, masked);
}

struct WindowState {
    bool collapsed;
    std::array<int32_t, 4> buttons;  // in the order of kButtons
    std::array<const char*, 5> panes;
};

QImage DrawWindow(const std::vector<NumberedPicture>& pictures, const WindowState& state) {
    // Collapsed, the window is 328 - 232 = 96 rows high and shows the skin from row 232 down; a
    // button at row 235 moves to row 3.
    const int offset = state.collapsed ? kCollapseOffset : 0;
    QImage window(kSkinWidth, kSkinHeight - offset, QImage::Format_RGB32);
    QPainter painter(&window);
    painter.drawImage(QPoint(0, 0), PictureOf(pictures, numbers::Skin),
                      QRect(0, offset, kSkinWidth, window.height()));
    if (!state.collapsed) {
        // A stand-in card under the marker, to judge the marker on white and on felt.
        painter.fillRect(QRect(96, 50, 36, 50), QColor(250, 250, 250));
        DrawTransparent(painter, QPoint(114 - 12, 75 - 12),
                        PictureOf(pictures, numbers::HintMarker));
        DrawTransparent(painter, QPoint(60 - 12, 130 - 12),
                        PictureOf(pictures, numbers::HintMarker));
    }
    for (size_t i = 0; i < kButtons.size(); ++i) {
        painter.drawImage(kButtons[i].topLeft() - QPoint(0, offset),
                          PictureOf(pictures, state.buttons[i]));
    }
    QFont status(QStringLiteral("Arial"));
    status.setPixelSize(13);
    painter.setFont(status);
    // The panes are measured from the bottom edge, so the strip follows the window's height. At
    // height 96 panes 2 to 4 get negative rows, from -42 to -9, and their text falls outside the
    // picture without a special case.
    const auto panes = StatusPanes(window.width(), window.height());
    for (size_t i = 0; i < panes.size(); ++i) {
        // Panes 0 and 1 lie on the dark strip and need pale text; the others lie on the pale box.
        painter.setPen(i < 2 ? kPaleYellowText : QColor(Qt::black));
        painter.setClipRect(panes[i]);
        painter.drawText(panes[i], Qt::AlignLeft | Qt::AlignTop,
                         QString::fromLatin1(state.panes[i]));
        painter.setClipping(false);
    }
    return window;
}

}  // namespace

QImage DrawWindowPreview(const std::vector<NumberedPicture>& pictures) {
    const std::array<const char*, 5> panes = {"Thinking...", "0:12:34", "Games: 127", "Best: 250",
                                              "Tokens: -35"};
    const WindowState states[] = {
        {false,
         {numbers::ShowHintNormal, numbers::PlayHintHover, numbers::AutoPlayNormal,
          numbers::CollapseNormal},
         panes},
        {false,
         {numbers::ShowHintDisabled, numbers::PlayHintDisabled, numbers::StopPressed,
          numbers::CollapseHover},
         panes},
        {true,
         {numbers::ShowHintDisabled, numbers::PlayHintNormal, numbers::AutoPlayHover,
          numbers::ExpandNormal},
         panes},
    };
    // The 3 must match the number of states: 3 * 227 + 4 * 8 = 713 pixels wide, 328 + 2 * 8 = 344
    // high.
    QImage sheet(3 * kSkinWidth + 4 * kGap, kSkinHeight + 2 * kGap, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter painter(&sheet);
    int x = kGap;
    for (const WindowState& state : states) {
        painter.drawImage(QPoint(x, kGap), DrawWindow(pictures, state));
        x += kSkinWidth + kGap;
    }
    painter.end();
    // The default scaling does no smoothing, so each pixel becomes a sharp 2 x 2 block.
    return sheet.scaled(sheet.size() * kScale);
}

}  // namespace ventrolo::artwork
