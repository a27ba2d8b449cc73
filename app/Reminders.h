#pragma once

#include "platform/Clock.h"
#include "platform/Notifications.h"
#include "platform/Paths.h"
#include "platform/ReminderTimes.h"
#include "platform/ReminderUnits.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <variant>

namespace vaylo {

class VayloDiary;

// The evening reminder as the user chose it: off until turned on, 20:00 until another time is chosen.
struct ReminderChoice {
    bool on = false;
    int timeMinutes = reminder::kDefaultTime;
};

// The choice as a settings store's values hold it. A time that is not one of the choices turns
// the reminder off (`badTime` tells so, for the caller's note in the log); the values are not changed.
ReminderChoice readReminderChoice(const std::map<QString, std::variant<int, bool, QDateTime, QStringList>> &values,
                                  bool *badTime = nullptr);

// The notification of a day not yet recorded.
Notification reminderNotification(const QString &appId);

// "Record today": today's activity page of the current diary, through the recording screen (or,
// on the diary's last day, the editing screen). A day being recorded is left as it is, and so is
// a diary that is not set up.
void openToday(VayloDiary &app);

// The reminder while the diary is open, and the timer that brings it while the diary is closed.
class Reminders : public QObject {
    Q_OBJECT
public:
    struct Services {
        Clock &clock;
        Notifier &notifier;
        ReminderUnits &units;
        QString appId;
        QString program;   // what the timer starts with --remind
    };

    Reminders(VayloDiary &app, Services services, QObject *parent = nullptr);

    ReminderChoice choice() const;
    // Each keeps the choice in the settings store at once and installs the timer for it or takes
    // it away. False, with the store as it was, when the store could not be written.
    bool setOn(bool on);
    bool setTimeMinutes(int minutes);
    // Whether the reminder comes while the diary is closed too (a systemd user manager is there).
    bool comesWhileClosed() const { return m_services.units.available(); }

    // Looks at the clock: when the reminder's time was passed since the last look, on a day of the
    // diary still to record, the notification goes out. However long since the last look (the
    // computer asleep for days), one passing brings one notification. Runs every half-minute.
    void check();

    // What "Record today" does; by default openToday().
    void setOpenToday(std::function<void()> open) { m_openToday = std::move(open); }

    // Brings the timer in line with the choice: a diary moved or updated, settings brought back
    // from a backup, a timer removed by hand. A time that is not one of the choices leaves it alone.
    void syncTimer();

    // Whether a reminder is due now, from the open diary's state and database.
    reminder::Decision decideNow() const;

signals:
    void changed();

private:
    bool store(const ReminderChoice &choice);

    VayloDiary &m_app;
    Services m_services;
    QDateTime m_lastLook;
    QTimer m_timer;
    std::function<void()> m_openToday;
    mutable bool m_badTimeNoted = false;
};

// The reminder-only start (--remind): no window. It reads the settings and the diary database
// without writing either, sends the notification when one is due, and ends once its action can
// no longer be chosen (the notification gone, or the day over). With the diary open it leaves the
// reminder to it.
class ReminderOnlyRun : public QObject {
    Q_OBJECT
public:
    struct Services {
        Paths paths;
        Clock &clock;
        Notifier &notifier;
        QDBusConnection bus;
        QString appId;
        // Starts the diary on today's activity page (when it is not running).
        std::function<void()> startDiary;
    };

    explicit ReminderOnlyRun(Services services, QObject *parent = nullptr);

    // Starts the run; finished() tells its end.
    void start();
    // The decision from the files alone; nullopt when they cannot be read (missing, damaged,
    // locked), which brings no notification.
    std::optional<reminder::Decision> decideFromFiles() const;

signals:
    void finished();

private:
    void onAction(const QString &key);
    void end();

    Services m_services;
    QTimer m_dayEnds;
    bool m_ended = false;
};

} // namespace vaylo
