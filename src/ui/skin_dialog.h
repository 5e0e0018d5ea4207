#pragma once

// A dialog whose client area is one picture, the skin, with four picture buttons and five
// short status texts drawn onto it.

#include <QDialog>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <array>

#include "platform/rect.h"
#include "ui/bitmap_button.h"

namespace ventrolo::ui {

inline constexpr int kPaneCount = 5;
inline constexpr int kCollapseOffset = 232;

// The panes' rectangles (left, top, right, bottom) in a client area of w x h.
std::array<Rect, kPaneCount> PaneRects(int w, int h);

class CSkinDialog : public QDialog {
    Q_OBJECT
  public:
    CSkinDialog(int skinBitmap, QWidget* parent = nullptr);

    // False, changing nothing, for a pane other than 0 to 4.
    bool SetStatusText(int pane, const QString& text, bool redraw);
    QString StatusText(int pane) const { return texts_.at(static_cast<size_t>(pane)); }
    const std::array<Rect, kPaneCount>& PaneRectangles() const { return paneRects_; }

    virtual void SetAutoPlayState(bool on);
    virtual void SetCollapsed(bool expanded);

    bool IsExpanded() const { return expanded_; }

  protected:
    // The area under the menu that the skin covers; buttons and display live on it.
    QWidget* Surface() const { return surface_; }
    void SetExpanded(bool expanded) { expanded_ = expanded; }

    CBitmapBtn* autoPlay_;
    CBitmapBtn* playHint_;
    CBitmapBtn* showHint_;
    CBitmapBtn* collapse_;

  private:
    class SkinSurface;
    friend class SkinSurface;
    void PaintSurface(QPainter& painter);
    void OnSurfaceResized(int w, int h);

    QPixmap skin_;
    QFont statusFont_;
    std::array<QString, kPaneCount> texts_;
    std::array<Rect, kPaneCount> paneRects_{};
    bool expanded_ = true;
    QWidget* surface_;
};

}  // namespace ventrolo::ui
