#pragma once

// "Custom pay table": the ten rows of a pay table the best-return strategy plays for, per
// coin at a bet of five coins.

#include <QDialog>
#include <array>

#include "settings/settings.h"

class QSpinBox;

namespace ventrolo::ui {

using PayRows = std::array<int32_t, settings::kPayRows>;

class CustomPayTableDialog : public QDialog {
    Q_OBJECT
  public:
    CustomPayTableDialog(const PayRows& rows, QWidget* parent = nullptr);

    PayRows Rows() const;

  private:
    std::array<QSpinBox*, settings::kPayRows> pays_{};
};

}  // namespace ventrolo::ui
