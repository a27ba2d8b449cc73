#pragma once

#include "storage/Backups.h"

#include <QString>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace vaylo {

class VayloDiary;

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
    // Backup files in the documents folder (what a new device is offered on its first start).
    std::vector<BackupInfo> inDocuments() const;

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

    // Replaces the current diary data with the backup's: backs up the current state first, checks
    // the file, replaces database and settings (a failure at any point leaves the current state
    // whole) and reloads the app state. Does not change the screen.
    // Throws BackupRefused (its message is for the user) or StorageError.
    void restore(const QString &file);

    // At most once a day, when something changed since the newest backup: a backup made on a
    // worker thread, so that nothing the user does waits for it.
    void maybeDailyBackup();
    // Waits for a daily backup that is being made (tests; the app before it ends).
    void waitForDaily();

    // Whether daily backups are made on a worker thread (the app) or at once (tests, where every
    // step must happen in a known order). Process-wide.
    static void setDailyOnWorker(bool onWorker);

private:
    VayloDiary &m_app;
    std::thread m_worker;
    std::atomic<bool> m_workerDone{false};
    bool m_setUpOwed = false;
};

} // namespace vaylo
