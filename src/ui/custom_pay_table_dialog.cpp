/*
 * Edits a pay table in one spin box per row and hands the values back through Rows(). The row
 * index alone ties names, given pays and boxes together, so all three must keep the same order.
 */
#include "ui/custom_pay_table_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include "ui/dialog_units.h"

namespace ventrolo::ui {

namespace {

constexpr std::array<const char*, settings::kPayRows> kRowNames = {
    "Natural royal flush", "Four deuces",    "Wild royal flush",
    "Five of a kind",      "Straight flush", "Four of a kind",
    "Full house",          "Flush",          "Straight",
    "Three of a kind"};

}  // namespace

CustomPayTableDialog::CustomPayTableDialog(const PayRows& rows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Custom pay table"));
    setFont(DialogFont());
    auto* form = new QFormLayout(this);
    for (int row = 0; row < settings::kPayRows; ++row) {
        auto* pay = new QSpinBox(this);
        // The range has to come first: a new spin box stops at 99, so a pay of 800 set before it
        // would be cut to 99.
        pay->setRange(0, settings::kMaxPay);
        pay->setValue(rows[row]);
        pay->setObjectName(QStringLiteral("Pay%1").arg(row));
        form->addRow(QString::fromLatin1(kRowNames[row]), pay);
        pays_[row] = pay;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Reads the boxes whether the dialog was accepted or cancelled, so the caller must look at the
// dialog's result.
PayRows CustomPayTableDialog::Rows() const {
    PayRows rows{};
    for (int row = 0; row < settings::kPayRows; ++row) {
        rows[row] = pays_[row]->value();
    }
    return rows;
}

}  // namespace ventrolo::ui
