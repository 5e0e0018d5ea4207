/*
 * Shows a preview of one report, rebuilt at every edit of the description, and saves it on
 * request. The facts in content_ are fixed when the window is made; just the user's words change.
 * Saving gets a folder from the chooser, hands it to SaveBugReport and puts the returned message
 * in the window.
 */
#include "ui/bug_report_window.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/web_links.h"

namespace ventrolo::ui {

// The dialog returns an empty string when cancelled, which SaveReport takes as a cancel.
QString AskForFolder(QWidget* parent) {
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Save the bug report in"));
}

CBugReportWindow::CBugReportWindow(BugReportContent content, FolderChooser chooser, QWidget* parent)
    : QDialog(parent), content_(std::move(content)), chooser_(std::move(chooser)) {
    setWindowTitle(QString::fromLatin1(kBugReportTitle));

    auto* intro = new QLabel(
        QStringLiteral("Tell us what went wrong, then save the report into a folder of your "
                       "choice. It holds the facts below and a picture of the game window. "
                       "Nothing is sent from here: please e-mail the saved files to %1.")
            .arg(QString::fromLatin1(kSupportEmail)));
    intro->setWordWrap(true);

    description_ = new QPlainTextEdit;
    description_->setObjectName(QStringLiteral("Description"));
    description_->setPlaceholderText(QStringLiteral("What happened? (optional)"));

    // Shows exactly what will be saved, the user's words included.
    auto* preview = new QPlainTextEdit(ReportText(content_, QString()));
    preview->setReadOnly(true);
    // Passing preview as the context ends the connection when preview is destroyed, so the lambda
    // cannot reach a deleted widget.
    connect(description_, &QPlainTextEdit::textChanged, preview, [this, preview] {
        preview->setPlainText(ReportText(content_, description_->toPlainText()));
    });

    message_ = new QLabel;
    message_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox;
    // The box's accepted signal, which this role raises, is left unconnected, so a click on the
    // button does not close the dialog.
    QPushButton* save =
        buttons->addButton(QStringLiteral("Save Report..."), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("SaveReport"));
    buttons->addButton(QDialogButtonBox::Close);
    // Saving keeps the window open so the user reads how it went.
    connect(save, &QPushButton::clicked, this, &CBugReportWindow::SaveReport);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The widgets made without a parent become children of the dialog as they enter its layout,
    // and are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(description_);
    layout->addWidget(new QLabel(QStringLiteral("The report:")));
    layout->addWidget(preview);
    layout->addWidget(message_);
    layout->addWidget(buttons);
    resize(460, 420);
}

void CBugReportWindow::SaveReport() {
    const QString folder = chooser_(this);
    if (folder.isEmpty()) {
        return;
    }
    message_->setText(SaveBugReport(folder, content_, description_->toPlainText()).message);
}

QString CBugReportWindow::Message() const {
    return message_->text();
}

}  // namespace ventrolo::ui
