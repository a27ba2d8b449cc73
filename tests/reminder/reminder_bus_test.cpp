// The evening reminder on a real session bus (the test runs under dbus-run-session): the
// notification as the desktop's notification service receives it, its action opening today's
// page, no service at all, the systemd user units enabled through a stand-in user manager and
// checked with systemd-analyze, and the app's name on the bus.
#include "app/Reminders.h"
#include "platform/Notifications.h"
#include "platform/ReminderUnits.h"
#include "platform/SingleInstance.h"
#include "screens/recording/DayFlowScreen.h"
#include "storage/StoredSetup.h"
#include "tests/support/AppFixture.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vaylo::test {
namespace {

// Used both as the icon name in the notification and as the bus name that the single-instance
// tests claim.
const QString kAppId = QStringLiteral("test.vaylodiary.ReminderBus");
// The interface on which python-dbusmock takes its control calls, such as AddMethod, EmitSignal,
// GetCalls and ClearCalls.
const QString kMockInterface = QStringLiteral("org.freedesktop.DBus.Mock");

QDBusConnection bus()
{
    return QDBusConnection::sessionBus();
}

bool onBus(const QString &name)
{
    return bus().interface()->isServiceRegistered(name).value();
}

// A python3-dbusmock stand-in on the session bus, for as long as the object lives.
class Mock {
public:
    Mock(const QString &name, const QString &path, const QStringList &args) : m_name(name), m_path(path)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"), QStringList{"-m", "dbusmock"} + args);
        processEventsUntil([&] { return onBus(m_name); }, 15000);
    }
    ~Mock() { stop(); }
    void stop()
    {
        // Lets the destructor run after a test has already called stop() itself.
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        m_process.waitForFinished(5000);
        processEventsUntil([&] { return !onBus(m_name); }, 5000);
    }
    // Asks the bus and not the process, because the process runs for a while before it owns its
    // name.
    bool running() const { return onBus(m_name); }

    QDBusMessage call(const QString &method, const QVariantList &args = {}) const
    {
        QDBusMessage msg = QDBusMessage::createMethodCall(m_name, m_path, kMockInterface, method);
        msg.setArguments(args);
        // Blocks for up to 10 seconds without running the event loop, so signals caused by the
        // call are handled only when the test next processes events.
        return bus().call(msg, QDBus::Block, 10000);
    }
    // The calls the stand-in received: each its method's name and arguments.
    std::vector<std::pair<QString, QVariantList>> calls() const
    {
        std::vector<std::pair<QString, QVariantList>> out;
        const QDBusMessage reply = call(QStringLiteral("GetCalls"));
        // An error reply gives an empty list, so a caller's check on the count or the names fails
        // instead of at(0) reading a missing argument.
        if (reply.type() != QDBusMessage::ReplyMessage)
            return out;
        // The reply is an array of structures, which arrives undecoded and has to be taken apart
        // by hand.
        const QDBusArgument arg = reply.arguments().at(0).value<QDBusArgument>();
        arg.beginArray();
        while (!arg.atEnd()) {
            quint64 time = 0;
            QString method;
            QVariantList args;
            arg.beginStructure();
            // The fields must be read in the order they were sent. The time is read only to get
            // past it.
            arg >> time >> method >> args;
            arg.endStructure();
            out.emplace_back(method, args);
        }
        arg.endArray();
        return out;
    }
    QStringList methods() const
    {
        QStringList names;
        for (const auto &[method, args] : calls())
            names << method;
        return names;
    }

private:
    QString m_name, m_path;
    QProcess m_process;
};

// The template supplies the methods of a notification service. It numbers notifications from 1 in
// each new process, which the tests rely on when they act on notification 1.
class NotificationMock : public Mock {
public:
    NotificationMock()
        : Mock(QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
               {"--template", "notification_daemon"})
    {
    }
    // The user chooses the action of notification `id`.
    void invokeAction(uint id, const QString &key)
    {
        // The signature us stands for an unsigned 32-bit number and a string. The id is passed as
        // uint inside its variant so that its type agrees with it.
        call(QStringLiteral("EmitSignal"), {QString(), QStringLiteral("ActionInvoked"), QStringLiteral("us"),
                                            QVariantList{QVariant::fromValue(id), key}});
    }
};

QStringList strings(const QVariant &v)
{
    // A string array nested in other arguments may come still undecoded or already as a list; both
    // forms give the same result here.
    if (v.canConvert<QDBusArgument>()) {
        QStringList l;
        v.value<QDBusArgument>() >> l;
        return l;
    }
    return v.toStringList();
}

class ReminderBus : public AppFixture {
protected:
    // A fatal failure in SetUp keeps googletest from running the test body, so a missing bus gives
    // this one message and no misleading failures after it.
    void SetUp() override { ASSERT_TRUE(bus().isConnected()) << "run under dbus-run-session"; }
    // Sets up a diary with the reminder on at 20:00, which is 1200 minutes. The flush puts the
    // choice into the settings file, where the app and a ReminderOnlyRun look for it.
    void seed()
    {
        seedDiary(DiarySetup{});
        SettingsStore store(paths.settingsFile());
        storedSetup::writeEveningReminder(store, true, 20 * 60);
        store.flush();
    }
};

// ---- the notification

TEST_F(ReminderBus, TheNotificationReachesTheServiceAndItsActionOpensTodaysPage)
{
    NotificationMock service;
    ASSERT_TRUE(service.running());
    seed();
    // The app starts five minutes before the time and the clock is then moved past it, so the
    // check below sees 20:00 go by.
    clock.set(at(2024, 3, 7, 19, 55));
    start();
    DesktopNotifier notifier(bus(), DesktopNotifier::Route::NotificationService);
    // With no timer available, this test is about the notification alone and nothing is asked of
    // systemd.
    struct NoUnits final : ReminderUnits {
        bool available() const override { return false; }
        bool install(int, const QString &) override { return false; }
        bool remove() override { return true; }
        bool installedFor(int, const QString &) const override { return false; }
        bool installed() const override { return false; }
    } units;
    // Declared after the notifier and the units it is given, so it is destroyed before them.
    Reminders reminders(*app, {clock, notifier, units, kAppId, QString()});
    bool sent = false;
    // Connected before check(), so the signal cannot come too early to be seen.
    QObject::connect(&notifier, &Notifier::sent, [&] { sent = true; });
    clock.set(at(2024, 3, 7, 20, 0, 10));
    reminders.check();
    ASSERT_TRUE(processEventsUntil([&] { return sent; }, 5000));

    const auto calls = service.calls();
    std::vector<QVariantList> notifies;
    for (const auto &[method, args] : calls)
        if (method == "Notify")
            notifies.push_back(args);
    // The arguments are read by position below, so exactly one Notify with its eight arguments
    // must have arrived.
    ASSERT_EQ(notifies.size(), 1u);
    const QVariantList &a = notifies.front();
    ASSERT_EQ(a.size(), 8);
    EXPECT_EQ(a[0].toString(), "Vaylo Diary");   // the app's name
    EXPECT_EQ(a[2].toString(), kAppId);          // its icon
    EXPECT_EQ(a[3].toString(), "Vaylo Diary");   // the title
    EXPECT_EQ(a[4].toString(), "Today is not recorded yet.");
    // Actions travel as one flat list in which each key is followed by its label.
    EXPECT_EQ(strings(a[5]), QStringList({"record-today", "Record today"}));

    // An action of another notification is not this one's.
    service.invokeAction(77, QStringLiteral("record-today"));
    // The condition is never true, so this just runs the event loop for 300 ms. Without it the
    // next check would pass before the signal had a chance to arrive.
    processEventsUntil([] { return false; }, 300);
    EXPECT_EQ(dynamic_cast<DayFlowScreen *>(app->screen()), nullptr);

    service.invokeAction(1, QStringLiteral("record-today"));
    ASSERT_TRUE(processEventsUntil([&] {
        // The screen may still be another one while events are handled, so the cast is tested
        // before the page is asked for.
        auto *flow = dynamic_cast<DayFlowScreen *>(app->screen());
        return flow && flow->currentPage() == DayFlowScreen::Page::Activity;
    }, 5000));
    // The diary begins on 5 March as day 1, so 7 March is day 3.
    EXPECT_EQ(app->state.selectedDayNumber, 3);
}

// A reminder-only start waits for its notification's action only while it can be chosen: the
// service dismissing it, or going away, ends the wait.
TEST_F(ReminderBus, TheWaitForTheActionEndsWithTheNotification)
{
    seed();
    clock.set(at(2024, 3, 7, 20, 1));
    // Each round has its own service, notifier and run, so nothing left from the dismissal can end
    // the second wait.
    for (const bool serviceGoes : {false, true}) {
        SCOPED_TRACE(serviceGoes ? "the service goes away" : "the notification is dismissed");
        NotificationMock service;
        ASSERT_TRUE(service.running());
        DesktopNotifier notifier(bus(), DesktopNotifier::Route::NotificationService);
        int started = 0;
        // The last member is what the run calls to start the diary; here it only counts, and the
        // count must stay 0.
        ReminderOnlyRun run({paths, clock, notifier, bus(), kAppId, [&] { ++started; }});
        bool sent = false, finished = false;
        QObject::connect(&notifier, &Notifier::sent, [&] { sent = true; });
        QObject::connect(&run, &ReminderOnlyRun::finished, [&] { finished = true; });
        run.start();
        ASSERT_TRUE(processEventsUntil([&] { return sent; }, 5000));
        // Gives a run that stops right after sending the time to show it, since the wait has to
        // last while the notification is there.
        processEventsUntil([] { return false; }, 200);
        EXPECT_FALSE(finished);
        // A service that goes away sends no closing signal, so the run has to notice the loss of
        // its name. The other branch reports notification 1 closed with reason 2, which the
        // notification standard uses for dismissed by the user.
        if (serviceGoes)
            service.stop();
        else
            service.call(QStringLiteral("EmitSignal"), {QString(), QStringLiteral("NotificationClosed"), QStringLiteral("uu"),
                                                        QVariantList{QVariant::fromValue(1u), QVariant::fromValue(2u)}});
        EXPECT_TRUE(processEventsUntil([&] { return finished; }, 5000));
        EXPECT_EQ(started, 0);
    }
}

TEST_F(ReminderBus, WithNoNotificationServiceNothingIsShownAndNothingBreaks)
{
    ASSERT_FALSE(onBus(QStringLiteral("org.freedesktop.Notifications")));
    DesktopNotifier notifier(bus(), DesktopNotifier::Route::NotificationService);
    bool failed = false;
    QObject::connect(&notifier, &Notifier::failed, [&] { failed = true; });
    notifier.send(reminderNotification(kAppId));
    EXPECT_TRUE(processEventsUntil([&] { return failed; }, 10000));
    // Withdrawing after a failed send has nothing to take away and must simply return.
    notifier.withdraw();
}

// In a sandbox the notification goes to the desktop portal, which knows it by the app's own id.
TEST_F(ReminderBus, InASandboxThePortalTakesTheNotification)
{
    Mock portal(QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
                {"--session", "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                 "org.freedesktop.portal.Notification"});
    ASSERT_TRUE(portal.running());
    // The method has to exist before the notifier sends, or its call would be answered with an
    // error. The arguments are the interface, the name, the input and output signatures and the
    // body; the input is an id and a map of properties.
    portal.call(QStringLiteral("AddMethod"), {QStringLiteral("org.freedesktop.portal.Notification"),
                                               QStringLiteral("AddNotification"), QStringLiteral("sa{sv}"), QString(),
                                               QString()});
    DesktopNotifier notifier(bus(), DesktopNotifier::Route::Portal);
    bool sent = false;
    QString action;
    QObject::connect(&notifier, &Notifier::sent, [&] { sent = true; });
    QObject::connect(&notifier, &Notifier::actionInvoked, [&](const QString &key) { action = key; });
    notifier.send(reminderNotification(kAppId));
    ASSERT_TRUE(processEventsUntil([&] { return sent; }, 5000));
    const auto calls = portal.calls();
    // The AddMethod call above is not logged among the received calls, so one entry means one
    // notification.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, "AddNotification");
    // The portal identifies a notification by a string, here reminder, where the notification
    // service uses a number. The empty list stands for the action's parameters.
    portal.call(QStringLiteral("EmitSignal"),
                {QStringLiteral("org.freedesktop.portal.Notification"), QStringLiteral("ActionInvoked"),
                 QStringLiteral("ssav"), QVariantList{QStringLiteral("reminder"), QStringLiteral("record-today"),
                                                      QVariant::fromValue(QVariantList{})}});
    EXPECT_TRUE(processEventsUntil([&] { return !action.isEmpty(); }, 5000));
    EXPECT_EQ(action, "record-today");
}

// ---- the timer for a closed diary

class SystemdMock : public Mock {
public:
    SystemdMock()
        : Mock(QStringLiteral("org.freedesktop.systemd1"), QStringLiteral("/org/freedesktop/systemd1"),
               {"--session", "org.freedesktop.systemd1", "/org/freedesktop/systemd1", "org.freedesktop.systemd1.Manager"})
    {
        const QString manager = QStringLiteral("org.freedesktop.systemd1.Manager");
        const QString job = QStringLiteral("ret = '/org/freedesktop/systemd1/job/1'");
        // Each row holds a method's name, input signature, output signature and Python body. The
        // bodies only give a reply of the right type: no unit is really enabled or started, and
        // the tests look at the recorded calls instead.
        const std::vector<QStringList> methods{
            {"Reload", "", "", ""},
            {"EnableUnitFiles", "asbb", "ba(sss)", "ret = (False, [])"},
            {"DisableUnitFiles", "asb", "a(sss)", "ret = []"},
            {"StartUnit", "ss", "o", job},
            {"StopUnit", "ss", "o", job},
        };
        for (const QStringList &m : methods)
            call(QStringLiteral("AddMethod"), {manager, m[0], m[1], m[2], m[3]});
    }
    // Empties the log between steps, so methods() then shows the calls of the next step alone.
    void clearCalls() { call(QStringLiteral("ClearCalls")); }
};

// systemd-analyze's verdict on unit files: empty when they pass. As root and with no user manager
// running (a build machine), --user still works once it has a runtime folder of its own.
QString verify(const QStringList &files)
{
    QTemporaryDir runtime;
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("SYSTEMD_LOG_LEVEL"), QStringLiteral("notice"));
    p.setProcessEnvironment(env);
    // The complaints go to the error output, and merging it lets them appear in the text of a
    // failed check.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("systemd-analyze"), QStringList{"verify", "--user", "--man=no"} + files);
    // This is also false when the program could not be started, so a machine without
    // systemd-analyze does not count as a pass.
    if (!p.waitForFinished(60000))
        return QStringLiteral("systemd-analyze did not finish");
    const QString out = QString::fromLocal8Bit(p.readAll());
    return p.exitCode() == 0 ? QString() : QStringLiteral("exit %1: %2").arg(p.exitCode()).arg(out);
}

QByteArray read(const QString &file)
{
    QFile f(file);
    // A file that is missing reads as empty, so a check for its contents fails in the ordinary
    // way.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(ReminderBus, TheTimerIsWrittenEnabledStartedMovedAndRemoved)
{
    SystemdMock manager;
    ASSERT_TRUE(manager.running());
    TempFolder home;
    // The unit files go to a temporary folder, which keeps the test away from the user's own
    // units.
    SystemdReminderUnits units(bus(), home.file("systemd/user"));
    ASSERT_TRUE(units.available());
    // The program the timer starts must be there to pass the check: this test's own.
    const QString program = QCoreApplication::applicationFilePath();

    ASSERT_TRUE(units.install(20 * 60, program));
    // The order matters: the manager has to reload to learn of the new files before it can enable
    // and start the timer.
    EXPECT_EQ(manager.methods(), QStringList({"Reload", "EnableUnitFiles", "StartUnit"}));
    const auto calls = manager.calls();
    // The first argument of EnableUnitFiles is a list of names, while StartUnit takes a single
    // one, hence the two ways of reading them.
    EXPECT_EQ(strings(calls[1].second[0]), QStringList({"vaylodiary-reminder.timer"}));
    EXPECT_EQ(calls[2].second[0].toString(), "vaylodiary-reminder.timer");
    EXPECT_TRUE(read(units.timerFile()).contains("OnCalendar=*-*-* 20:00:00\n"));
    // With this set, systemd makes up for a run that was missed while the machine was off.
    EXPECT_TRUE(read(units.timerFile()).contains("Persistent=true\n"));
    // The quotes keep a program path with spaces in one piece.
    EXPECT_TRUE(read(units.serviceFile()).contains(QStringLiteral("ExecStart=\"%1\" --remind\n").arg(program).toUtf8()));
    EXPECT_EQ(verify({units.timerFile(), units.serviceFile()}), QString());
    EXPECT_TRUE(units.installedFor(20 * 60, program));
    // 20:30 with the same program, then 20:00 with another one: both the time and the program have
    // to agree.
    EXPECT_FALSE(units.installedFor(20 * 60 + 30, program));
    EXPECT_FALSE(units.installedFor(20 * 60, QStringLiteral("/opt/elsewhere/vaylodiary")));

    // A new time takes the old timer away first.
    manager.clearCalls();
    ASSERT_TRUE(units.install(22 * 60 + 30, program));
    // The first three calls are those of a remove and the last three those of a fresh install,
    // which is why Reload comes twice in a row.
    EXPECT_EQ(manager.methods(),
              QStringList({"StopUnit", "DisableUnitFiles", "Reload", "Reload", "EnableUnitFiles", "StartUnit"}));
    EXPECT_TRUE(read(units.timerFile()).contains("OnCalendar=*-*-* 22:30:00\n"));
    EXPECT_EQ(verify({units.timerFile(), units.serviceFile()}), QString());

    manager.clearCalls();
    ASSERT_TRUE(units.remove());
    EXPECT_EQ(manager.methods(), QStringList({"StopUnit", "DisableUnitFiles", "Reload"}));
    EXPECT_FALSE(QFile::exists(units.timerFile()));
    EXPECT_FALSE(QFile::exists(units.serviceFile()));
    EXPECT_FALSE(units.installed());
}

// The check itself refuses what systemd would refuse, so its pass above means something.
TEST_F(ReminderBus, TheUnitCheckRefusesABrokenTimer)
{
    TempFolder dir;
    QFile timer(dir.file("vaylodiary-reminder.timer"));
    ASSERT_TRUE(timer.open(QIODevice::WriteOnly));
    // An hour of 25 is the one thing wrong in the pair of files; the service names a program that
    // exists, so the refusal comes from the timer.
    timer.write(SystemdReminderUnits::timerText(20 * 60).replace("20:00:00", "25:00:00"));
    // Closing writes out the buffered text before systemd-analyze opens the file.
    timer.close();
    QFile service(dir.file("vaylodiary-reminder.service"));
    ASSERT_TRUE(service.open(QIODevice::WriteOnly));
    service.write(SystemdReminderUnits::serviceText(QCoreApplication::applicationFilePath()));
    service.close();
    EXPECT_NE(verify({timer.fileName(), service.fileName()}), QString());
}

TEST_F(ReminderBus, WithoutAUserManagerNothingIsWritten)
{
    ASSERT_FALSE(onBus(QStringLiteral("org.freedesktop.systemd1")));
    TempFolder home;
    SystemdReminderUnits units(bus(), home.file("systemd/user"));
    EXPECT_FALSE(units.available());
    EXPECT_FALSE(units.install(20 * 60, QStringLiteral("/usr/bin/vaylodiary")));
    // Not even the parent folder is there, so install() gives up before it touches the disk.
    EXPECT_FALSE(QFile::exists(home.file("systemd")));
}

// ---- one diary

TEST_F(ReminderBus, TheFirstDiaryOwnsTheNameAndASecondFindsItRunning)
{
    SingleInstance first(bus(), kAppId);
    ASSERT_EQ(first.claim(), SingleInstance::Claim::Owned);
    EXPECT_TRUE(SingleInstance::isRunning(bus(), kAppId));
    // A bus name belongs to a connection, so a second start has to be played by a connection of
    // its own; the first one would find itself the owner.
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("second start"));
    {
        SingleInstance second(other, kAppId);
        EXPECT_EQ(second.claim(), SingleInstance::Claim::Running);
    }
    // A reminder-only start with the diary open leaves the reminder to it.
    seed();
    // Day 3 is unrecorded and 20:00 has passed, so a reminder would be due if the diary were not
    // already running.
    clock.set(at(2024, 3, 7, 20, 1));
    struct Silent final : Notifier {
        void send(const Notification &) override { ++sends; }
        void withdraw() override {}
        int sends = 0;
    } notifier;
    // It looks at the bus through the second connection, as a separate start would.
    ReminderOnlyRun run({paths, clock, notifier, other, kAppId, {}});
    bool finished = false;
    QObject::connect(&run, &ReminderOnlyRun::finished, [&] { finished = true; });
    run.start();
    EXPECT_TRUE(processEventsUntil([&] { return finished; }));
    EXPECT_EQ(notifier.sends, 0);
    // Qt keeps a named connection open until it is told to drop it, even after the objects using
    // it are gone.
    QDBusConnection::disconnectFromBus(QStringLiteral("second start"));
}

} // namespace
} // namespace vaylo::test
