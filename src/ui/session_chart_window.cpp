/*
 * Shows a session's course in a dialog and renders the same course to a PNG file. The view holds
 * the course: ShowCourse moves a new one in, the paint event draws it, and SaveImage reads it
 * back, so a picture is made from what the window last received. A click on the save button runs
 * SaveAsPng, which gets a path from the chooser, hands it to SaveImage and puts the outcome in the
 * message label.
 */
#include "ui/session_chart_window.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <utility>

#include "ui/session_chart_painting.h"

namespace ventrolo::ui {

class CSessionChartView : public QWidget {
  public:
    CSessionChartView() {
        setObjectName(QStringLiteral("Chart"));
        setMinimumSize(360, 220);
    }

    const game::SessionCourse& Course() const { return course_; }
    void SetCourse(game::SessionCourse course) {
        course_ = std::move(course);
        update();  // nothing while hidden
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        PaintSessionChart(painter, rect(), course_);
    }

  private:
    game::SessionCourse course_;
};

// The default suffix is added to a name typed without one, so "evening" comes back as
// "evening.png". value(0) yields an empty string for an empty list, which callers read as a
// cancel.
QString AskForPngPath(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Save the chart as"), QString(),
                       QStringLiteral("PNG pictures (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(QStringLiteral("session-chart.png"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

CSessionChartWindow::CSessionChartWindow(PngPathChooser chooser, QWidget* parent)
    : QDialog(parent), chooser_(std::move(chooser)), view_(new CSessionChartView) {
    setWindowTitle(QString::fromLatin1(kSessionChartTitle));

    // The label, the view and the button box are made without a parent; adding them to the layout
    // below gives them to this dialog, which then deletes them.
    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("Message"));
    message_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox;
    QPushButton* save =
        buttons->addButton(QStringLiteral("Save as PNG..."), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("SavePng"));
    buttons->addButton(QDialogButtonBox::Close);
    connect(save, &QPushButton::clicked, this, &CSessionChartWindow::SaveAsPng);
    // The Close button has the reject role, so its click arrives here as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(message_);
    layout->addWidget(buttons);
    resize(720, 460);
}

void CSessionChartWindow::ShowCourse(game::SessionCourse course) {
    view_->SetCourse(std::move(course));
}

void CSessionChartWindow::SaveAsPng() {
    const QString path = chooser_(this);
    if (path.isEmpty()) {
        return;
    }
    // Read only after SaveImage has returned false, which is when it has been filled.
    QString error;
    message_->setText(SaveImage(path, error)
                          ? QStringLiteral("Chart saved to %1.").arg(QDir::toNativeSeparators(path))
                          : error);
}

bool CSessionChartWindow::SaveImage(const QString& path, QString& error) const {
    if (path.isEmpty()) {
        error = QStringLiteral("Could not save the chart: no file name was given.");
        return false;
    }
    // Returns false so that a failing step can set the error and leave in one statement. The
    // two-argument arg() fills both places in one pass, so a "%2" within the path stays as it is.
    const auto failed = [&](const QString& reason) {
        error = QStringLiteral("Could not save the chart to \"%1\": %2")
                    .arg(QDir::toNativeSeparators(path), reason);
        return false;
    };
    // Written beside the target and renamed over it only when whole; dropped otherwise.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return failed(file.errorString());
    }
    // Encoding can fail without any file error; errorString() would then explain nothing, hence
    // the fixed text.
    if (!RenderSessionChart(view_->Course(), kSavedChartSize).save(&file, "PNG")) {
        return failed(file.error() != QFileDevice::NoError
                          ? file.errorString()
                          : QStringLiteral("PNG encoding failed."));
    }
    if (!file.commit()) {
        return failed(file.errorString());
    }
    return true;
}

QString CSessionChartWindow::Message() const {
    return message_->text();
}

}  // namespace ventrolo::ui
