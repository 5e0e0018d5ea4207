#pragma once

// Remembers where the user moves the main window: once the window has stood still for a
// while, its position goes to the settings file for the next start.

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>

#include "settings/config.h"

class QWidget;

namespace ventrolo::ui {

class PositionKeeper : public QObject {
    Q_OBJECT
  public:
    // Watches `window` as its child. A position counts once the window has not moved for
    // `quietMs`; a drag sends many moves, and each would rewrite the file. The first save
    // that fails calls `saveFailed`; later ones fail quietly, as every move would repeat it.
    PositionKeeper(QWidget& window, settings::CConfig config, int quietMs,
                   std::function<void()> saveFailed);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Settle();

    QWidget& window_;
    const settings::CConfig config_;
    std::function<void()> saveFailed_;
    QTimer quiet_;
    // Whether the window has stood still since it was last shown, and where.
    bool settled_ = false;
    QPoint settledAt_;
};

}  // namespace ventrolo::ui
