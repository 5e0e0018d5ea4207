#pragma once

// "About Vantry Kellup": the program's name and legal texts, and two links drawn by hand,
// the support e-mail address (which opens the contact page) and the website.

#include <QDialog>

namespace ventrolo::ui {

class CAboutDlg : public QDialog {
    Q_OBJECT
  public:
    // `desktopName` says which desktop the assistant sees and clicks through.
    explicit CAboutDlg(const QString& desktopName = {}, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QWidget* contactArea_ = nullptr;
    QWidget* websiteArea_ = nullptr;
};

}  // namespace ventrolo::ui
