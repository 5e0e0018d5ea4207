/*
 * Gathers one report into a BugReportContent, turns it into text, and writes that text and the
 * picture into a folder. CollectBugReport fixes the facts and the time once; the functions after
 * it only read them, so a preview and a saved file with the same description agree. Both file
 * names come from that one time, which lets the text name the PNG that is saved beside it. A null
 * picture is carried through as a normal case: the text says so and a single file is written.
 */
#include "ui/bug_report.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "game/card_text.h"
#include "snapshot/reading.h"
#include "ui/pixmaps.h"
#include "ui/web_links.h"

namespace ventrolo::ui {

namespace {

QString OrNone(const std::string& text) {
    return text.empty() ? QStringLiteral("(none)") : QString::fromStdString(text);
}

// Digits and hyphens without colons keep the name valid on Windows too: a report taken at 14:07:09
// ends in -140709.
QString BaseName(const BugReportContent& content) {
    return QStringLiteral("ventrolo-bug-report-") +
           content.time.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

// QSaveFile writes to a temporary file and puts it in place at commit(). The && chain stops at the
// first failure, a short write included, so the target path is then left untouched and
// errorString() is there for the message.
bool WriteFile(QSaveFile& file, const QByteArray& bytes) {
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool WritePicture(QSaveFile& file, const QImage& picture) {
    return file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG") && file.commit();
}

SaveOutcome Failed(const QString& folder, const QString& why) {
    return {false, QStringLiteral("The report could not be saved in \"%1\": %2. Please choose a "
                                  "folder you can write to.")
                       .arg(QDir::toNativeSeparators(folder), why)};
}

}  // namespace

BugReportContent CollectBugReport(const std::string& origin, platform::WindowId gameWindow,
                                  const snapshot::Reading& last,
                                  const platform::Bitmap& windowCopy) {
    BugReportContent content;
    content.origin = origin;
    content.gameWindow = gameWindow;
    content.state = last.state;
    for (const snapshot::card& c : last.cards) {
        if (!content.cards.empty()) {
            content.cards += ' ';
        }
        game::AppendCard(content.cards, c);
    }
    content.time = QDateTime::currentDateTime();
    // An empty copy leaves the picture null, the mark that ReportText and SaveBugReport test for.
    if (!windowCopy.Empty()) {
        content.picture = ImageOf(windowCopy);
    }
    return content;
}

QString ReportFileName(const BugReportContent& content) {
    return BaseName(content) + QStringLiteral(".txt");
}

QString PictureFileName(const BugReportContent& content) {
    return BaseName(content) + QStringLiteral(".png");
}

QString ReportText(const BugReportContent& content, const QString& description) {
    const QString window = content.gameWindow == platform::kNoWindow
                               ? QStringLiteral("(none)")
                               : QStringLiteral("0x") + QString::number(content.gameWindow, 16);
    const QString picture = content.picture.isNull()
                                ? QStringLiteral("(none: the game window has not been copied yet)")
                                : QStringLiteral("%1, %2 x %3 pixels")
                                      .arg(PictureFileName(content))
                                      .arg(content.picture.width())
                                      .arg(content.picture.height());
    // Blanks alone count as no description; line breaks inside the words stay.
    const QString words =
        description.trimmed().isEmpty() ? QStringLiteral("(not described)") : description.trimmed();
    // All seven values go in through one arg() call, which fills the places in a single pass.
    // Chained calls would also replace a %1 that the user typed in the description.
    return QStringLiteral(
               "Vantry Kellup bug report\n"
               "Date and time: %1\n"
               "Origin: %2\n"
               "Game window: %3\n"
               "Last state: %4\n"
               "Cards: %5\n"
               "Picture: %6\n"
               "\n"
               "What happened:\n"
               "%7\n")
        .arg(content.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             QString::fromStdString(content.origin), window, OrNone(content.state),
             OrNone(content.cards), picture, words);
}

SaveOutcome SaveBugReport(const QString& folder, const BugReportContent& content,
                          const QString& description) {
    const QDir dir(folder);
    const QString textPath = dir.filePath(ReportFileName(content));
    QSaveFile text(textPath);
    if (!WriteFile(text, ReportText(content, description).toUtf8())) {
        return Failed(folder, text.errorString());
    }
    if (content.picture.isNull()) {
        return {true, QStringLiteral("The report was saved in \"%1\" as %2. There is no picture "
                                     "of the game window yet. Please e-mail the file to %3.")
                          .arg(QDir::toNativeSeparators(folder), ReportFileName(content),
                               QString::fromLatin1(kSupportEmail))};
    }
    QSaveFile png(dir.filePath(PictureFileName(content)));
    if (!WritePicture(png, content.picture)) {
        // The text file is already committed here, so it has to be removed by hand; the PNG, whose
        // commit did not succeed, is dropped by QSaveFile itself.
        QFile::remove(textPath);
        return Failed(folder, png.errorString());
    }
    return {true, QStringLiteral("The report was saved in \"%1\" as %2 and %3. Please e-mail "
                                 "both files to %4.")
                      .arg(QDir::toNativeSeparators(folder), ReportFileName(content),
                           PictureFileName(content), QString::fromLatin1(kSupportEmail))};
}

}  // namespace ventrolo::ui
