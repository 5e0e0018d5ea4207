// ventrolo: the deuces-wild assistant's window.

#include <QApplication>

#include "platform/open_desktop.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    const auto desktop = ventrolo::platform::SessionDesktopOrExit();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ventrolo"));
    ventrolo::ui::CBaseTemplateDlg window(*desktop);
    return window.exec();
}
