#include "app/DiaryApplication.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>

#include <sys/stat.h>

#include <cstdio>

namespace {

const QCommandLineOption quitAfterFirstFrame(QStringLiteral("quit-after-first-frame"),
                                             QStringLiteral("Quit once the first screen is drawn (a check that an installation starts)."));

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("A diary of daily activity, symptoms and energy for people living with an energy-limiting chronic illness."));
    // Words after one dash are whole options, as Qt's own are (-platform, -reverse).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(quitAfterFirstFrame);
}

// Qt picks a display from these; without any of them it could only fail to load its plugin.
bool displayChosen(const QStringList &args)
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || args.contains(QStringLiteral("-platform"))
        || args.contains(QStringLiteral("--platform"));
}

} // namespace

int main(int argc, char **argv)
{
    // Every file the diary creates holds health data: readable by the user only.
    ::umask(077);
    QCoreApplication::setApplicationName(QStringLiteral("Vaylo Diary"));
    QCoreApplication::setOrganizationName(QStringLiteral("Vaylo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VAYLO_VERSION));

    // --help and --version answer before anything needs a display. Qt's own options (-platform
    // and the like) are still in the arguments here, so unknown options are left for later.
    // The arguments are read as they are, with no application object: one made and destroyed
    // before the real one would run Qt's post routines, and one of them drops every accessibility
    // interface factory loaded so far (Qt Quick's among them), leaving a screen reader nothing.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    {
        QCommandLineParser parser;
        describe(parser);
        parser.parse(args);
        const bool answerOnly = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"));
        if (answerOnly || !displayChosen(args)) {
            // The program ends here, so an application object made for the answer is the only one.
            QCoreApplication cli(argc, argv);
            if (parser.isSet(QStringLiteral("help")))
                parser.showHelp();
            if (parser.isSet(QStringLiteral("version")))
                parser.showVersion();
            std::fprintf(stderr, "vaylodiary: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                                 "to run Vaylo Diary without one, start it as: QT_QPA_PLATFORM=offscreen vaylodiary\n");
            return 1;
        }
    }

    QGuiApplication qapp(argc, argv);
    // The window belongs to the installed desktop entry: launchers group it under its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VAYLO_APP_ID));
    QIcon icon;
    for (int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/packaging/icons/%1x%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
    QCommandLineParser parser;
    describe(parser);
    parser.process(qapp);   // Qt's options are gone now: anything unknown is a mistake

    vaylo::DiaryApplication diary({});
    if (!diary.start())
        return 1;
    if (parser.isSet(quitAfterFirstFrame)) {
        QObject::connect(diary.window(), &QQuickWindow::frameSwapped, &qapp, [] {
            std::printf("Vaylo Diary started and drew its first screen.\n");
            QCoreApplication::exit(0);
        }, Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));   // a second frame may be out before the loop quits
    }
    return QGuiApplication::exec();
}
