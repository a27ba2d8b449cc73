#include "app/DiaryApplication.h"
#include "app/Reminders.h"
#include "platform/Notifications.h"
#include "platform/ReminderUnits.h"
#include "platform/SingleInstance.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QIcon>
#include <QProcess>
#include <QQuickWindow>
#include <QStandardPaths>

#include <sys/stat.h>

#include <cstdio>

namespace {

const QCommandLineOption quitAfterFirstFrame(QStringLiteral("quit-after-first-frame"),
                                             QStringLiteral("Quit once the first screen is drawn (a check that an installation starts)."));
const QCommandLineOption remind(QStringLiteral("remind"),
                                QStringLiteral("Send the evening reminder if today is not recorded yet, without opening a window "
                                               "(what the reminder's timer starts)."));
const QCommandLineOption recordToday(QStringLiteral("record-today"), QStringLiteral("Open today's activity page."));

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("A diary of daily activity, symptoms and energy for people living with an energy-limiting chronic illness."));
    // Words after one dash are whole options, as Qt's own are (-platform, -reverse).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(quitAfterFirstFrame);
    parser.addOption(remind);
    parser.addOption(recordToday);
}

// The reminder-only start: no window and no display; the settings and the diary are only read.
int runReminderOnly(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    vaylo::Paths paths;
    // Where the diary keeps its files, without creating the folder (Paths::standard() would).
    paths.storageDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QDBusConnection bus = QDBusConnection::sessionBus();
    vaylo::SystemClock clock;
    vaylo::DesktopNotifier notifier(bus);
    const QString program = QCoreApplication::applicationFilePath();
    vaylo::ReminderOnlyRun run({paths, clock, notifier, bus, QStringLiteral(VAYLO_APP_ID), [program] {
        QProcess::startDetached(program, {QStringLiteral("--record-today")});
    }});
    QObject::connect(&run, &vaylo::ReminderOnlyRun::finished, &app, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);
    run.start();
    return QCoreApplication::exec();
}

// Shows the window in front, also when it was minimised.
void raise(QQuickWindow *w)
{
    if (!w)
        return;
    w->setWindowStates(w->windowStates() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->requestActivate();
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
        // The reminder needs no display, and the program ends with it.
        if (parser.isSet(remind) && !parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("version")))
            return runReminderOnly(argc, argv);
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

    // One diary window: a diary already running is shown instead, and this start ends before it
    // opens the database.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    vaylo::SingleInstance instance(bus, QStringLiteral(VAYLO_APP_ID));
    if (instance.claim() == vaylo::SingleInstance::Claim::Running) {
        const QString action = parser.isSet(recordToday) ? vaylo::SingleInstance::recordTodayAction : QString();
        if (vaylo::SingleInstance::activateRunning(bus, QStringLiteral(VAYLO_APP_ID), action)) {
            std::printf("Vaylo Diary is already open: its window is shown.\n");
            return 0;
        }
        // A diary that owns the name but does not answer is stuck; this one still must not open
        // the same database beside it.
        std::fprintf(stderr, "vaylodiary: Vaylo Diary seems to be open already but does not answer; "
                             "please close it, then start it again.\n");
        return 1;
    }

    vaylo::DiaryApplication diary({});
    vaylo::DesktopNotifier notifier(bus);
    vaylo::SystemdReminderUnits units(bus);
    vaylo::Reminders reminders(diary.app(), {diary.app().clock(), notifier, units, QStringLiteral(VAYLO_APP_ID),
                                             QCoreApplication::applicationFilePath()});
    diary.app().setReminders(&reminders);
    struct Unset {
        vaylo::VayloDiary &app;
        ~Unset() { app.setReminders(nullptr); }
    } unset{diary.app()};
    if (!diary.start())
        return 1;
    reminders.setOpenToday([&diary] {
        raise(diary.window());
        vaylo::openToday(diary.app());
    });
    QObject::connect(&instance, &vaylo::SingleInstance::activated, &qapp, [&diary] { raise(diary.window()); });
    QObject::connect(&instance, &vaylo::SingleInstance::actionRequested, &qapp, [&diary](const QString &) {
        vaylo::openToday(diary.app());
    });
    if (parser.isSet(recordToday))
        vaylo::openToday(diary.app());
    if (parser.isSet(quitAfterFirstFrame)) {
        QObject::connect(diary.window(), &QQuickWindow::frameSwapped, &qapp, [] {
            std::printf("Vaylo Diary started and drew its first screen.\n");
            QCoreApplication::exit(0);
        }, Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));   // a second frame may be out before the loop quits
    }
    return QGuiApplication::exec();
}
