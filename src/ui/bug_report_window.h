#pragma once

// "Send Bug Report": shows what a report holds, takes the user's own words, and saves it
// into a folder the user picks.

#include <QDialog>
#include <functional>

#include "ui/bug_report.h"

class QLabel;
class QPlainTextEdit;

namespace ventrolo::ui {

inline constexpr char kBugReportTitle[] = "Send Bug Report";

// The folder to save into; empty when the user cancelled.
using FolderChooser = std::function<QString(QWidget* parent)>;

// The platform's folder dialog.
QString AskForFolder(QWidget* parent);

class CBugReportWindow : public QDialog {
    Q_OBJECT
  public:
    explicit CBugReportWindow(BugReportContent content, FolderChooser chooser = AskForFolder,
                              QWidget* parent = nullptr);

    // Asks for the folder and saves there; the window then says how it went. Cancelling
    // the folder choice changes nothing.
    void SaveReport();

    QString Message() const;

  private:
    BugReportContent content_;
    FolderChooser chooser_;
    QPlainTextEdit* description_ = nullptr;
    QLabel* message_ = nullptr;
};

}  // namespace ventrolo::ui
