#include "ui/position_keeper.h"

#include <QEvent>
#include <QWidget>
#include <utility>

#include "settings/window_position.h"

namespace ventrolo::ui {

PositionKeeper::PositionKeeper(QWidget& window, settings::CConfig config, int quietMs,
                               std::function<void()> saveFailed)
    : QObject(&window),
      window_(window),
      config_(std::move(config)),
      saveFailed_(std::move(saveFailed)) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(quietMs);
    connect(&quiet_, &QTimer::timeout, this, [this] { Settle(); });
    window_.installEventFilter(this);
}

bool PositionKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::Show:
            // Where Qt, its -geometry option and the window manager put a window being
            // shown is not the user's choice: the first place it settles at is not saved.
            settled_ = false;
            quiet_.start();
            break;
        case QEvent::Move:
            if (window_.isVisible()) {
                quiet_.start();
            }
            break;
        case QEvent::Hide:
            // Closing right after a move still keeps it.
            if (quiet_.isActive()) {
                quiet_.stop();
                Settle();
            }
            break;
        default:
            break;
    }
    return false;
}

void PositionKeeper::Settle() {
    // The client area's corner: the next start places the window by it, frame unknown.
    const QPoint at = window_.geometry().topLeft();
    if (settled_ && at != settledAt_ && !settings::SaveWindowPosition(config_, {at.x(), at.y()}) &&
        saveFailed_) {
        std::exchange(saveFailed_, nullptr)();
    }
    settled_ = true;
    settledAt_ = at;
}

}  // namespace ventrolo::ui
