/*
 * Keeps a daily systemd user timer in step with the chosen reminder time. The unit texts are built
 * from the time and the program's path, written to the user's unit folder, and then made known to
 * the user manager by blocking calls on the bus. Installing begins by removing what was there, and
 * a failed step ends in removal too. The files on disk are the only record of what is installed,
 * so the queries read them and work without the bus.
 */
#include "platform/ReminderUnits.h"

#include "platform/ReminderTimes.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

namespace vaylo {

namespace {

Q_LOGGING_CATEGORY(lcUnits, "vaylo.reminder.units", QtInfoMsg)

const QString kSystemd = QStringLiteral("org.freedesktop.systemd1");
const QString kSystemdPath = QStringLiteral("/org/freedesktop/systemd1");
const QString kManager = QStringLiteral("org.freedesktop.systemd1.Manager");

// A word of an ExecStart line: quoted, with systemd's specifiers and quotes escaped.
QString execWord(const QString &word)
{
    QString w = word;
    // Backslashes come first; later, the one put before each quote would be doubled as well. A
    // path a"b becomes "a\"b", and 50% becomes "50%%".
    w.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""))
        .replace(QLatin1Char('%'), QStringLiteral("%%"))
        .replace(QLatin1Char('$'), QStringLiteral("$$"));
    return QLatin1Char('"') + w + QLatin1Char('"');
}

bool writeWhole(const QString &file, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
    // leaves an earlier file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(bytes) != bytes.size() || !out.flush()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace

SystemdReminderUnits::SystemdReminderUnits(QDBusConnection bus, QString folder)
    : m_bus(std::move(bus)), m_folder(folder.isEmpty() ? userUnitFolder() : std::move(folder))
{
}

QString SystemdReminderUnits::userUnitFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/systemd/user");
}

QString SystemdReminderUnits::timerFile() const
{
    return m_folder + QLatin1Char('/') + unitName + QStringLiteral(".timer");
}

QString SystemdReminderUnits::serviceFile() const
{
    return m_folder + QLatin1Char('/') + unitName + QStringLiteral(".service");
}

QByteArray SystemdReminderUnits::timerText(int timeMinutes)
{
    // 1230 minutes give OnCalendar=*-*-* 20:30:00. No service is named, so systemd starts the one
    // that shares the timer's name; both file names therefore come from unitName.
    return QStringLiteral("# Written by Vaylo Diary for its evening reminder; the diary removes it when the\n"
                          "# reminder is turned off.\n"
                          "[Unit]\n"
                          "Description=Vaylo Diary evening reminder\n"
                          "\n"
                          "[Timer]\n"
                          "OnCalendar=*-*-* %1:00\n"
                          // A time missed while the computer slept or was off comes once, as it wakes.
                          "Persistent=true\n"
                          "AccuracySec=1min\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=timers.target\n")
        .arg(reminder::timeText(timeMinutes))
        .toUtf8();
}

QByteArray SystemdReminderUnits::serviceText(const QString &program)
{
    // There is no [Install] section because the timer starts the service; only the timer is
    // enabled. The quoted word keeps a path with spaces in one piece.
    return QStringLiteral("# Written by Vaylo Diary for its evening reminder.\n"
                          "[Unit]\n"
                          "Description=Vaylo Diary evening reminder, when today is not recorded yet\n"
                          "\n"
                          "[Service]\n"
                          "Type=exec\n"
                          "ExecStart=%1 --remind\n")
        .arg(execWord(program))
        .toUtf8();
}

bool SystemdReminderUnits::available() const
{
    const QDBusConnectionInterface *iface = m_bus.isConnected() ? m_bus.interface() : nullptr;
    // A failed query yields the default value false, so it counts as no manager.
    return iface && iface->isServiceRegistered(kSystemd).value();
}

bool SystemdReminderUnits::call(const QString &method, const QVariantList &args) const
{
    QDBusMessage msg = QDBusMessage::createMethodCall(kSystemd, kSystemdPath, kManager, method);
    msg.setArguments(args);
    QDBusConnection bus = m_bus;
    // Blocks the calling thread for up to ten seconds; a timeout comes back as an error message
    // too.
    const QDBusMessage reply = bus.call(msg, QDBus::Block, 10000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qCInfo(lcUnits, "systemd's %s: %s", qPrintable(method), qPrintable(reply.errorName()));
        return false;
    }
    return true;
}

bool SystemdReminderUnits::install(int timeMinutes, const QString &program)
{
    if (!available())
        return false;
    // Stops the old timer as well: StartUnit does nothing to a unit that is already active, so the
    // old time would stay in force. The earlier reminder is not restored if a later step fails.
    remove();
    if (!QDir().mkpath(m_folder) || !writeWhole(serviceFile(), serviceText(program))
        || !writeWhole(timerFile(), timerText(timeMinutes))) {
        qCInfo(lcUnits, "the reminder's unit files could not be written");
        QFile::remove(timerFile());
        QFile::remove(serviceFile());
        return false;
    }
    const QString timer = unitName + QStringLiteral(".timer");
    // The order matters, and the first failure ends the chain. Reload makes the manager read the
    // new files, EnableUnitFiles links the timer for later sessions (not just this run, replacing
    // conflicting links), and StartUnit sets it going in this one. Success means the start was
    // accepted; its job is not waited for.
    const bool ok = call(QStringLiteral("Reload"), {})
                    && call(QStringLiteral("EnableUnitFiles"), {QStringList{timer}, false, true})
                    && call(QStringLiteral("StartUnit"), {timer, QStringLiteral("replace")});
    if (!ok)
        remove();
    return ok;
}

bool SystemdReminderUnits::installed() const
{
    // One file of the pair is enough, so remove() also clears up a half-finished set.
    return QFile::exists(timerFile()) || QFile::exists(serviceFile());
}

bool SystemdReminderUnits::installedFor(int timeMinutes, const QString &program) const
{
    // Compares whole files byte for byte: another time, another program path or an edit by hand
    // all make the answer false. Whether the timer is running is not asked.
    const auto holds = [](const QString &file, const QByteArray &text) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) && f.readAll() == text;
    };
    return holds(timerFile(), timerText(timeMinutes)) && holds(serviceFile(), serviceText(program));
}

bool SystemdReminderUnits::remove()
{
    if (!installed())
        return true;
    const QString timer = unitName + QStringLiteral(".timer");
    if (available()) {
        // Done while the files still exist. The results are ignored, since a timer that is not
        // loaded or enabled must not keep the files from being deleted.
        call(QStringLiteral("StopUnit"), {timer, QStringLiteral("replace")});
        call(QStringLiteral("DisableUnitFiles"), {QStringList{timer}, false});
    }
    // The files go even without a manager. If the timer's file cannot be deleted, the service's is
    // left beside it.
    const bool gone = (!QFile::exists(timerFile()) || QFile::remove(timerFile()))
                      && (!QFile::exists(serviceFile()) || QFile::remove(serviceFile()));
    // Lets the manager forget the deleted units.
    if (available())
        call(QStringLiteral("Reload"), {});
    return gone;
}

} // namespace vaylo
