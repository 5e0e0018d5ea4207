/*
 * Opens shipped pages and website pages through OpenUrl, and runs the bug-report window. HelpFile
 * and PracticeTable share OpenShippedPage, which looks for the file first and opens it only if
 * found. BugReport sets a flag around its modal loop, and IsBugReportOpen reads it.
 */
#include "ui/support_services.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

#include "ui/bug_report_window.h"
#include "ui/user_guide_path.h"
#include "ui/web_links.h"

namespace ventrolo::ui {

namespace {

bool& BugReportOpen() {
    static bool open = false;
    return open;
}

void OpenShippedPage(const std::filesystem::path& programFolder, const char* name,
                     const QString& title, const QString& what) {
    if (const auto page = FindShippedFile(programFolder, name)) {
        OpenUrl(QUrl::fromLocalFile(QString::fromStdString(page->string())));
        return;
    }
    // Lists the same candidates the search went through, so the warning names the places really
    // tried, the second one after "or".
    QStringList places;
    for (const auto& candidate : ShippedFileCandidates(programFolder, name)) {
        places << QString::fromStdString(candidate.string());
    }
    QMessageBox::warning(QApplication::activeWindow(), title,
                         QStringLiteral("%1 was not found. It belongs at\n%2")
                             .arg(what, places.join(QStringLiteral("\nor "))));
}

}  // namespace

void HelpFile(const std::filesystem::path& programFolder) {
    OpenShippedPage(programFolder, kUserGuideName, QStringLiteral("Instructions"),
                    QStringLiteral("The user guide"));
}

void PracticeTable(const std::filesystem::path& programFolder) {
    OpenShippedPage(programFolder, kPracticeTableName, QStringLiteral("Practice table"),
                    QStringLiteral("The practice table"));
}

void Forum() {
    OpenUrl(MakerPage("/"));
}

void RequestAFeature() {
    OpenUrl(MakerPage(kFeatureRequestPath));
}

void BugReport(BugReportContent content) {
    // Owned by the active window, so it stays above a main window kept on top.
    CBugReportWindow window(std::move(content), AskForFolder, QApplication::activeWindow());
    BugReportOpen() = true;
    // exec() runs its own event loop until the window closes, so timers and other events still
    // arrive and can ask IsBugReportOpen; the flag must therefore be set before this call.
    window.exec();
    BugReportOpen() = false;
}

bool IsBugReportOpen() {
    return BugReportOpen();
}

}  // namespace ventrolo::ui
