#pragma once

// A bug report: what the program last read of the game and a picture of the game window,
// saved as two files into a folder the user chose. Nothing is sent anywhere.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <string>

#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "snapshot/reading.h"

namespace ventrolo::ui {

struct BugReportContent {
    std::string origin;  // where the request came from
    platform::WindowId gameWindow = platform::kNoWindow;
    std::string state;  // the last state string read
    std::string cards;  // the last cards read, left to right
    QDateTime time;
    QImage picture;  // the last copy of the game window; null when none was taken
};

// What the reader last read of the game: the reading and the window copy it was read from.
BugReportContent CollectBugReport(const std::string& origin, platform::WindowId gameWindow,
                                  const snapshot::Reading& last,
                                  const platform::Bitmap& windowCopy);

// The two files' names: taken from the time alone, never from outside text.
QString ReportFileName(const BugReportContent& content);
QString PictureFileName(const BugReportContent& content);

// The text file, with the user's own words at the end.
QString ReportText(const BugReportContent& content, const QString& description);

struct SaveOutcome {
    bool saved = false;
    QString message;  // for the user, success or failure alike
};

// Writes the text and, when there is a picture, the PNG into `folder`; on failure nothing
// is left behind.
SaveOutcome SaveBugReport(const QString& folder, const BugReportContent& content,
                          const QString& description);

}  // namespace ventrolo::ui
