#pragma once

// A push button drawn from four pictures: normal, hover, pressed and disabled.

#include <QAbstractButton>
#include <QPixmap>

namespace ventrolo::ui {

class CBitmapBtn : public QAbstractButton {
    Q_OBJECT
  public:
    explicit CBitmapBtn(QWidget* parent = nullptr);

    // Resource numbers of the four pictures.
    void SetBitmaps(int normal, int hover, int pressed, int disabled);

    bool IsHovered() const { return hover_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QPixmap normal_, hover_picture_, pressed_, disabled_;
    bool hover_ = false;
};

}  // namespace ventrolo::ui
