#include "ui/support_services.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

#include "platform/files.h"
#include "ui/bug_report_window.h"
#include "ui/user_guide_path.h"
#include "ui/web_links.h"

namespace ventrolo::ui {

namespace {

bool& BugReportOpen() {
    static bool open = false;
    return open;
}

}  // namespace

void HelpFile() {
    const std::filesystem::path programFolder = platform::ExecutablePath().parent_path();
    if (const auto guide = FindUserGuide(programFolder)) {
        OpenUrl(QUrl::fromLocalFile(QString::fromStdString(guide->string())));
        return;
    }
    QStringList places;
    for (const auto& candidate : UserGuideCandidates(programFolder)) {
        places << QString::fromStdString(candidate.string());
    }
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Instructions"),
                         QStringLiteral("The user guide was not found. It belongs at\n%1")
                             .arg(places.join(QStringLiteral("\nor "))));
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
    window.exec();
    BugReportOpen() = false;
}

bool IsBugReportOpen() {
    return BugReportOpen();
}

}  // namespace ventrolo::ui
