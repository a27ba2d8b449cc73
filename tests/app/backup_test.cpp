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

#include <thread>

namespace vaylo::test {
namespace {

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

TEST_F(Backups, ABackupHoldsTheDiaryAndTheSettingsAndIsTheUsersAlone)
{
    start();
    const BackupInfo b = app->backups().backUpNow();
    EXPECT_EQ(b.diaries, 1);
    EXPECT_EQ(b.daysRecorded, 2);
    EXPECT_EQ(b.format, backups::currentFormat);
    EXPECT_EQ(b.createdAt, clock.now());
    EXPECT_EQ(rowsOf(b.file), rowsOnDisk());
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
    paths.storageDir = device.path();
    start();
    ASSERT_EQ(app->state.estimatedBaseline, 999);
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
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        c.spoil(file);
        try {
            app->backups().restore(file);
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
    paths.databaseVfs = FaultVfs::name();
    start();
    const BackupInfo b = app->backups().backUpNow();
    app->db().updateDayComment(1, 1, "after the backup");
    const Rows oldRows = rowsOnDisk();
    const QByteArray oldStore = storeOnDisk();
    const Rows newRows = rowsOf(b.file);
    const QString backupCopy = documents.file("kept.vaylobackup");
    QFile::copy(b.file, backupCopy);

    struct Fault { const char *name; FaultVfs::Operation op; int error; bool persistent; };
    const Fault faults[] = {{"write", FaultVfs::Operation::Write, SQLITE_IOERR_WRITE, false},
                            {"full disk", FaultVfs::Operation::Write, SQLITE_FULL, true},
                            {"sync", FaultVfs::Operation::Sync, SQLITE_IOERR_FSYNC, false}};
    for (const Fault &f : faults) {
        bool succeeded = false;
        for (int n = 1; n <= 200 && !succeeded; ++n) {
            SCOPED_TRACE(std::string(f.name) + ", call " + std::to_string(n));
            vfs.arm({f.op, n, f.error, f.persistent});
            try {
                app->backups().restore(backupCopy);
                succeeded = true;
            } catch (const StorageError &) {
            }
            vfs.disarm();
            // Whatever happened, the app goes on with one whole state, and a new start agrees.
            const Rows now = rowsOnDisk();
            const bool isOld = now == oldRows && storeOnDisk() == oldStore;
            const bool isNew = now == newRows;
            EXPECT_TRUE(succeeded ? isNew : isOld);
            restart();
            EXPECT_EQ(rowsOnDisk(), now);
            SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READONLY);
            EXPECT_EQ(integrityOf(db), "ok");
            if (succeeded)
                break;
            EXPECT_FALSE(vfs.fired() == false && !succeeded);
        }
        EXPECT_TRUE(succeeded);
        // Back to the old state for the next kind of fault.
        app->db().updateDayComment(1, 1, "after the backup");
        ASSERT_EQ(rowsOnDisk(), oldRows);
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
    app->settings().setInt("sleepPerNight", 11);
    app->settings().flush();
    stop();
    // The process died right after the restored database was put in place.
    const QString prepared = backups::prepareRestore(b.file, nullptr, paths.databaseFile());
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
    writeBytes(journal, QByteArray::fromHex("d9d505f920a163d7") + QByteArray(1016, '\0'));
    EXPECT_THROW(app->backups().restore(b.file), StorageError);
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
    app->backups().waitForDaily();
    // Write days on the app's connection while backups are copied beside it.
    std::atomic<bool> writing{true};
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
