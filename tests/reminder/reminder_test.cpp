// The evening reminder in the app: when it comes (a table of days of a diary, complete or not,
// the switch on or off), the settings page's switch and time, the bad time in the store, "Record
// today", and the reminder-only start's reading of the files, which writes nothing.
#include "app/Reminders.h"
#include "screens/recording/DayFlowScreen.h"
#include "screens/setup/SettingsPage.h"
#include "storage/StoredSetup.h"
#include "tests/reminder/ReminderDoubles.h"
#include "tests/setup/SetupFixture.h"
#include "tests/support/AppFixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDir>
#include <QDirIterator>
#include <QProcess>

#include <gtest/gtest.h>

namespace vaylo::test {
namespace {

using reminder::Verdict;

const QString kAppId = QStringLiteral("test.vaylodiary.Reminder");

// Joins a real app and its files to the recording doubles and a clock set by hand. A test seeds
// the files first, calls startAt(), then moves the clock and calls check() itself, so no test
// waits for an evening.
class ReminderFixture : public AppFixture {
protected:
    // The diary of DiarySetup: begun 2024-03-05 14:30, four weeks, so day 28 is 2024-04-01.
    void seed(bool on, int timeMinutes = reminder::kDefaultTime)
    {
        seedDiary(DiarySetup{});
        SettingsStore store(paths.settingsFile());
        storedSetup::writeEveningReminder(store, on, timeMinutes);
        store.flush();
    }
    // A day counts as complete when its 48 circles are all filled. The partial day below has 20
    // filled and leaves the other 28 at none.
    void seedComplete(int day) { seedDay(1, day, segments(48, "low", "low")); }
    void seedPartial(int day) { seedDay(1, day, segments(20, "low", "none")); }

    // Starts the app with its reminder, the clock at `now`.
    Reminders &startAt(const QDateTime &now)
    {
        // The clock is set before the app starts, so the app never sees another time.
        clock.set(now);
        start();
        reminders = std::make_unique<Reminders>(*app, Reminders::Services{clock, notifier, units, kAppId,
                                                                          QStringLiteral("/usr/bin/vaylodiary")});
        // Gives the app a plain pointer, through which the settings page's presses reach the
        // reminder. TearDown has to clear it again.
        app->setReminders(reminders.get());
        return *reminders;
    }
    void TearDown() override
    {
        // The pointer is cleared before its target is destroyed, and the reminder goes before the
        // app it was built on. Tests that never call startAt() have no app here.
        if (app)
            app->setReminders(nullptr);
        reminders.reset();
        stop();
    }

    // The doubles are declared before the reminder that is built on them, so they also outlive it
    // when the fixture is destroyed.
    RecordingNotifier notifier;
    RecordingUnits units;
    std::unique_ptr<Reminders> reminders;
};

// ---- when a reminder comes

struct DayCase {
    // Becomes part of the googletest name, so it may hold only letters, digits and underscores.
    const char *name;
    QDateTime now;
    bool on;
    std::vector<int> completeDays;
    std::vector<int> partialDays;
    Verdict verdict;
};

class ReminderDays : public ReminderFixture, public ::testing::WithParamInterface<DayCase> {};

TEST_P(ReminderDays, ComesOnlyOnADayOfTheDiaryStillToRecord)
{
    const DayCase &c = GetParam();
    seed(c.on);
    for (int d : c.completeDays)
        seedComplete(d);
    for (int d : c.partialDays)
        seedPartial(d);
    // The app was open for a while before the moment, and looks at the clock then.
    Reminders &r = startAt(c.now.addSecs(-600));
    clock.set(c.now);
    // decideNow() gives the verdict without sending anything, so the count below comes from
    // check() alone.
    EXPECT_EQ(r.decideNow().verdict, c.verdict);
    r.check();
    const bool due = c.verdict == Verdict::Due;
    // This has to be fatal, as front() on an empty list is undefined.
    ASSERT_EQ(notifier.sentList.size(), due ? 1u : 0u);
    if (due) {
        const Notification &n = notifier.sentList.front();
        EXPECT_EQ(n.appName, "Vaylo Diary");
        EXPECT_EQ(n.title, "Vaylo Diary");
        EXPECT_EQ(n.body, "Today is not recorded yet.");
        EXPECT_EQ(n.actionKey, "record-today");
        EXPECT_EQ(n.actionLabel, "Record today");
        EXPECT_EQ(n.iconName, kAppId);
    }
}

// Day n is 5 March plus n - 1 days, which puts day 10 on 14 March and day 28 on 1 April. Earlier
// unfinished days do not matter, only today's record does. The last row shows the order of the
// tests: after the end of the diary, a switch that is off still gives SwitchedOff and not
// AfterDiary.
INSTANTIATE_TEST_SUITE_P(
    Table, ReminderDays,
    ::testing::Values(
        DayCase{"TheDayBeforeTheDiary", at(2024, 3, 4, 20, 1), true, {}, {}, Verdict::BeforeDiary},
        DayCase{"FirstDayNothingRecorded", at(2024, 3, 5, 20, 1), true, {}, {}, Verdict::Due},
        DayCase{"FirstDayComplete", at(2024, 3, 5, 20, 1), true, {1}, {}, Verdict::DayComplete},
        DayCase{"DayTenPartlyRecorded", at(2024, 3, 14, 20, 1), true, {1, 2, 3}, {10}, Verdict::Due},
        DayCase{"DayTenCompleteEarlierDaysNot", at(2024, 3, 14, 20, 1), true, {10}, {9}, Verdict::DayComplete},
        DayCase{"DayTenSwitchOff", at(2024, 3, 14, 20, 1), false, {}, {}, Verdict::SwitchedOff},
        DayCase{"DayTenBeforeTheTime", at(2024, 3, 14, 19, 59), true, {}, {}, Verdict::NotYetTime},
        DayCase{"LastDayNotRecorded", at(2024, 4, 1, 20, 1), true, {}, {}, Verdict::Due},
        DayCase{"LastDayComplete", at(2024, 4, 1, 20, 1), true, {28}, {}, Verdict::DayComplete},
        DayCase{"TheDayAfterTheDiary", at(2024, 4, 2, 20, 1), true, {}, {}, Verdict::AfterDiary},
        DayCase{"AWeekAfterTheDiarySwitchOff", at(2024, 4, 9, 20, 1), false, {}, {}, Verdict::SwitchedOff}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReminderFixture, NoDiarySetUpBringsNoReminder)
{
    // The database exists and the reminder is on, so the lack of a diary is the one reason left
    // for silence.
    ensureDatabase();
    SettingsStore store(paths.settingsFile());
    storedSetup::writeEveningReminder(store, true, reminder::kDefaultTime);
    store.flush();
    Reminders &r = startAt(at(2024, 3, 5, 19, 55));
    clock.set(at(2024, 3, 5, 20, 1));
    r.check();
    EXPECT_EQ(r.decideNow().verdict, Verdict::NoDiary);
    EXPECT_TRUE(notifier.sentList.empty());
}

// However long the computer slept past the time, one passing of it brings one notification.
TEST_F(ReminderFixture, AsleepPastTheTimeFiresOnceNotOncePerMissedDay)
{
    seed(true);
    Reminders &r = startAt(at(2024, 3, 7, 19, 0));
    // 20:00 has gone by four times since the start, on 7, 8, 9 and 10 March, yet one notification
    // is expected.
    clock.set(at(2024, 3, 10, 21, 0));   // woken three evenings later
    r.check();
    // Half a minute and then another hour later it is still the same evening, so these checks must
    // add nothing.
    clock.advanceMs(30'000);
    r.check();
    clock.advanceMs(3'600'000);
    r.check();
    EXPECT_EQ(notifier.sentList.size(), 1u);
    // The next evening is a new day to remind of.
    clock.set(at(2024, 3, 11, 19, 59, 50));
    r.check();
    clock.set(at(2024, 3, 11, 20, 0, 20));
    r.check();
    EXPECT_EQ(notifier.sentList.size(), 2u);
}

// Woken the next morning, the evening missed is over: nothing then, the reminder comes that evening.
TEST_F(ReminderFixture, AsleepUntilTheNextMorningBringsNothingUntilTheEvening)
{
    seed(true);
    Reminders &r = startAt(at(2024, 3, 7, 19, 0));
    // 20:00 of 7 March has passed, but that day can no longer be called today.
    clock.set(at(2024, 3, 8, 8, 0));
    r.check();
    EXPECT_TRUE(notifier.sentList.empty());
    // A clock put back never brings the time round twice.
    clock.set(at(2024, 3, 8, 20, 0, 10));
    r.check();
    clock.set(at(2024, 3, 8, 19, 0));
    r.check();
    clock.set(at(2024, 3, 8, 20, 0, 40));
    r.check();
    EXPECT_EQ(notifier.sentList.size(), 2u);
}

// ---- the settings page

TEST_F(ReminderFixture, TheSwitchAndTheTimeAreKeptAtOnceAndTheTimerFollows)
{
    // No reminder setting is stored, so the page shows the defaults: off, at 20:00.
    seedDiary(DiarySetup{});
    startAt(at(2024, 3, 6, 10, 0));
    app->settingsPage();
    auto *page = screen<SettingsPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->reminderShown());
    EXPECT_FALSE(page->reminderOn());   // off until turned on
    EXPECT_EQ(page->reminderTimeText(), "20:00");
    EXPECT_EQ(page->reminderNote(), "");

    // Opens a new store on the file each time, so it sees what was really written and not what the
    // app holds in memory.
    const auto stored = [this] {
        SettingsStore fromFile(paths.settingsFile());
        return storedSetup::eveningReminder(fromFile.values());
    };
    page->reminderPressed();
    EXPECT_TRUE(page->reminderOn());
    EXPECT_EQ(stored().on, true);
    EXPECT_EQ(stored().timeMinutes, 20 * 60);
    EXPECT_EQ(units.calls, QStringList({"install 20:00"}));
    EXPECT_EQ(units.lastProgram, "/usr/bin/vaylodiary");

    units.calls.clear();
    page->reminderLaterPressed();
    EXPECT_EQ(page->reminderTimeText(), "20:30");
    EXPECT_EQ(stored().timeMinutes, 20 * 60 + 30);
    // The timer of the old time is removed before the new one is installed.
    EXPECT_EQ(units.calls, QStringList({"remove", "install 20:30"}));

    units.calls.clear();
    page->reminderPressed();
    EXPECT_FALSE(page->reminderOn());
    EXPECT_EQ(stored().on, false);
    EXPECT_EQ(units.calls, QStringList({"remove"}));

    // Off, a new time is kept for later and no timer is set up.
    units.calls.clear();
    // One step is half an hour, so this goes from 20:30 back to 20:00.
    page->reminderEarlierPressed();
    EXPECT_EQ(stored().timeMinutes, 20 * 60);
    EXPECT_TRUE(units.calls.isEmpty());
}

TEST_F(ReminderFixture, TheTimeStaysWithinSeventeenToTwentyThree)
{
    seedDiary(DiarySetup{});
    startAt(at(2024, 3, 6, 10, 0));
    app->settingsPage();
    auto *page = screen<SettingsPage>();
    ASSERT_NE(page, nullptr);
    QStringList seen{page->reminderTimeText()};
    // Six steps lead from 20:00 to 17:00, so the other 14 presses test that the limit holds. Each
    // text is put in front, which leaves the list in rising order once the repeats are gone.
    for (int i = 0; i < 20; ++i) {
        page->reminderEarlierPressed();
        seen.prepend(page->reminderTimeText());
    }
    EXPECT_EQ(page->reminderTimeText(), "17:00");
    EXPECT_FALSE(page->reminderEarlierEnabled());
    EXPECT_TRUE(page->reminderLaterEnabled());
    seen.removeDuplicates();
    EXPECT_EQ(seen, QStringList({"17:00", "17:30", "18:00", "18:30", "19:00", "19:30", "20:00"}));
    // From 17:00 twelve steps reach 23:00, so eight presses are left over at the upper limit.
    for (int i = 0; i < 20; ++i)
        page->reminderLaterPressed();
    EXPECT_EQ(page->reminderTimeText(), "23:00");
    EXPECT_FALSE(page->reminderLaterEnabled());
}

TEST_F(ReminderFixture, WithoutATimerThePageSaysTheReminderComesOnlyWhileOpen)
{
    // Must be set before the page is built, as its note depends on whether a timer is available.
    units.there = false;
    seedDiary(DiarySetup{});
    startAt(at(2024, 3, 6, 10, 0));
    app->settingsPage();
    auto *page = screen<SettingsPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->reminderNote(), "On this device the reminder can only come while the diary is open.");
    page->reminderPressed();
    EXPECT_TRUE(page->reminderOn());
    // The double logs an install even when it cannot do it, so this shows that none was asked for.
    EXPECT_FALSE(units.calls.contains("install 20:00"));
}

// A store that cannot be written keeps what it had: the switch stays as it was, no timer is set
// up, and the user is told.
TEST_F(ReminderFixture, AChoiceThatCannotBeKeptIsToldAndChangesNothing)
{
    seedDiary(DiarySetup{});
    startAt(at(2024, 3, 6, 10, 0));
    app->settingsPage();
    auto *page = screen<SettingsPage>();
    ASSERT_NE(page, nullptr);
    const auto before = app->settings().values();
    {
        // The limit on file size lasts for this block only, so the checks after it and the next
        // step run under normal conditions.
        FileSizeLimit full(64);
        page->reminderPressed();
    }
    EXPECT_FALSE(page->reminderOn());
    EXPECT_TRUE(units.calls.isEmpty());
    ASSERT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().textElement(), "failureText");
    EXPECT_TRUE(app->popups().message().contains("not saved"));
    // Both copies have to be unchanged: a value altered only in memory could be written out by a
    // later save.
    EXPECT_EQ(app->settings().values(), before);
    EXPECT_EQ(SettingsStore(paths.settingsFile()).values(), before);
    // Closes the first message before a second failure is brought about.
    app->popups().closePressed();
    {
        FileSizeLimit full(64);
        page->reminderLaterPressed();
    }
    EXPECT_EQ(page->reminderTimeText(), "20:00");
    EXPECT_EQ(SettingsStore(paths.settingsFile()).values(), before);
}

// At start the timer is brought in line with the choice: set up when it is missing or names another
// time (settings brought back from a backup), taken away when the reminder is off.
TEST_F(ReminderFixture, AtStartTheTimerFollowsTheChoiceKept)
{
    seed(true, 21 * 60);
    Reminders &r = startAt(at(2024, 3, 6, 10, 0));
    // Plays a timer left from another setting: it names 20:00 while the store says 21:00.
    units.installedTime = 20 * 60;
    units.lastProgram = QStringLiteral("/usr/bin/vaylodiary");
    r.syncTimer();
    EXPECT_EQ(units.calls, QStringList({"install 21:00"}));
    units.calls.clear();
    // The timer now agrees with the store in time and program, so a second run has nothing to do.
    r.syncTimer();
    EXPECT_TRUE(units.calls.isEmpty());

    r.setOn(false);
    // Turning the reminder off has already removed the timer, so one is put back for syncTimer()
    // to find.
    units.installedTime = 21 * 60;   // left behind by hand
    units.calls.clear();
    r.syncTimer();
    EXPECT_EQ(units.calls, QStringList({"remove"}));
}

// ---- a time in the store that is not one of the choices

TEST_F(ReminderFixture, ABadTimeInTheStoreTurnsTheReminderOffWithANoteAndChangesNothing)
{
    // 1215 minutes is 20:15, which lies between the half-hour steps that the page offers.
    seed(true, 20 * 60 + 15);
    const QByteArray before = [this] {
        QFile f(paths.settingsFile());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // Collects Qt's messages from before the app starts, so a note given during the start is
    // counted as well.
    QtMessages messages;
    Reminders &r = startAt(at(2024, 3, 6, 20, 0));
    clock.set(at(2024, 3, 6, 20, 16));
    r.check();
    // 20:16 is past the stored time and 20:31 is past the next choice, so neither the bad time nor
    // one rounded up to 20:30 may fire.
    clock.set(at(2024, 3, 6, 20, 31));
    r.check();
    units.installedTime = 20 * 60 + 15;
    // A reminder that is off would normally have its timer removed, but with a bad time in the
    // store the timer is left alone too.
    r.syncTimer();
    EXPECT_FALSE(r.choice().on);
    EXPECT_EQ(r.decideNow().verdict, Verdict::SwitchedOff);
    EXPECT_TRUE(notifier.sentList.empty());
    const QStringList notes = messages.taken().filter("reminder");
    // The setting is consulted several times in this test, but the note must be given once.
    EXPECT_EQ(notes.size(), 1) << notes.join('\n').toStdString();
    EXPECT_TRUE(units.calls.isEmpty());
    QFile f(paths.settingsFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// ---- "Record today"

struct OpenCase {
    const char *name;
    QDateTime now;
    int day;
};

class RecordToday : public ReminderFixture, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(RecordToday, TheActionOpensTodaysActivityPage)
{
    seed(true);
    seedComplete(1);
    startAt(GetParam().now);
    // Emitting the signal plays the user's choice. The handler runs inside this statement, as
    // sender and receiver share a thread.
    emit notifier.actionInvoked(QStringLiteral("record-today"));
    flushDeletes();
    auto *flow = screen<DayFlowScreen>();
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->currentPage(), DayFlowScreen::Page::Activity);
    EXPECT_EQ(app->state.selectedDayNumber, GetParam().day);
}

INSTANTIATE_TEST_SUITE_P(Days, RecordToday,
                         ::testing::Values(OpenCase{"DayThree", at(2024, 3, 7, 20, 1), 3},
                                           // The recording screen shows the diary complete then.
                                           OpenCase{"LastDay", at(2024, 4, 1, 20, 1), 28}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReminderFixture, RecordTodayLeavesADayBeingRecordedAlone)
{
    seed(true);
    startAt(at(2024, 3, 7, 20, 1));
    app->continueDiary();
    auto *flow = screen<DayFlowScreen>();
    ASSERT_NE(flow, nullptr);
    // Today is day 3, but day 2 is the one open when the action comes.
    flow->dayPressed(2);
    emit notifier.actionInvoked(QStringLiteral("record-today"));
    flushDeletes();
    // The same object must still be shown: a new screen on day 2 would have lost what was being
    // entered.
    EXPECT_EQ(screen<DayFlowScreen>(), flow);
    EXPECT_EQ(app->state.selectedDayNumber, 2);
}

// ---- the reminder-only start reads the files and writes nothing

// Every file of the folder with its bytes' hash, size and time.
QStringList folderState(const QString &dir)
{
    QStringList out;
    // Hidden files and folders are listed too, so a journal or temporary file left behind shows up
    // as an extra line.
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QFile f(path);
        QByteArray hash;
        // Folders keep an empty hash and are compared by path, size and time.
        if (info.isFile() && f.open(QIODevice::ReadOnly))
            hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
        // The time shows a file that was rewritten with the same bytes, which the hash alone would
        // miss.
        out << QStringLiteral("%1 %2 %3 %4").arg(path).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()).arg(QString::fromLatin1(hash));
    }
    // The iterator promises no order, so the lines are sorted to make two listings comparable.
    out.sort();
    return out;
}

enum class Fault { None, DatabaseMissing, DatabaseDamaged, DatabaseLocked, StoreDamaged, StoreMissing, HotJournal };

struct FileCase {
    const char *name;
    Fault fault;
};

class ReminderFiles : public ReminderFixture, public ::testing::WithParamInterface<FileCase> {};

TEST_P(ReminderFiles, AReminderOnlyStartReadsTheFilesAndWritesNothing)
{
    seed(true);
    seedPartial(3);
    // Declared outside the switch so that its lock is still held while the run reads the database.
    std::unique_ptr<SQLite::Database> locker;
    switch (GetParam().fault) {
    case Fault::None:
        break;
    case Fault::DatabaseMissing:
        QFile::remove(paths.databaseFile());
        break;
    case Fault::DatabaseDamaged: {
        QFile f(paths.databaseFile());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(0);
        // Opened without truncating, the file keeps its length, but the start that marks it as a
        // SQLite database is overwritten.
        f.write(QByteArray(4096, 'x'));
        break;
    }
    case Fault::DatabaseLocked:
        locker = std::make_unique<SQLite::Database>(paths.databaseFile().toStdString(), SQLite::OPEN_READWRITE);
        // An exclusive transaction keeps other connections from reading. It is never committed, so
        // the update is rolled back when the locker is destroyed.
        locker->exec("BEGIN EXCLUSIVE");
        locker->exec("UPDATE vaylo_diary_data SET dayComplete = 'no'");
        break;
    case Fault::StoreDamaged: {
        QFile f(paths.settingsFile());
        // Opening for writing alone empties the file first, so the broken text is all it holds.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{ not a store");
        break;
    }
    case Fault::StoreMissing:
        QFile::remove(paths.settingsFile());
        break;
    case Fault::HotJournal: {
        // A writer killed inside its transaction, after its changes began to reach the file: its
        // journal is hot, and only a writer may roll it back.
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), {paths.databaseFile()});
        ASSERT_TRUE(sqlite.waitForStarted());
        // A cache of one page forces changes into the file before a commit. The 4000 rows carry
        // 600 characters each, about 2.4 MB, far more than the cache holds. The last line then
        // kills sqlite3 from the shell it started, whose parent it is, so neither commit nor
        // rollback takes place.
        sqlite.write("PRAGMA cache_size = 1;\nBEGIN;\n"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000)\n"
                     "INSERT INTO vaylo_diary_data (diaryNumber, dateRecorded, segments)\n"
                     "SELECT 9, i, hex(randomblob(300)) FROM n;\n"
                     ".shell kill -9 $PPID\n");
        sqlite.closeWriteChannel();
        ASSERT_TRUE(sqlite.waitForFinished(30000));
        // A journal that is still there and not empty proves that the fault was really brought
        // about.
        ASSERT_TRUE(QFileInfo(paths.databaseFile() + "-journal").size() > 0);
        break;
    }
    }
    // Taken after the fault is in place, so only what the run itself does can make a difference.
    const QStringList before = folderState(folder.path());
    clock.set(at(2024, 3, 7, 20, 1));
    RecordingNotifier n;
    // No connection of this name was opened, so the run has no bus on which to find a running
    // diary.
    ReminderOnlyRun run({paths, clock, n, QDBusConnection(QStringLiteral("no bus")), kAppId, {}});
    const auto decision = run.decideFromFiles();
    if (GetParam().fault == Fault::None) {
        ASSERT_TRUE(decision.has_value());
        EXPECT_EQ(decision->verdict, Verdict::Due);
        EXPECT_EQ(decision->day, 3);
    } else {
        // Files that cannot be read give no decision at all, not a verdict, and so no
        // notification. A missing database must not be created either, which the last comparison
        // would show.
        EXPECT_FALSE(decision.has_value());
    }
    bool finished = false;
    QObject::connect(&run, &ReminderOnlyRun::finished, [&] { finished = true; });
    run.start();
    const bool due = decision && decision->verdict == Verdict::Due;
    EXPECT_EQ(n.sentList.size(), due ? 1u : 0u);
    // After sending, the run stays to wait for the action, so its end is awaited only when nothing
    // was sent.
    if (!due)
        EXPECT_TRUE(processEventsUntil([&] { return finished; }));
    EXPECT_EQ(folderState(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Faults, ReminderFiles,
                         ::testing::Values(FileCase{"Sound", Fault::None}, FileCase{"DatabaseMissing", Fault::DatabaseMissing},
                                           FileCase{"DatabaseDamaged", Fault::DatabaseDamaged},
                                           FileCase{"DatabaseLocked", Fault::DatabaseLocked},
                                           FileCase{"StoreDamaged", Fault::StoreDamaged},
                                           FileCase{"StoreMissing", Fault::StoreMissing},
                                           FileCase{"HotJournal", Fault::HotJournal}),
                         [](const auto &info) { return std::string(info.param.name); });

// The reminder-only start waits for the action only until the day is over, then takes the
// notification away; the action starts the diary.
TEST_F(ReminderFixture, AReminderOnlyStartEndsWithTheActionOrTheDay)
{
    seed(true);
    // One second before midnight, so the end of the day falls well within the 4 seconds waited
    // below.
    clock.set(at(2024, 3, 7, 23, 59, 59));
    RecordingNotifier n;
    int started = 0;
    ReminderOnlyRun run({paths, clock, n, QDBusConnection(QStringLiteral("no bus")), kAppId, [&] { ++started; }});
    bool finished = false;
    QObject::connect(&run, &ReminderOnlyRun::finished, [&] { finished = true; });
    run.start();
    ASSERT_EQ(n.sentList.size(), 1u);
    EXPECT_TRUE(processEventsUntil([&] { return finished; }, 4000));
    // The notification speaks of today, so it is taken away when that day ends.
    EXPECT_EQ(n.withdrawn, 1);
    EXPECT_EQ(started, 0);

    // A notifier of its own keeps the action below from reaching the first run, which still
    // exists.
    RecordingNotifier n2;
    clock.set(at(2024, 3, 7, 20, 1));
    ReminderOnlyRun second({paths, clock, n2, QDBusConnection(QStringLiteral("no bus")), kAppId, [&] { ++started; }});
    bool secondFinished = false;
    QObject::connect(&second, &ReminderOnlyRun::finished, [&] { secondFinished = true; });
    second.start();
    ASSERT_EQ(n2.sentList.size(), 1u);
    emit n2.actionInvoked(QStringLiteral("record-today"));
    // No events are processed in between: the action ends the run and starts the diary within the
    // emit itself.
    EXPECT_TRUE(secondFinished);
    EXPECT_EQ(started, 1);
}

} // namespace
} // namespace vaylo::test
