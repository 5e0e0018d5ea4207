#pragma once

// "Session chart": the session's balance hand by hand beside the course best play was
// expected to take, kept up to date as hands end, and saved as a PNG picture on request.

#include <QDialog>
#include <QSize>
#include <functional>

#include "game/session_course.h"

class QLabel;

namespace ventrolo::ui {

class CSessionChartView;

inline constexpr char kSessionChartTitle[] = "Session chart";
// Saved pictures have one size, whatever the window's.
inline constexpr QSize kSavedChartSize(900, 540);

// The file to save into; empty when the user cancelled.
using PngPathChooser = std::function<QString(QWidget* parent)>;

// The platform's save dialog, for PNG files.
QString AskForPngPath(QWidget* parent);

class CSessionChartWindow : public QDialog {
    Q_OBJECT
  public:
    explicit CSessionChartWindow(PngPathChooser chooser = AskForPngPath, QWidget* parent = nullptr);

    // The whole course so far, given again after each hand.
    void ShowCourse(game::SessionCourse course);

    // Asks for a file and saves the chart there; the window then says how it went.
    // Cancelling the choice changes nothing.
    void SaveAsPng();

    // Renders the chart at kSavedChartSize into a PNG file at `path`. On failure says why
    // in `error` and leaves any file already at `path` as it was.
    bool SaveImage(const QString& path, QString& error) const;

    QString Message() const;

  private:
    PngPathChooser chooser_;
    CSessionChartView* view_ = nullptr;
    QLabel* message_ = nullptr;
};

}  // namespace ventrolo::ui
