// ventrolo: the deuces-wild assistant's window.

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "platform/files.h"
#include "platform/open_desktop.h"
#include "settings/config.h"
#include "settings/portal_token.h"
#include "ui/main_window.h"

namespace {

#ifdef _WIN32
// Qt reads the window's place as -qwindowgeometry everywhere but on X11.
constexpr char kDescription[] =
    "Finds the deuces-wild game in a browser window on this desktop, shows the card to hold "
    "next and, on request, plays by itself.\n\nSettings are kept in Ventrolo.ini beside the "
    "program when its folder can be written to, otherwise in %APPDATA%\\ventrolo\\.\n\nQt's "
    "own options, such as -qwindowgeometry +870+40, are taken as well; --help-all lists them.";
#else
constexpr char kDescription[] =
    "Finds the deuces-wild game in a browser window on this X display, shows the card to hold "
    "next and, on request, plays by itself.\n\nSettings are kept in Ventrolo.ini beside the "
    "program when its folder can be written to, otherwise in $XDG_CONFIG_HOME/ventrolo/ "
    "(~/.config/ventrolo/).\n\nQt's own options, such as -geometry +870+40, are taken as "
    "well; --help-all lists them.";
#endif

void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    // Qt's option names are single-dash words: -geometry is one option, not -g -e -o ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    // Qt takes -geometry out of the arguments on X11 only; elsewhere it is accepted and left.
#ifndef _WIN32
    parser.addOption(QCommandLineOption(
        QStringLiteral("desktop"),
        QStringLiteral("Sees and clicks the browser through <desktop>: %1. By default the X "
                       "display when the browser shows there, else a wlroots compositor "
                       "(sway) when one runs, else the desktop portal (GNOME, KDE). Help > "
                       "About names the one in use.")
            .arg(QLatin1String(ventrolo::platform::kDesktopChoiceWords)),
        QStringLiteral("desktop")));
#endif
    QCommandLineOption geometry(QStringLiteral("geometry"), QString(), QStringLiteral("geometry"));
    geometry.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(geometry);
}

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("ventrolo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VENTROLO_VERSION));

    // Help and version need no display. Qt's own options are still in the arguments here and
    // unknown to the parser, so only these two are acted on before the application exists;
    // --help-all, which lists Qt's options, waits for it.
    auto choice = ventrolo::platform::DesktopChoice::Automatic;
    {
        QCommandLineParser early;
        DescribeOptions(early);
        early.parse(Arguments(argc, argv));
        for (const char* option : {"version", "help"}) {
            if (early.isSet(QLatin1String(option))) {
                const QCoreApplication named(argc, argv);  // names the program in the usage line
                QCommandLineParser answer;
                DescribeOptions(answer);
                // Prints Qt's text for the option and exits with status 0.
                answer.process({QCoreApplication::arguments().constFirst(),
                                QStringLiteral("--") + QLatin1String(option)});
            }
        }
        if (early.isSet(QStringLiteral("desktop"))) {
            const auto word = early.value(QStringLiteral("desktop")).toStdString();
            const auto forced = ventrolo::platform::ParseDesktopChoice(word);
            if (!forced) {
                std::fprintf(stderr, "ventrolo: unknown desktop '%s' (%s)\n", word.c_str(),
                             ventrolo::platform::kDesktopChoiceWords);
                return 1;
            }
            choice = *forced;
        }
    }

    const auto executable = ventrolo::platform::ExecutablePath();
    // Declared before the desktop, which uses it to its end.
    ventrolo::settings::IniRestoreTokenStore portalTokens(ventrolo::settings::ProgramConfig(
        executable, ventrolo::settings::ConfigEnvironment::FromProcess()));
    const auto opening = ventrolo::platform::SessionDesktopOrExit(choice, &portalTokens);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(VENTROLO_APP_ID));
    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.process(app);  // what Qt left: anything unknown is refused here
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "ventrolo: unexpected argument '%s'\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return 1;  // as Qt's parser ends for an unknown option
    }

    ventrolo::ui::CBaseTemplateDlg window(
        *opening.desktop, executable,
        ventrolo::settings::ProgramConfig(executable,
                                          ventrolo::settings::ConfigEnvironment::FromProcess()),
        opening.sharing);
    return window.exec();
}
