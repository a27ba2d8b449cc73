/*
 * Gives the evening reminder in two ways. While the diary is open, Reminders looks at the clock
 * every 30 seconds; ReminderOnlyRun decides once from the files, stays until its notification is
 * dealt with or the day ends, and emits finished(). Both read the choice through
 * readReminderChoice(), leave the verdict to reminder::decide() and send the same notification. A
 * changed choice is saved first and only then passed on to the units that serve the reminder while
 * the diary is closed.
 */
#include "app/Reminders.h"

#include "app/VayloDiary.h"
#include "platform/SingleInstance.h"
#include "screens/recording/DayFlow.h"
#include "screens/recording/DayFlowScreen.h"
#include "storage/DiaryDatabase.h"
#include "app/Translations.h"
#include "storage/SettingsStore.h"
#include "storage/Statements.h"
#include "storage/StoredSetup.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>

#include <QCoreApplication>

namespace vaylo {

namespace {

Q_LOGGING_CATEGORY(lcReminder, "vaylo.reminder", QtInfoMsg)

void noteBadTime()
{
    qCWarning(lcReminder, "the evening reminder's time in the settings is not one of the half-hours from "
                          "17:00 to 23:00, so the reminder is off until a time is chosen again");
}

// One record with this day and exactly "yes" is enough; an empty list, or a day with any other
// text, counts as not recorded.
bool completeIn(const std::vector<DayCompletion> &records, int day)
{
    return std::any_of(records.begin(), records.end(), [day](const DayCompletion &r) {
        return r.dateRecorded == day && r.dayComplete == QLatin1String("yes");
    });
}

} // namespace

ReminderChoice readReminderChoice(const std::map<QString, SettingsStore::Value> &values, bool *badTime)
{
    const storedSetup::StoredReminder stored = storedSetup::eveningReminder(values);
    ReminderChoice c;
    c.on = stored.on.value_or(false);
    c.timeMinutes = stored.timeMinutes.value_or(reminder::kDefaultTime);
    const bool bad = !reminder::isTimeChoice(c.timeMinutes);
    // A time that is not offered switches the reminder off whatever the stored switch says: on at
    // 17:10 comes back as off at the default time. The caller learns of it only through badTime,
    // which may be null.
    if (bad) {
        c.on = false;
        c.timeMinutes = reminder::kDefaultTime;
    }
    if (badTime)
        *badTime = bad;
    return c;
}

Notification reminderNotification(const QString &appId)
{
    Notification n;
    n.appName = QStringLiteral("Vaylo Diary");
    n.title = QStringLiteral("Vaylo Diary");
    n.body = QCoreApplication::translate("Reminders", "Today is not recorded yet.");
    n.iconName = appId;
    n.desktopEntry = appId;
    // Reminders and ReminderOnlyRun::onAction() compare against this same key, so a change here
    // alone would leave the button without effect.
    n.actionKey = QStringLiteral("record-today");
    n.actionLabel = QCoreApplication::translate("Reminders", "Record today");
    return n;
}

void openToday(VayloDiary &app)
{
    if (!app.hasDatabase() || app.pendingRecovery())
        return;
    AppState &s = app.state;
    if (!s.start_date.isValid() || s.currentDiaryDuration <= 0)
        return;
    // A day being recorded is never cut short.
    if (auto *flow = qobject_cast<DayFlowScreen *>(app.screen()); flow && flow->currentPage() != DayFlowScreen::Page::Days)
        return;
    // Must come before dayNumber is read, as it brings that field up to date. For a diary of 4
    // weeks, days up to 28 go on and day 29 returns.
    app.calculateDayNumber();
    const int today = s.dayNumber;
    if (today > 7 * s.currentDiaryDuration)
        return;
    // From its last day on, the recording screen shows the diary as complete; the editing screen
    // still offers that day.
    const Operation op = diaryPeriodOver(today, s.currentDiaryDuration) ? Operation::EditDate : Operation::ContinueDiary;
    if (!app.enter(op))
        return;
    // The screen is asked for again because enter() may have replaced it. The day is pressed only
    // if the new screen offers it; otherwise the user is left on that screen.
    auto *flow = qobject_cast<DayFlowScreen *>(app.screen());
    if (!flow)
        return;
    const std::vector<int> &days = flow->offeredDays();
    if (std::find(days.begin(), days.end(), today) != days.end())
        flow->dayPressed(today);
}

Reminders::Reminders(VayloDiary &app, Services services, QObject *parent)
    : QObject(parent), m_app(app), m_services(std::move(services)), m_lastLook(m_services.clock.now())
{
    m_openToday = [this] { openToday(m_app); };
    connect(&m_services.notifier, &Notifier::actionInvoked, this, [this](const QString &key) {
        if (key == QLatin1String("record-today") || key == QLatin1String("default"))
            m_openToday();
    });
    m_timer.setInterval(30'000);
    connect(&m_timer, &QTimer::timeout, this, &Reminders::check);
    m_timer.start();
    // Asking the user manager takes a moment: not on the way to the first screen.
    QTimer::singleShot(5000, this, &Reminders::syncTimer);
}

// Brings the installed units in line with the stored choice at start-up. A bad time leaves them
// untouched; a unit set up for another time or another program is installed again.
void Reminders::syncTimer()
{
    bool bad = false;
    const ReminderChoice c = readReminderChoice(m_app.settings().values(), &bad);
    if (bad)
        return;
    if (!c.on) {
        if (m_services.units.installed())
            m_services.units.remove();
        return;
    }
    if (comesWhileClosed() && !m_services.units.installedFor(c.timeMinutes, m_services.program))
        m_services.units.install(c.timeMinutes, m_services.program);
}

ReminderChoice Reminders::choice() const
{
    bool bad = false;
    const ReminderChoice c = readReminderChoice(m_app.settings().values(), &bad);
    // check() comes here every 30 seconds, so the warning is logged once and not again until a
    // good time has been read in between. setTimeMinutes() relies on this flag too.
    if (bad && !std::exchange(m_badTimeNoted, true))
        noteBadTime();
    if (!bad)
        m_badTimeNoted = false;
    return c;
}

bool Reminders::store(const ReminderChoice &choice)
{
    SettingsStore &store = m_app.settings();
    // Taken before the write, so that a failed flush can put the store in memory back to what the
    // file holds.
    const QByteArray before = store.serialized();
    storedSetup::writeEveningReminder(store, choice.on, choice.timeMinutes);
    try {
        store.flush();
    } catch (const StorageError &) {
        store.replaceWith(before);   // the file still holds this
        return false;
    }
    return true;
}

bool Reminders::setOn(bool on)
{
    ReminderChoice c = choice();
    c.on = on;
    if (!store(c))
        return false;
    // The timer follows the choice; where there is none to set up, the reminder comes while the
    // diary is open.
    if (on && comesWhileClosed())
        m_services.units.install(c.timeMinutes, m_services.program);
    else
        m_services.units.remove();
    emit changed();
    return true;
}

bool Reminders::setTimeMinutes(int minutes)
{
    if (!reminder::isTimeChoice(minutes))
        return false;
    ReminderChoice c = choice();
    // With a bad stored time, choice() reports the default. Choosing that very default must still
    // be written, or the bad time would stay in the settings; hence the test of m_badTimeNoted,
    // which choice() has just updated.
    if (c.timeMinutes == minutes && !m_badTimeNoted)
        return true;
    c.timeMinutes = minutes;
    if (!store(c))
        return false;
    if (c.on) {
        // Removed first, so that the old time does not stay installed where the reminder can't
        // come while closed.
        m_services.units.remove();
        if (comesWhileClosed())
            m_services.units.install(c.timeMinutes, m_services.program);
    }
    emit changed();
    return true;
}

reminder::Decision Reminders::decideNow() const
{
    const ReminderChoice c = choice();
    const AppState &s = m_app.state;
    const reminder::DiaryDays diary{s.start_date.isValid() && s.currentDiaryDuration > 0, s.start_date,
                                    s.currentDiaryDuration};
    bool readable = true;
    reminder::Decision d = reminder::decide(c.on, c.timeMinutes, diary, m_services.clock.now(), [&](int day) {
        try {
            return completeIn(m_app.db().dayCompletion(s.diaryNumber), day);
        } catch (const StorageError &) {
            readable = false;
            return true;   // unread, the day is taken as recorded: no reminder on a guess
        }
    });
    // Set outright, so that the verdict does not depend on what decide() makes of the answer given
    // for an unread day.
    if (!readable)
        d.verdict = reminder::Verdict::DayComplete;
    return d;
}

void Reminders::check()
{
    const QDateTime now = m_services.clock.now();
    const QDateTime last = std::exchange(m_lastLook, now);
    if (!last.isValid() || now <= last)
        return;
    const QDateTime moment = reminder::momentOn(now.date(), choice().timeMinutes);
    // Due once, in the look that passes the moment: for 19:00, looks at 18:59:50 and 19:00:20
    // match, and the next one, starting from 19:00:20, does not. A longer gap between looks on the
    // same day still matches. If the clock went back, the return above skips this look, and the
    // next counts from the new time.
    if (!(last < moment && moment <= now))
        return;
    if (decideNow().verdict == reminder::Verdict::Due)
        m_services.notifier.send(reminderNotification(m_services.appId));
}

ReminderOnlyRun::ReminderOnlyRun(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    m_dayEnds.setSingleShot(true);
    connect(&m_dayEnds, &QTimer::timeout, this, [this] {
        m_services.notifier.withdraw();
        end();
    });
    connect(&m_services.notifier, &Notifier::failed, this, &ReminderOnlyRun::end);
    connect(&m_services.notifier, &Notifier::closed, this, &ReminderOnlyRun::end);
    connect(&m_services.notifier, &Notifier::actionInvoked, this, &ReminderOnlyRun::onAction);
    connect(&m_services.notifier, &Notifier::sent, this, [this] {
        // "Today" lasts until midnight; then the notification no longer says what is true.
        const QDateTime now = m_services.clock.now();
        const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
        // At least one second: half a second before midnight, 500 ms becomes 1000.
        m_dayEnds.start(std::max<qint64>(1000, now.msecsTo(midnight)));
    });
}

std::optional<reminder::Decision> ReminderOnlyRun::decideFromFiles() const
{
    // The settings are read as bytes: the store itself would tidy its folder and put a damaged
    // file aside, and this run writes nothing.
    QFile f(m_services.paths.settingsFile());
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto values = SettingsStore::parse(f.readAll());
    if (!values)
        return std::nullopt;
    // The reminder speaks the diary's language.
    Translations::instance().use(storedSetup::language(*values));
    bool bad = false;
    const ReminderChoice c = readReminderChoice(*values, &bad);
    if (bad)
        noteBadTime();
    const StoredSetup setup = StoredSetup::fromValues(*values);
    // Counts as a diary only when setup is finished and both start and weeks are stored; the
    // fallbacks merely fill the fields.
    const reminder::DiaryDays diary{setup.finished && setup.startDate && setup.weeks, setup.startDate.value_or(QDateTime()),
                                    setup.weeks.value_or(0)};
    bool readable = true;
    reminder::Decision d = reminder::decide(c.on, c.timeMinutes, diary, m_services.clock.now(), [&](int day) {
        const QString file = m_services.paths.databaseFile();
        try {
            if (!QFileInfo::exists(file))
                throw SQLite::Exception("the diary database is missing");
            // Read-only, so nothing of the file (nor a journal beside it) is ever written.
            SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY, 2000,
                                m_services.paths.databaseVfsName() ? m_services.paths.databaseVfsName() : "");
            // Read by position: column 0 is the completion text, column 1 the day number. This
            // runs only if decide() asks about a day; any failure, a missing file included, ends
            // in the catch below and makes the whole result empty.
            SQLite::Statement q(db, statements::dayCompletion);
            q.bind("@diary", setup.diaryNumber);
            std::vector<DayCompletion> records;
            while (q.executeStep())
                records.push_back({QString::fromStdString(q.getColumn(0).getString()), q.getColumn(1).getInt()});
            return completeIn(records, day);
        } catch (const std::exception &e) {
            qCInfo(lcReminder, "the diary could not be read for the reminder: %s", e.what());
            readable = false;
            return true;
        }
    });
    if (!readable)
        return std::nullopt;
    return d;
}

void ReminderOnlyRun::start()
{
    if (SingleInstance::isRunning(m_services.bus, m_services.appId)) {
        qCInfo(lcReminder, "the diary is open: the reminder is its own");
        // Queued, so that finished() comes from the event loop and not from inside start().
        QMetaObject::invokeMethod(this, &ReminderOnlyRun::end, Qt::QueuedConnection);
        return;
    }
    const auto decision = decideFromFiles();
    if (!decision || decision->verdict != reminder::Verdict::Due) {
        QMetaObject::invokeMethod(this, &ReminderOnlyRun::end, Qt::QueuedConnection);
        return;
    }
    m_services.notifier.send(reminderNotification(m_services.appId));
}

void ReminderOnlyRun::onAction(const QString &key)
{
    if (key != QLatin1String("record-today") && key != QLatin1String("default"))
        return;
    // The diary may have been opened since: the running one opens the day.
    const bool running = SingleInstance::isRunning(m_services.bus, m_services.appId);
    // The diary is started here unless a running one took the request; if passing it on fails,
    // startDiary is still tried, when there is one.
    if (!(running && SingleInstance::activateRunning(m_services.bus, m_services.appId, SingleInstance::recordTodayAction))
        && m_services.startDiary)
        m_services.startDiary();
    end();
}

void ReminderOnlyRun::end()
{
    // Several signals lead here, and a press may be followed by the notification closing; the flag
    // lets finished() go out only once.
    if (std::exchange(m_ended, true))
        return;
    m_dayEnds.stop();
    emit finished();
}

} // namespace vaylo
