#pragma once

// The hand display: shows what the program sees and where it would click next.

#include <QWidget>

#include "game/ui_ports.h"
#include "ui/display_model.h"

namespace ventrolo::ui {

class KellupDisplay : public QWidget, public game::HintDisplayPort {
    Q_OBJECT
public:
    explicit KellupDisplay(QWidget* parent = nullptr);

    void SetText(const snapshot::StateString& state) override;
    void SetMarkers(const snapshot::ClickList& list) override;

    const HintDisplayModel& Model() const { return model_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HintDisplayModel model_;
};

}  // namespace ventrolo::ui
