/*
 * Paints a skin picture with status texts on a child widget that fills the dialog, and puts four
 * picture buttons on top. The surface passes its paint and resize events back to the dialog: a
 * resize recomputes the pane rectangles, and a paint draws the skin and then the texts into them.
 * The setters store state or swap button pictures and then ask for a repaint. The expanded flag,
 * set through SetExpanded, decides which part of the skin is drawn.
 */
#include "ui/skin_dialog.h"

#include <QPainter>
#include <QVBoxLayout>

#include "resources/resource_numbers.h"
#include "ui/pixmaps.h"

namespace ventrolo::ui {

namespace bitmaps = resources::bitmaps;

namespace {

const QColor kPaleYellow(255, 255, 216);

// A QRect made from two points includes both corners, so it is one wider and higher than the
// differences: {9, 307, 152, 324} becomes 144 by 18.
QRect QRectOf(const Rect& r) {
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
}

}  // namespace

// Apart from pane 0's fixed left edge, edges are measured from the right and bottom. For 227 x
// 328, pane 2 is {12, 190, 111, 203}. At a height of 96, panes 2 to 4 get negative tops and
// bottoms and so lie above the visible area.
std::array<Rect, kPaneCount> PaneRects(int w, int h) {
    return {{{9, h - 21, w - 75, h - 4},
             {w - 59, h - 19, w, h - 4},
             {w - 215, h - 138, w - 116, h - 125},
             {w - 115, h - 138, w - 5, h - 125},
             {w - 215, h - 120, w - 5, h - 105}}};
}

class CSkinDialog::SkinSurface : public QWidget {
  public:
    SkinSurface(CSkinDialog* owner) : QWidget(owner), owner_(owner) {
        setAttribute(Qt::WA_OpaquePaintEvent);  // the skin covers every pixel
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        owner_->PaintSurface(painter);
    }
    void resizeEvent(QResizeEvent*) override { owner_->OnSurfaceResized(width(), height()); }

  private:
    CSkinDialog* owner_;
};

CSkinDialog::CSkinDialog(int skinBitmap, QWidget* parent)
    : QDialog(parent), skin_(ResourcePixmap(skinBitmap)), surface_(new SkinSurface(this)) {
    // Arial 10 points made for 96 dots per inch, whatever the screen: 13 pixels.
    statusFont_ = QFont(QStringLiteral("Arial"));
    statusFont_.setPixelSize(13);
    statusFont_.setWeight(QFont::Normal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Keeps the dialog at the layout's size, so it follows the surface's fixed size and the user
    // cannot drag it larger.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(surface_);
    // A skin that failed to load has no size of its own, so a set one keeps the dialog usable.
    surface_->setFixedSize(skin_.isNull() ? QSize(227, 328) : skin_.size());

    autoPlay_ = new CBitmapBtn(surface_);
    playHint_ = new CBitmapBtn(surface_);
    showHint_ = new CBitmapBtn(surface_);
    collapse_ = new CBitmapBtn(surface_);
    autoPlay_->SetBitmaps(bitmaps::AutoPlayNormal, bitmaps::AutoPlayHover, bitmaps::AutoPlayPressed,
                          bitmaps::AutoPlayDisabled);
    playHint_->SetBitmaps(bitmaps::PlayHintNormal, bitmaps::PlayHintHover, bitmaps::PlayHintPressed,
                          bitmaps::PlayHintDisabled);
    showHint_->SetBitmaps(bitmaps::ShowHintNormal, bitmaps::ShowHintHover, bitmaps::ShowHintPressed,
                          bitmaps::ShowHintDisabled);
    collapse_->SetBitmaps(bitmaps::CollapseNormal, bitmaps::CollapseHover, bitmaps::CollapsePressed,
                          bitmaps::CollapseDisabled);
}

bool CSkinDialog::SetStatusText(int pane, const QString& text, bool redraw) {
    // The cast turns a negative pane into a huge number, so one comparison rejects both -1 and 5.
    if (static_cast<unsigned>(pane) >= kPaneCount) {
        return false;
    }
    texts_[static_cast<size_t>(pane)] = text;
    // Without a redraw the text is still stored and appears at the next paint.
    if (redraw) {
        surface_->update(QRectOf(paneRects_[static_cast<size_t>(pane)]));
    }
    return true;
}

void CSkinDialog::SetAutoPlayState(bool on) {
    if (on) {
        autoPlay_->SetBitmaps(bitmaps::StopNormal, bitmaps::StopHover, bitmaps::StopPressed,
                              bitmaps::StopDisabled);
    } else {
        autoPlay_->SetBitmaps(bitmaps::AutoPlayNormal, bitmaps::AutoPlayHover,
                              bitmaps::AutoPlayPressed, bitmaps::AutoPlayDisabled);
    }
    // Show hint needs both automatic play off and the expanded dialog; switching play off while
    // collapsed leaves it disabled.
    showHint_->setEnabled(!on && expanded_);
    playHint_->setEnabled(!on);
    surface_->update();
}

// True shows the Collapse pictures, false the Expand ones. The expanded flag is not touched here.
void CSkinDialog::SetCollapsed(bool expanded) {
    if (expanded) {
        collapse_->SetBitmaps(bitmaps::CollapseNormal, bitmaps::CollapseHover,
                              bitmaps::CollapsePressed, bitmaps::CollapseDisabled);
    } else {
        collapse_->SetBitmaps(bitmaps::ExpandNormal, bitmaps::ExpandHover, bitmaps::ExpandPressed,
                              bitmaps::ExpandDisabled);
    }
    surface_->update();
}

void CSkinDialog::OnSurfaceResized(int w, int h) {
    // With no height the last rectangles are kept.
    if (h > 0) {
        paneRects_ = PaneRects(w, h);
    }
}

void CSkinDialog::PaintSurface(QPainter& painter) {
    const QRect client = surface_->rect();
    // Source and target have the same size. Collapsed, the source starts 232 rows down, so a
    // 96-high surface shows rows 232 to 327.
    painter.drawPixmap(client, skin_,
                       QRect(0, expanded_ ? 0 : kCollapseOffset, client.width(), client.height()));
    painter.setFont(statusFont_);
    for (size_t pane = 0; pane < kPaneCount; ++pane) {
        painter.setPen(pane < 2 ? kPaleYellow : QColor(Qt::black));
        const QRect r = QRectOf(paneRects_[pane]);
        painter.save();
        painter.setClipRect(r);
        painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texts_[pane]);
        painter.restore();
    }
}

}  // namespace ventrolo::ui
