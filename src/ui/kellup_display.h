#pragma once

// The hand display: shows what the program sees and where it would click next.

#include <QWidget>

#include "game/ui_ports.h"
#include "settings/settings.h"
#include "ui/display_model.h"

namespace ventrolo::ui {

class KellupDisplay : public QWidget, public game::HintDisplayPort {
    Q_OBJECT
  public:
    // The markers follow the "Always hint" setting of `settings`, which outlives this.
    KellupDisplay(const settings::Settings& settings, QWidget* parent = nullptr);

    void SetText(const snapshot::Reading& reading) override;
    void SetMarkers(const snapshot::ClickList& list, Point clickPoint) override;

    // One line under the cards: what the last hand's hold was worth.
    void SetVerdict(const QString& text);

    const HintDisplayModel& Model() const { return model_; }
    const QString& Verdict() const { return verdict_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const settings::Settings& settings_;
    HintDisplayModel model_;
    QString verdict_;
};

}  // namespace ventrolo::ui
