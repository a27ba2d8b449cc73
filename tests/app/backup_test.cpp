// Backups and restoring them, over real files: what a backup holds, restore from the backups
// folder and from a file on a new device, files that are refused, and restores that fail on the
// way or are cut short, which leave the old or the new state whole and never a mix.

#include "screens/setup/SettingsPage.h"
#include "storage/Backups.h"
#include "tests/storage/DiaryFiles.h"
#include "tests/stress/StoredRows.h"
#include "tests/support/AppFixture.h"
#include "tests/support/FaultVfs.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace vaylo::test {
namespace {

// Starts each test with one diary holding two recorded days. The app is not started here, so a
// test can still change the paths or the database VFS first. The documents folder is separate from
// the app's data folder and outlives a change of storage folder within the test.
class Backups : public AppFixture {
protected:
    void SetUp() override
    {
        paths.documentsDir = documents.path();
        DiarySetup d;
        seedDiary(d);
        seedDay(1, 1, segments(16, "sleep", "low"), QString("3,4,5"), std::nullopt, QString("day one"));
        seedDay(1, 2, segments(16, "sleep", "high"), QString("6,4,5"));
    }

    // Reads through a read-only connection of its own, so comparisons see what has reached the
    // file and not what the app holds in memory.
    Rows rowsOf(const QString &file)
    {
        SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
        return storedRows(db);
    }
    Rows rowsOnDisk() { return rowsOf(paths.databaseFile()); }
    QByteArray storeOnDisk() { return bytesOf(paths.settingsFile()); }
    QString backupsFolder() const { return QDir(paths.storageDir).filePath("backups"); }

    TempFolder documents;
};

Rows schemaOfFile(const QString &file)
{
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
    return schemaOf(db);
}

// The template's schema as the app ships it, and SQL run on a backup file.
Rows templateSchema()
{
    TempFolder t;
    return schemaOfFile(copyTemplate(t));
}

void runSql(const QString &file, const char *sql)
{
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READWRITE);
    db.exec(sql);
}

// The settings a backup holds, changed by `edit` on its JSON ("values" of the store).
void editSettings(const QString &file, const std::function<void(QJsonObject &values)> &edit)
{
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement q(db, "SELECT value FROM vaylo_backup WHERE name = 'settings'");
    q.executeStep();
    QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(q.getColumn(0).getString())).object();
    q.reset();
    QJsonObject values = root["values"].toObject();
    edit(values);
    root["values"] = values;
    SQLite::Statement u(db, "UPDATE vaylo_backup SET value = @v WHERE name = 'settings'");
    const QByteArray json = QJsonDocument(root).toJson();
    u.bind("@v", json.constData(), int(json.size()));
    u.exec();
}

void setSettingsBytes(const QString &file, const char *sql)
{
    runSql(file, sql);
}

// A table rebuilt as `create` (named vaylo_new) with the rows of the old one.
std::function<void(const QString &)> rebuiltDays(const char *create)
{
    return [create](const QString &f) {
        SQLite::Database db(f.toStdString(), SQLite::OPEN_READWRITE);
        db.exec(create);
        db.exec("INSERT INTO vaylo_new (id, diaryNumber, dateRecorded, segments, dayComplete, symptoms, energyDomains, "
                "comments) SELECT id, diaryNumber, dateRecorded, segments, dayComplete, symptoms, energyDomains, comments "
                "FROM vaylo_diary_data");
        db.exec("DROP TABLE vaylo_diary_data");
        db.exec("ALTER TABLE vaylo_new RENAME TO vaylo_diary_data");
    };
}

struct HostileBackup {
    const char *name;
    std::function<void(const QString &)> craft;
    const char *refusedWith;   // nullptr: restored
};

// Backup files as anyone can craft them, restored through the backups code. A refusal names its
// reason and leaves the database and the settings file byte for byte; a restore leaves a database
// with the template's objects and no other, which the diary records into and backs up.
TEST_F(Backups, AHostileBackupIsRefusedLeavingEveryByteOrRestoredAsTheDiarysOwnRows)
{
    start();
    const BackupInfo good = app->backups().backUpNow();
    const Rows backedUp = rowsOf(good.file);
    const Rows shipped = templateSchema();
    const std::vector<HostileBackup> cases = {
        {"a trigger that deletes every other day",
         [](const QString &f) {
             runSql(f, "CREATE TRIGGER wipe AFTER INSERT ON vaylo_diary_data BEGIN "
                       "DELETE FROM vaylo_diary_data WHERE id <> new.id; END");
         }, nullptr},
        {"a trigger on the settings rows, a view, an index and a table of its own",
         [](const QString &f) {
             runSql(f, "CREATE TRIGGER s AFTER UPDATE ON vaylo_settings BEGIN DELETE FROM vaylo_settings; END;"
                       "CREATE VIEW v AS SELECT * FROM vaylo_diary_data;"
                       "CREATE INDEX by_comment ON vaylo_diary_data (comments);"
                       "CREATE TABLE elsewhere (x); INSERT INTO elsewhere VALUES (1)");
         }, nullptr},
        {"a CHECK that no later day passes",
         rebuiltDays("CREATE TABLE vaylo_new (id INTEGER PRIMARY KEY, diaryNumber INTEGER, dateRecorded INTEGER "
                     "CHECK (dateRecorded < 3), segments TEXT, dayComplete TEXT, symptoms TEXT, energyDomains TEXT, "
                     "comments TEXT CHECK (length(comments) < 20))"),
         nullptr},
        {"an extra NOT NULL column",
         [](const QString &f) { runSql(f, "ALTER TABLE vaylo_diary_data ADD COLUMN extra TEXT NOT NULL DEFAULT 'x'"); },
         nullptr},
        {"the write-ahead log as its journal",
         [](const QString &f) { runSql(f, "PRAGMA journal_mode = WAL"); }, nullptr},
        {"a start moment no day can be counted from",
         [](const QString &f) {
             editSettings(f, [](QJsonObject &v) { v["start_date"] = QJsonObject{{"type", "dateTime"}, {"value", 1e300}}; });
         }, nullptr},
        {"without comments",
         [](const QString &f) { runSql(f, "ALTER TABLE vaylo_diary_data DROP COLUMN comments"); }, "comments"},
        {"settings rows without their values",
         [](const QString &f) { runSql(f, "ALTER TABLE vaylo_settings DROP COLUMN option_value"); }, "option_value"},
        {"its days a view",
         [](const QString &f) {
             runSql(f, "ALTER TABLE vaylo_diary_data RENAME TO d; CREATE VIEW vaylo_diary_data AS SELECT * FROM d");
         }, "damaged"},
        {"a blob for segments",
         [](const QString &f) { runSql(f, "UPDATE vaylo_diary_data SET segments = x'00ff' WHERE id = 1"); }, "segments"},
        {"a diary number that is text",
         rebuiltDays("CREATE TABLE vaylo_new (id INTEGER PRIMARY KEY, diaryNumber TEXT, dateRecorded INTEGER, "
                     "segments TEXT, dayComplete TEXT, symptoms TEXT, energyDomains TEXT, comments TEXT);"
                     "CREATE TRIGGER t BEFORE INSERT ON vaylo_new BEGIN SELECT 1; END"),
         "diaryNumber"},   // its affinity keeps each number as text
        {"a day number beyond 32 bits",
         [](const QString &f) { runSql(f, "UPDATE vaylo_diary_data SET dateRecorded = 4294967296 WHERE id = 1"); },
         "dateRecorded"},
        {"a diary number 0",
         [](const QString &f) { runSql(f, "UPDATE vaylo_diary_data SET diaryNumber = 0 WHERE id = 2"); }, "diaryNumber"},
        {"two records of one id",
         [](const QString &f) {
             runSql(f, "CREATE TABLE vaylo_new (id INTEGER, diaryNumber INTEGER, dateRecorded INTEGER, segments TEXT, "
                       "dayComplete TEXT, symptoms TEXT, energyDomains TEXT, comments TEXT);"
                       "INSERT INTO vaylo_new SELECT * FROM vaylo_diary_data; INSERT INTO vaylo_new SELECT * FROM "
                       "vaylo_diary_data; DROP TABLE vaylo_diary_data; ALTER TABLE vaylo_new RENAME TO vaylo_diary_data");
         }, "id"},
        {"a comment that is not UTF-8",
         [](const QString &f) {
             runSql(f, "UPDATE vaylo_diary_data SET comments = CAST(x'c328ffe0' AS TEXT) WHERE id = 1");
         }, "comments"},
        {"settings that are not JSON",
         [](const QString &f) { setSettingsBytes(f, "UPDATE vaylo_backup SET value = 'not json' WHERE name = 'settings'"); },
         "settings"},
        {"settings NULL",
         [](const QString &f) { setSettingsBytes(f, "UPDATE vaylo_backup SET value = NULL WHERE name = 'settings'"); },
         "settings"},
        {"settings with one byte flipped",
         [](const QString &f) {
             setSettingsBytes(f, "UPDATE vaylo_backup SET value = replace(value, '\"int\"', '\"inu\"') WHERE name = 'settings'");
         }, "settings"},
        {"settings whose diary number is a bool",
         [](const QString &f) {
             editSettings(f, [](QJsonObject &v) { v["diaryNumber"] = QJsonObject{{"type", "bool"}, {"value", true}}; });
         }, "settings"},
        {"settings of a diary its rows do not hold",
         [](const QString &f) {
             editSettings(f, [](QJsonObject &v) { v["diaryNumber"] = QJsonObject{{"type", "int"}, {"value", 7}}; });
         }, "do not hold"},
        {"settings without their estimated baseline",
         [](const QString &f) { editSettings(f, [](QJsonObject &v) { v.remove("estimatedBaseline"); }); }, "settings"},
    };

    for (const HostileBackup &c : cases) {
        SCOPED_TRACE(c.name);
        // Each from the same diary, changed since the backup.
        app->db().updateDayComment(1, 1, "changed since");
        const QByteArray dbBefore = bytesOf(paths.databaseFile());
        const QByteArray storeBefore = storeOnDisk();
        const QString file = documents.file(QString("%1.vaylobackup").arg(c.name));
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(good.file, file));
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        c.craft(file);
        const QByteArray crafted = bytesOf(file);

        bool refused = false;
        try {
            app->backups().restore(file);
        } catch (const BackupRefused &e) {
            refused = true;
            if (c.refusedWith)
                EXPECT_TRUE(QString(e.what()).contains(c.refusedWith)) << e.what();
        }
        EXPECT_EQ(bytesOf(file), crafted);   // nothing of the file ran, nor was written
        EXPECT_FALSE(QFile::exists(paths.databaseFile() + ".restoring"));
        if (c.refusedWith) {
            EXPECT_TRUE(refused);
            EXPECT_EQ(bytesOf(paths.databaseFile()), dbBefore);
            EXPECT_EQ(storeOnDisk(), storeBefore);
            continue;
        }
        ASSERT_FALSE(refused);
        EXPECT_EQ(schemaOfFile(paths.databaseFile()), shipped);
        EXPECT_EQ(rowsOnDisk(), backedUp);
        EXPECT_EQ(app->state.diaryNumber, 1);
        EXPECT_EQ(app->state.start_date.date(), QDate(2024, 3, 5));
        // The diary records into it as into any: later days, long comments, every other day kept.
        app->db().insertDay(1, 3, segments(16, "sleep", "low"), "yes");
        app->db().updateDayComment(1, 3, QString(200, 'c'));
        app->db().insertDay(1, 4, segments(16, "sleep", "low"), "yes");
        EXPECT_EQ(rowsOnDisk().size(), backedUp.size() + 2);
        // And its backups go on.
        clock.advanceMs(60'000);
        const BackupInfo after = app->backups().backUpNow();
        EXPECT_EQ(after.daysRecorded, 4);
        restart();
        EXPECT_EQ(schemaOfFile(paths.databaseFile()), shipped);
        EXPECT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();
        // Back to the good backup for the next case.
        app->backups().restore(good.file);
        ASSERT_EQ(rowsOnDisk(), backedUp);
    }
}

TEST_F(Backups, ABackupHoldsTheDiaryAndTheSettingsAndIsTheUsersAlone)
{
    start();
    const BackupInfo b = app->backups().backUpNow();
    EXPECT_EQ(b.diaries, 1);
    EXPECT_EQ(b.daysRecorded, 2);
    EXPECT_EQ(b.format, backups::currentFormat);
    EXPECT_EQ(b.createdAt, clock.now());
    EXPECT_EQ(rowsOf(b.file), rowsOnDisk());
    // The backup carries the settings file byte for byte, which is what lets one file bring back a
    // diary on another device.
    EXPECT_EQ(b.settings, storeOnDisk());
    EXPECT_EQ(QFileInfo(b.file).permissions() & 0x0077, 0);   // nothing for group or others
    EXPECT_EQ(QFile::permissions(backupsFolder()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    SQLite::Database db(b.file.toStdString(), SQLite::OPEN_READONLY);
    EXPECT_EQ(integrityOf(db), "ok");
}

TEST_F(Backups, RestoringPutsBackTheDayAsItWasAndKeepsTheStateBeforeIt)
{
    start();
    const BackupInfo b = app->backups().backUpNow();
    const Rows atBackup = rowsOnDisk();
    app->db().updateDaySegments(1, 2, segments(48, "rest", "rest"), "yes");
    app->db().updateDayComment(1, 2, "changed later");
    const Rows changed = rowsOnDisk();
    // Moves the clock on so that the backup made by the restore itself is later than the first one
    // and comes first in the list.
    clock.advanceMs(60'000);

    app->backups().restore(b.file);
    EXPECT_EQ(rowsOnDisk(), atBackup);
    EXPECT_EQ(app->state.diaryNumber, 1);
    EXPECT_EQ(app->state.saveSymptoms, (QStringList{"Exhaustion", "PENE", "Joint Pain"}));
    // The restored file holds the diary's tables only, and the state just replaced is a backup.
    SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READONLY);
    EXPECT_FALSE(db.tableExists("vaylo_backup"));
    const auto all = backups::list(backupsFolder());
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().reason, BackupReason::BeforeRestore);
    EXPECT_EQ(rowsOf(all.front().file), changed);
    // A new start must find nothing left to finish or undo, so the rows have to stay the same.
    restart();
    EXPECT_EQ(rowsOnDisk(), atBackup);
    EXPECT_FALSE(app->popups().isOpen());
}

TEST_F(Backups, ABackupFileTakenToANewDeviceContinuesTheDiaryWithEveryDay)
{
    start();
    const QString file = app->backups().saveBackupFile();
    EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(documents.path()).absolutePath());
    EXPECT_NE(app->backups().saveBackupFile(), file);   // a second file never overwrites the first
    const Rows original = rowsOnDisk();
    const QByteArray store = storeOnDisk();
    stop();

    // The new device: a fresh data folder, the file in its documents folder.
    TempFolder device;
    // Changed only after stop(), while no app has the old folder open. The next start finds no
    // database there and creates a fresh one, hence the baseline of 999.
    paths.storageDir = device.path();
    start();
    ASSERT_EQ(app->state.estimatedBaseline, 999);
    // Both files saved earlier are offered, as the documents folder is the one thing the two
    // devices share here.
    ASSERT_EQ(app->backups().inDocuments().size(), 2u);
    app->backups().restore(file);
    EXPECT_EQ(rowsOnDisk(), original);
    EXPECT_EQ(storeOnDisk(), store);
    EXPECT_EQ(app->state.diaryNumber, 1);
    EXPECT_EQ(app->state.estimatedBaseline, 40);
    EXPECT_EQ(app->state.currentDiaryDuration, 4);
    restart();
    EXPECT_FALSE(app->popups().isOpen());
    EXPECT_EQ(app->state.estimatedBaseline, 40);
}

TEST_F(Backups, FilesThatCannotBeRestoredAreRefusedWithTheirOwnWordsAndChangeNothing)
{
    start();
    const BackupInfo good = app->backups().backUpNow();
    struct Refused {
        const char *name;
        std::function<void(const QString &)> spoil;
        const char *words;
    };
    // Each case spoils a copy of a good backup in one way and names words the refusal must
    // contain, so the reasons cannot be mixed up. The newer format is still a sound SQLite file
    // with only its format value changed. The diary database has the right kind of tables but is
    // not a backup.
    const std::vector<Refused> cases = {
        {"newer format", [](const QString &f) {
             SQLite::Database db(f.toStdString(), SQLite::OPEN_READWRITE);
             db.exec("UPDATE vaylo_backup SET value = '2' WHERE name = 'format'");
         }, "newer version"},
        {"a diary database", [&](const QString &f) { QFile::remove(f); QFile::copy(paths.databaseFile(), f); },
         "not a Vaylo Diary backup"},
        {"not SQLite", [](const QString &f) { writeBytes(f, QByteArray(4096, 'x')); }, "not a Vaylo Diary backup"},
        {"gone", [](const QString &f) { QFile::remove(f); }, "no longer on this device"},
        {"damaged pages", [](const QString &f) {
             QByteArray bytes = bytesOf(f);
             // The first 4096 bytes, SQLite's header among them, stay intact, so the file still
             // passes for a database and the damage has to be found further in.
             for (int i = 4096; i < 4096 + 200 && i < bytes.size(); ++i)
                 bytes[i] = char(0xff);
             writeBytes(f, bytes);
         }, "damaged"},
    };
    const Rows before = rowsOnDisk();
    const QByteArray storeBefore = storeOnDisk();
    const size_t offered = app->backups().all().size();
    for (const Refused &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = documents.file(QString("%1.vaylobackup").arg(c.name));
        QFile::copy(good.file, file);
        // QFile::copy carries over the source's permissions, so the copy is made writable for the
        // spoiling step.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        c.spoil(file);
        try {
            app->backups().restore(file);
            // Reached only if restore() returns. An exception other than BackupRefused is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "restored";
        } catch (const BackupRefused &e) {
            EXPECT_TRUE(QString(e.what()).contains(c.words)) << e.what();
        }
        EXPECT_EQ(rowsOnDisk(), before);
        EXPECT_EQ(storeOnDisk(), storeBefore);
    }
    // None of them is offered.
    EXPECT_EQ(app->backups().all().size(), offered);
}

TEST_F(Backups, ARestoreThatFailsOnTheWayLeavesTheOldStateOrTheNewOneWhole)
{
    FaultVfs vfs;
    // The app opens its database through this VFS, so the name has to be in place before start().
    paths.databaseVfs = FaultVfs::name();
    start();
    const BackupInfo b = app->backups().backUpNow();
    app->db().updateDayComment(1, 1, "after the backup");
    const Rows oldRows = rowsOnDisk();
    const QByteArray oldStore = storeOnDisk();
    const Rows newRows = rowsOf(b.file);
    // The backups folder is pruned and every attempt may add to it, so the file being restored is
    // kept elsewhere to last through all the rounds.
    const QString backupCopy = documents.file("kept.vaylobackup");
    QFile::copy(b.file, backupCopy);

    struct Fault { const char *name; FaultVfs::Operation op; int error; bool persistent; };
    const Fault faults[] = {{"write", FaultVfs::Operation::Write, SQLITE_IOERR_WRITE, false},
                            {"full disk", FaultVfs::Operation::Write, SQLITE_FULL, true},
                            {"sync", FaultVfs::Operation::Sync, SQLITE_IOERR_FSYNC, false}};
    for (const Fault &f : faults) {
        bool succeeded = false;
        // The fault hits the first call of its kind, then the second, and so on, until n is past
        // the last call a restore makes and it succeeds. Every point of failure is thus tried
        // once, and 200 is the limit that keeps a restore that never succeeds from looping
        // forever.
        for (int n = 1; n <= 200 && !succeeded; ++n) {
            SCOPED_TRACE(std::string(f.name) + ", call " + std::to_string(n));
            vfs.arm({f.op, n, f.error, f.persistent});
            try {
                app->backups().restore(backupCopy);
                succeeded = true;
            } catch (const StorageError &) {
            }
            // Disarmed before the checks, as a persistent fault would also strike the restart
            // below.
            vfs.disarm();
            // Whatever happened, the app goes on with one whole state, and a new start agrees.
            const Rows now = rowsOnDisk();
            // The old state means both rows and settings, so a failed restore that had replaced
            // only one of them is caught here.
            const bool isOld = now == oldRows && storeOnDisk() == oldStore;
            const bool isNew = now == newRows;
            EXPECT_TRUE(succeeded ? isNew : isOld);
            restart();
            EXPECT_EQ(rowsOnDisk(), now);
            SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READONLY);
            EXPECT_EQ(integrityOf(db), "ok");
            if (succeeded)
                break;
            // A failure counts only if the armed fault caused it; an error without one would be a
            // problem of its own.
            EXPECT_FALSE(vfs.fired() == false && !succeeded);
        }
        EXPECT_TRUE(succeeded);
        // Back to the old state for the next kind of fault.
        app->db().updateDayComment(1, 1, "after the backup");
        ASSERT_EQ(rowsOnDisk(), oldRows);
        // Rows and settings are both put back, then the app restarts so that its state in memory
        // comes from them too.
        app->settings().replaceWith(oldStore);
        app->settings().flush();
        restart();
    }
}

TEST_F(Backups, ARestoreCutShortAfterItsRenameIsFinishedAtTheNextStart)
{
    start();
    const BackupInfo b = app->backups().backUpNow();
    app->db().updateDayComment(1, 1, "after the backup");
    // Differs from the value of 8 in the backup, so the check below can tell whether the settings
    // were restored along with the rows.
    app->settings().setInt("sleepPerNight", 11);
    app->settings().flush();
    stop();
    // The process died right after the restored database was put in place.
    const QString prepared = backups::prepareRestore(b.file, nullptr, paths.databaseFile());
    // At this point the database is the restored one but the settings file is still the old one.
    // The next start has to take the settings out of the database, write them to the file and drop
    // the backup table.
    backups::commitRestore(prepared, paths.databaseFile());

    start();
    EXPECT_EQ(rowsOnDisk(), rowsOf(b.file));
    EXPECT_EQ(storeOnDisk(), b.settings);
    EXPECT_EQ(app->state.sleepPerNight, 8);
    SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READONLY);
    EXPECT_FALSE(db.tableExists("vaylo_backup"));
}

TEST_F(Backups, OnlyAHotJournalBesideTheDatabaseStopsARestore)
{
    start();
    const BackupInfo b = app->backups().backUpNow();
    app->db().updateDayComment(1, 1, "after the backup");
    const QString journal = paths.databaseFile() + "-journal";
    // A journal whose header a commit zeroed, as a crash can leave it: nothing to play back.
    writeBytes(journal, QByteArray(1024, '\0'));
    app->backups().restore(b.file);
    EXPECT_EQ(rowsOnDisk(), rowsOf(b.file));
    EXPECT_FALSE(QFile::exists(journal));

    // A hot one would be played back into whatever file stands there: the diary stays as it is.
    app->db().updateDayComment(1, 1, "after the backup");
    const Rows before = rowsOnDisk();
    // As long as the zeroed journal above, but with a start that is not zero, which is what makes
    // it count as hot.
    writeBytes(journal, QByteArray::fromHex("d9d505f920a163d7") + QByteArray(1016, '\0'));
    EXPECT_THROW(app->backups().restore(b.file), StorageError);
    // Removed before the rows are read, since opening the database beside a hot journal would
    // bring in its playback.
    QFile::remove(journal);
    EXPECT_EQ(rowsOnDisk(), before);
    EXPECT_FALSE(QFile::exists(paths.databaseFile() + ".restoring"));
}

TEST_F(Backups, ARestoreCutShortBeforeItsRenameLeavesTheDiaryAsItWas)
{
    start();
    const BackupInfo b = app->backups().backUpNow();
    app->db().updateDayComment(1, 1, "after the backup");
    const Rows current = rowsOnDisk();
    stop();
    // Prepares the file but never commits it, as if the process had died in between. The next
    // start has to discard it and keep the current rows.
    backups::prepareRestore(b.file, nullptr, paths.databaseFile());
    start();
    EXPECT_EQ(rowsOnDisk(), current);
    EXPECT_FALSE(QFile::exists(paths.databaseFile() + ".restoring"));
}

TEST_F(Backups, ADailyBackupIsMadeOnceADayWhenSomethingChangedAndTheFolderStaysBounded)
{
    start();   // the home screen: the day's backup
    auto daily = [&] {
        int n = 0;
        for (const BackupInfo &b : backups::list(backupsFolder()))
            n += b.reason == BackupReason::Daily;
        return n;
    };
    EXPECT_EQ(daily(), 1);
    app->db().updateDayComment(1, 1, "changed");
    app->main();
    EXPECT_EQ(daily(), 1);   // once a day
    clock.advanceMs(24 * 3600 * 1000);
    app->main();
    EXPECT_EQ(daily(), 2);   // a new day, and a change since
    clock.advanceMs(24 * 3600 * 1000);
    ageFile(paths.databaseFile());
    ageFile(paths.settingsFile());
    app->main();
    EXPECT_EQ(daily(), 2);   // a new day, but nothing changed

    // Each kind is kept apart: many set-up changes never push out a backup of a deleted diary.
    for (int i = 0; i < 20; ++i) {
        clock.advanceMs(60'000);
        app->backups().backUpNow(BackupReason::Manual);
        app->backups().backUpNow(BackupReason::BeforeDelete);
        app->backups().backUpNow(BackupReason::AfterSetUp);
    }
    clock.advanceMs(60'000);
    for (int i = 0; i < 10; ++i)
        app->backups().backUpNow(BackupReason::AfterSetUp);
    int routine = 0, beforeChange = 0, afterSetUp = 0;
    for (const BackupInfo &b : backups::list(backupsFolder()))
        (b.reason == BackupReason::BeforeDelete ? beforeChange : b.reason == BackupReason::AfterSetUp ? afterSetUp : routine) += 1;
    EXPECT_EQ(routine, 14);
    EXPECT_EQ(beforeChange, 10);
    EXPECT_EQ(afterSetUp, 5);
}

// A set-up change whose backup cannot be made is still saved; the backup is made the next time
// the home screen is entered.
TEST_F(Backups, ASetUpBackupThatCouldNotBeMadeIsMadeAtTheNextHome)
{
    start();
    auto setUpBackups = [&] {
        std::vector<BackupInfo> out;
        for (const BackupInfo &b : backups::list(backupsFolder()))
            if (b.reason == BackupReason::AfterSetUp)
                out.push_back(b);
        return out;
    };
    app->settingsPage();
    flushDeletes();
    auto *page = screen<SettingsPage>();
    ASSERT_NE(page, nullptr);
    page->baselineSlider()->setValueByUser(80);
    const QString aside = backupsFolder() + ".aside";
    QDir().rename(backupsFolder(), aside);
    writeBytes(backupsFolder(), "not a folder");
    page->savePressed();
    EXPECT_EQ(page->saveText(), "Saved");
    EXPECT_FALSE(app->popups().isOpen());
    EXPECT_TRUE(app->backups().setUpBackupOwed());
    QFile::remove(backupsFolder());
    QDir().rename(aside, backupsFolder());
    EXPECT_TRUE(setUpBackups().empty());

    clock.advanceMs(60'000);
    app->main();
    EXPECT_FALSE(app->backups().setUpBackupOwed());
    const auto made = setUpBackups();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front().settings, storeOnDisk());
}

TEST_F(Backups, ABackupMadeWhileTheAppWritesIsWholeAndConsistent)
{
    DiaryBackups::setDailyOnWorker(true);
    start();
    // Waits for the daily backup on its worker, so that it does not overlap with the copies this
    // test makes.
    app->backups().waitForDaily();
    // Write days on the app's connection while backups are copied beside it.
    std::atomic<bool> writing{true};
    // Both are touched only by the backup thread until join(), so they need no lock; the flag is
    // atomic because the two threads share it while running.
    std::vector<QString> made;
    std::string failure;
    std::thread backer([&] {
        const QString folder = documents.path();
        try {
            for (int i = 0; i < 10; ++i) {
                const QString target = QDir(folder).filePath(QString("concurrent-%1.vaylobackup").arg(i));
                backups::make(paths.databaseFile(), nullptr, "{}", BackupReason::Manual, QDateTime::currentDateTime(), target);
                made.push_back(target);
            }
        } catch (const StorageError &e) {
            failure = e.what();
        }
        // Set after a failure too, so the writing loop ends either way.
        writing = false;
    });
    // A day's writes as the pages make them, a little apart as a person's presses are.
    int day = 3;
    while (writing && day < 500) {
        app->db().insertDay(1, day, segments(16, "sleep", "low"), "yes");
        app->db().updateDaySymptoms(1, day, "1,2,3");
        ++day;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    backer.join();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(made.size(), 10u);
    // The switch is static and would otherwise carry over into later tests.
    DiaryBackups::setDailyOnWorker(false);
    for (const QString &file : made) {
        SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
        EXPECT_EQ(integrityOf(db), "ok");
        // A snapshot: every day it holds is whole (its scores written with it or not yet).
        SQLite::Statement q(db, "SELECT count(*) FROM vaylo_diary_data WHERE symptoms IS NULL AND dateRecorded > 2");
        q.executeStep();
        EXPECT_LE(q.getColumn(0).getInt(), 1);
    }
}

} // namespace
} // namespace vaylo::test

#include "screens/setup/BackupsScreen.h"

namespace vaylo::test {
namespace {

// Entries named as backups that are no regular file, or lead nowhere: a FIFO and a link to it,
// a link to itself, a folder, a link to a file that is gone, and a file that is not a backup.
void craftNonFiles(const QString &folder)
{
    const QDir dir(folder);
    const auto path = [&](const char *name) { return QFile::encodeName(dir.filePath(name)); };
    ASSERT_EQ(::mkfifo(path("fifo.vaylobackup").constData(), 0600), 0);
    ASSERT_EQ(::symlink(path("fifo.vaylobackup").constData(), path("x.vaylobackup").constData()), 0);
    ASSERT_EQ(::symlink(path("loop.vaylobackup").constData(), path("loop.vaylobackup").constData()), 0);
    ASSERT_TRUE(dir.mkdir("folder.vaylobackup"));
    ASSERT_EQ(::symlink(path("gone").constData(), path("dangling.vaylobackup").constData()), 0);
    ASSERT_TRUE(writeBytes(dir.filePath("notes.vaylobackup"), "my notes"));
}

TEST_F(Backups, AFifoALinkLoopAndAFolderNamedAsBackupsAreSkippedWithoutWaitingAndSaidWhy)
{
    start();
    const QString file = app->backups().saveBackupFile();
    const Rows original = rowsOnDisk();
    stop();
    craftNonFiles(documents.path());

    // A new device: its first start neither waits nor offers what is no backup.
    TempFolder device;
    paths.storageDir = device.path();
    start();
    ASSERT_EQ(app->state.estimatedBaseline, 999);
    EXPECT_TRUE(screen<HomeScreen>()->offerRestore());
    EXPECT_TRUE(app->backups().anyInDocuments());
    const BackupListing listing = app->backups().survey();
    ASSERT_EQ(listing.backups.size(), 1u);
    EXPECT_EQ(listing.backups[0].file, file);
    std::map<QString, QString> why;
    for (const SkippedFile &f : listing.skipped)
        why[QFileInfo(f.file).fileName()] = f.reason;
    EXPECT_EQ(why, (std::map<QString, QString>{{"fifo.vaylobackup", "not a file that can be read"},
                                                {"x.vaylobackup", "not a file that can be read"},
                                                {"loop.vaylobackup", "not a file that can be read"},
                                                {"folder.vaylobackup", "not a file that can be read"},
                                                {"dangling.vaylobackup", "no longer there"},
                                                {"notes.vaylobackup", "not a Vaylo Diary backup"}}));
    for (const char *name : {"fifo.vaylobackup", "x.vaylobackup", "loop.vaylobackup", "folder.vaylobackup"})
        EXPECT_THROW(app->backups().restore(documents.file(name)), BackupRefused) << name;

    // The screen lists the backup and counts the rest in one line, which tells why on a press.
    app->enter(Operation::Backups);
    flushDeletes();
    auto *s = screen<BackupsScreen>();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->buttons().size(), 1u);
    const QString folderName = QDir(documents.path()).dirName();
    EXPECT_TRUE(s->skippedText().endsWith(QString(" \u203A %1 could not be read as backups").arg(folderName)))
        << s->skippedText().toStdString();
    EXPECT_TRUE(s->skippedText().startsWith("6 files in "));
    s->skippedPressed();
    EXPECT_EQ(app->popups().titleElement(), "skippedTitle");
    EXPECT_TRUE(app->popups().message().contains("loop.vaylobackup: not a file that can be read"));
    app->popups().closePressed();
    s->backupPressed(0);
    app->popups().firstPressed();
    flushDeletes();
    EXPECT_EQ(rowsOnDisk(), original);
}

TEST_F(Backups, TheBackupsFolderWithAFifoInItIsListedWithoutWaiting)
{
    start();
    app->backups().backUpNow();
    const size_t made = app->backups().all().size();
    ASSERT_EQ(::mkfifo(QFile::encodeName(QDir(backupsFolder()).filePath("stuck.vaylobackup")).constData(), 0600), 0);
    EXPECT_EQ(app->backups().all().size(), made);
    app->enter(Operation::Backups);
    flushDeletes();
    auto *s = screen<BackupsScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->buttons().size(), made);
    EXPECT_EQ(s->skippedText(), "1 file in your backups could not be read as a backup");
}

TEST(SkippedLine, CountsEachFolderInOneLine)
{
    EXPECT_EQ(BackupsScreen::skippedLine(0, "Documents \u203A Vaylo Diary", 0), "");
    EXPECT_EQ(BackupsScreen::skippedLine(2, "Documents \u203A Vaylo Diary", 0),
              "2 files in Documents \u203A Vaylo Diary could not be read as backups");
    EXPECT_EQ(BackupsScreen::skippedLine(1, "Documents \u203A Vaylo Diary", 0),
              "1 file in Documents \u203A Vaylo Diary could not be read as a backup");
    EXPECT_EQ(BackupsScreen::skippedLine(1, "Documents \u203A Vaylo Diary", 2),
              "1 file in Documents \u203A Vaylo Diary and 2 in your backups could not be read as backups");
}

// After a restore the state it replaced is the first of the list, named as such.
TEST_F(Backups, TheStateARestoreReplacedIsFirstInTheListNamedAsSuch)
{
    clock.set(at(2024, 3, 23, 11, 0));
    start();
    const BackupInfo b = app->backups().backUpNow();
    app->db().updateDayComment(1, 1, "after the backup");
    clock.set(at(2024, 3, 23, 12, 0));
    app->backups().restore(b.file);
    clock.set(at(2024, 3, 23, 12, 1));
    app->backups().backUpNow();   // a backup of the restored diary, made after it
    app->enter(Operation::Backups);
    flushDeletes();
    auto *s = screen<BackupsScreen>();
    ASSERT_NE(s, nullptr);
    ASSERT_GE(s->buttons().size(), 2u);
    EXPECT_EQ(s->buttons()[0].label, "Before restoring, 23 March 2024, 12:00");
    EXPECT_EQ(s->buttons()[1].label, "Backup of 23 March 2024, 12:01");
    // It brings back what the restore replaced.
    s->backupPressed(0);
    app->popups().firstPressed();
    flushDeletes();
    EXPECT_EQ(app->db().dayComment(1, 1), "after the backup");
}

// A folder that cannot be written is said to be so, not blamed on free space.
TEST_F(Backups, ABackupFileToAFolderThatCannotBeWrittenSaysSo)
{
    const QString blocker = documents.file("a file, not a folder");
    ASSERT_TRUE(writeBytes(blocker, "x"));
    paths.documentsDir = QDir(blocker).filePath("Vaylo Diary");
    start();
    app->enter(Operation::Backups);
    flushDeletes();
    auto *s = screen<BackupsScreen>();
    ASSERT_NE(s, nullptr);
    s->saveBackupFilePressed();
    EXPECT_EQ(app->popups().textElement(), "failureText");
    EXPECT_TRUE(app->popups().message().contains("folder cannot be written")) << app->popups().message().toStdString();
    EXPECT_FALSE(app->popups().message().contains("free space"));
}

// Off the screen's thread: presses wait, the screen says what it does once it takes longer than
// a moment, and the work ends as it does at once.
TEST_F(Backups, BackUpNowIsMadeOffTheScreensThreadAndSaysSoWhenItTakesLonger)
{
    start();
    app->enter(Operation::Backups);
    flushDeletes();
    auto *s = screen<BackupsScreen>();
    ASSERT_NE(s, nullptr);
    const size_t before = s->buttons().size();
    DiaryBackups::setDailyOnWorker(true);
    {
        // Another connection holds the database, so that the copy waits for it.
        SQLite::Database holder(paths.databaseFile().toStdString(), SQLite::OPEN_READWRITE);
        holder.exec("BEGIN EXCLUSIVE");
        s->backUpNowPressed();
        EXPECT_TRUE(s->busy());
        EXPECT_EQ(s->progressText(), "");
        s->saveBackupFilePressed();   // waits its turn: nothing
        processEventsUntil([] { return false; }, BackupsScreen::kProgressAfterMs + 300);
        EXPECT_TRUE(s->busy());
        EXPECT_EQ(s->progressText(), "Making your backup\u2026");
        holder.exec("COMMIT");
    }
    EXPECT_TRUE(processEventsUntil([&] { return !s->busy(); }, 10000));
    DiaryBackups::setDailyOnWorker(false);
    app->backups().waitForDaily();
    EXPECT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();
    EXPECT_EQ(s->buttons().size(), before + 1);
    EXPECT_EQ(s->progressText(), "");
    EXPECT_TRUE(QDir(documents.path()).entryList({"*.vaylobackup"}).isEmpty());
}

// A restore off the screen's thread covers the screen from its start, and ends at home.
TEST_F(Backups, ARestoreOffTheScreensThreadCoversTheScreenUntilItIsDone)
{
    start();
    const BackupInfo b = app->backups().backUpNow();
    const Rows atBackup = rowsOnDisk();
    app->db().updateDayComment(1, 1, "after the backup");
    app->enter(Operation::Backups);
    flushDeletes();
    auto *s = screen<BackupsScreen>();
    ASSERT_NE(s, nullptr);
    const auto chosen = std::find_if(s->buttons().begin(), s->buttons().end(),
                                     [&](const BackupButton &x) { return x.file == b.file; });
    ASSERT_NE(chosen, s->buttons().end());
    DiaryBackups::setDailyOnWorker(true);
    s->backupPressed(int(chosen - s->buttons().begin()));
    app->popups().firstPressed();
    EXPECT_EQ(app->popups().titleElement(), "restoringTitle");
    EXPECT_EQ(app->popups().controls(), PopupLayer::Controls::None);
    EXPECT_TRUE(processEventsUntil([&] { return app->popups().titleElement() == "restoredTitle"; }, 10000));
    DiaryBackups::setDailyOnWorker(false);
    app->backups().waitForDaily();
    flushDeletes();
    EXPECT_NE(screen<HomeScreen>(), nullptr);
    EXPECT_EQ(rowsOnDisk(), atBackup);
}

} // namespace
} // namespace vaylo::test

namespace vaylo::test {
namespace {

// What a restore of an earlier version left when the backup's settings were not a store's: the
// backup's own table in the live database. Start-up takes it away, keeps the store as it is, and
// backups and restores go on.
TEST_F(Backups, ABackupsTableLeftInTheDiaryByAnEarlierRestoreNeverStopsBackups)
{
    start();
    const BackupInfo good = app->backups().backUpNow();
    const QByteArray store = storeOnDisk();
    stop();
    runSql(paths.databaseFile(), "CREATE TABLE vaylo_backup (name TEXT PRIMARY KEY, value);"
                                 "INSERT INTO vaylo_backup VALUES ('settings', 'not a store');"
                                 "INSERT INTO vaylo_backup VALUES ('kind', 'Vaylo Diary backup')");
    start();
    EXPECT_EQ(storeOnDisk(), store);
    EXPECT_EQ(schemaOfFile(paths.databaseFile()), templateSchema());
    clock.advanceMs(60'000);
    EXPECT_NO_THROW(app->backups().backUpNow());
    EXPECT_NO_THROW(app->backups().restore(good.file));
    EXPECT_EQ(app->state.diaryNumber, 1);
}

} // namespace
} // namespace vaylo::test
