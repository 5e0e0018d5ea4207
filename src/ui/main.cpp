// ventrolo: the deuces-wild assistant's window.

#include <QApplication>

#include "platform/open_desktop.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    ventrolo::platform::UseSessionDesktopOrExit();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ventrolo"));
    ventrolo::ui::CBaseTemplateDlg window(ventrolo::platform::CurrentDesktop());
    return window.exec();
}
