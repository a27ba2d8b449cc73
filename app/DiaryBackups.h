#pragma once

#include "storage/Backups.h"

#include <QString>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace vaylo {

class VayloDiary;

// What a backup needs, taken on the app's thread so that the copy can be made on another.
struct BackupRequest {
    QString databaseFile;
    QByteArray vfs;            // the database's VFS name; empty: SQLite's default
    QByteArray settings;       // the settings store's content at `at`
    QDateTime at;
    BackupReason reason = BackupReason::Manual;
    QString target;            // the backup file to write
    QString folder;            // the folder it goes in: made when missing (private for the backups folder)
    bool privateFolder = true;
    bool prune = true;         // the backups folder is kept bounded; the documents folder is the user's
};

// The app's backups: the automatic ones in the data folder's "backups" folder, backup files the
// user keeps in the documents folder, and restoring either. Owned by the app object.
class DiaryBackups {
public:
    explicit DiaryBackups(VayloDiary &app);
    ~DiaryBackups();

    QString folder() const;   // storageDir/backups

    // Every backup the user can restore: the backups folder's and the documents folder's, newest
    // first. Files that are not readable backups are left out.
    std::vector<BackupInfo> all() const;
    // The same, with the files of both folders that were left out and why (any thread).
    BackupListing survey() const;
    // Backup files in the documents folder.
    std::vector<BackupInfo> inDocuments() const;
    // Whether the documents folder holds a file that is at first sight a backup: what a new
    // device's first start offers to restore, found without reading every page of every file.
    bool anyInDocuments() const;

    // A backup into the backups folder now. Throws StorageError.
    BackupInfo backUpNow(BackupReason reason = BackupReason::Manual);
    // A backup right after the diary's set-up changed (a set-up finished, the settings page
    // saved, recovered answers confirmed), so that the settings file is never its only copy.
    // Never throws: one that cannot be made now is owed, and made when the home screen is next
    // entered (the set-up itself is stored; a lost settings file would ask for it again).
    void backUpSetUp();
    bool setUpBackupOwed() const { return m_setUpOwed; }
    // A backup file in the documents folder; its path. Throws StorageError.
    QString saveBackupFile();
    // The same two as requests, to be carried out on any thread (see runOffThread()).
    BackupRequest backupRequest(BackupReason reason) const;
    BackupRequest backupFileRequest() const;
    // Makes the backup asked for. Throws StorageError (FileNotWritten when its folder cannot be
    // written or the device is full).
    static BackupInfo carryOut(const BackupRequest &request);

    // Replaces the current diary data with the backup's: checks the file and copies its rows into a
    // new database, backs up the current state, replaces database and settings (a failure at any
    // point leaves the current state whole) and reloads the app state. Does not change the screen.
    // Throws BackupRefused (its message is for the user) or StorageError.
    void restore(const QString &file);
    // The same, its checks, copies and the backup of the current state made off the app's thread;
    // `done` runs on the app's thread once the restore is complete or refused, with what it threw.
    void restoreOffThread(const QString &file, std::function<void(std::exception_ptr)> done);

    // Runs `work` on the backups' worker thread, then `done` on the app's thread with the exception
    // `work` threw (or none). One piece of work at a time: it waits first for the one before it.
    // Tests run both at once, in order (see setDailyOnWorker()).
    void runOffThread(std::function<void()> work, std::function<void(std::exception_ptr)> done);
    // Whether work handed to runOffThread() has not finished yet.
    bool busy() const { return m_pending > 0; }

    // At most once a day, when something changed since the newest backup: a backup made on a
    // worker thread, so that nothing the user does waits for it.
    void maybeDailyBackup();
    // Waits for the worker: a daily backup or other work being done (tests; a flush of the
    // settings store; the app before it ends).
    void waitForDaily();

    // Whether daily backups and the backups screen's work are done on a worker thread (the app)
    // or at once (tests, where every step must happen in a known order). Process-wide.
    static void setDailyOnWorker(bool onWorker);

private:
    QString prepareRestore(const QString &file, const BackupRequest &before) const;
    void completeRestore(const QString &prepared);

    VayloDiary &m_app;
    std::thread m_worker;
    std::atomic<bool> m_workerDone{false};
    bool m_setUpOwed = false;
    int m_pending = 0;   // pieces of work handed to runOffThread() whose `done` has not run yet
};

} // namespace vaylo
