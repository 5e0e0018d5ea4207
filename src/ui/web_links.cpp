/*
 * Builds website addresses and passes URLs to one replaceable opener, which at first is the
 * desktop's own.
 */
#include "ui/web_links.h"

#include <QDesktopServices>
#include <utility>

namespace ventrolo::ui {

namespace {

UrlOpener& CurrentOpener() {
    static UrlOpener opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return opener;
}

}  // namespace

QUrl MakerPage(const char* path) {
    // The path is appended as it stands, so it must bring its own leading slash.
    return QUrl(QString::fromLatin1(kMakerWebsite) + path);
}

void OpenUrl(const QUrl& url) {
    CurrentOpener()(url);
}

UrlOpener ReplaceUrlOpener(UrlOpener opener) {
    return std::exchange(CurrentOpener(), std::move(opener));
}

}  // namespace ventrolo::ui
