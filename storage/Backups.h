#pragma once

// Backups of the diary. A backup is one SQLite file: a consistent copy of the diary's tables
// (taken with VACUUM INTO, never a copy of a file in use) and a table of its own, vaylo_backup
// (name, value), that says what it is: "kind" = "Vaylo Diary backup", "format", "createdAt"
// (milliseconds since the epoch), "reason", and "settings", the settings store's content.
// Anyone can open the file with sqlite3 and read every day.

#include "storage/StorageError.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace vaylo {

// AfterSetUp: right after a diary's set-up changed (a set-up finished, a saved settings page),
// so that the settings file is never the only copy of it.
enum class BackupReason { Daily, Manual, BeforeDelete, BeforeNewDiary, BeforeRestore, File, AfterSetUp };

QString backupReasonName(BackupReason reason);

// What a backup file holds, read from the file itself.
struct BackupInfo {
    QString file;
    QDateTime createdAt;
    BackupReason reason = BackupReason::Manual;
    int format = 0;
    int diaries = 0;        // diaries with a start date
    int daysRecorded = 0;   // day records of every diary
    QByteArray settings;    // the settings store's content as it was
};

// A backup that cannot be restored; what() is the message for the user, reason() the few words
// that say why in a list of files that are not offered ("not a Vaylo Diary backup").
class BackupRefused : public StorageError {
public:
    BackupRefused(const QString &message, QString reason)
        : StorageError(message.toStdString()), m_reason(std::move(reason)) {}
    const QString &reason() const { return m_reason; }

private:
    QString m_reason;
};

// A file named as a backup that is not offered, and why.
struct SkippedFile {
    QString file;
    QString reason;   // BackupRefused::reason()
};

// What a folder holds: the backups it offers, newest first, and the files left out.
struct BackupListing {
    std::vector<BackupInfo> backups;
    std::vector<SkippedFile> skipped;
};

namespace backups {

// The format this version writes; it reads every format up to this one.
inline constexpr int currentFormat = 1;

// The file name a backup made at `at` for `reason` gets, e.g. "backup-2024-03-23T110005123-daily.vaylobackup".
QString fileName(const QDateTime &at, BackupReason reason);

// Makes a backup of `databaseFile` (opened through `vfs`, nullptr: SQLite's default) with the
// settings `settings` into `target`: written to a temporary file beside it, synced, then renamed,
// so `target` is whole or absent. The file is readable by the user only. Throws StorageError.
BackupInfo make(const QString &databaseFile, const char *vfs, const QByteArray &settings,
                BackupReason reason, const QDateTime &at, const QString &target);

// Reads what `file` is. It is opened only when it is a regular file (after following links), without
// waiting on it, and read-only as an immutable file whose schema is not trusted: nothing in it runs.
// Throws BackupRefused with a message for the user when it is gone, is no regular file (a folder,
// a FIFO, a device, a link that loops), cannot be read, is not a diary backup, is damaged (PRAGMA
// integrity_check), or is of a newer format than this version reads.
BackupInfo inspect(const QString &file);

// Whether `file` is at first sight a diary backup (a regular SQLite file whose vaylo_backup table
// says so), without checking its pages: for the first start's offer, which must be quick.
bool looksLikeBackup(const QString &file);

// The backups in `folder` (entries ending ".vaylobackup"), newest first; entries that are not
// readable backups are left out, and listed with their reason.
BackupListing survey(const QString &folder);
// The backups alone.
std::vector<BackupInfo> list(const QString &folder);

// Keeps the 14 newest daily or manual backups, the 10 newest made before a delete, a new diary
// or a restore, and the 5 newest made after a set-up changed (each group apart, so that saving
// the settings often never pushes out a backup of a deleted diary); removes the rest. Files of
// other names are never touched.
void prune(const QString &folder);

// The empty diary database every new diary's file is made from.
inline const QString templateDatabase = QStringLiteral(":/assets/vaylodiary.db");

// Restoring replaces the database file so that a failure at any point leaves the old or the new
// state whole. Step one makes `databaseFile + ".restoring"` as a new diary's database is made, from
// `templateFile`, and copies the backup's rows into it, column by column, through the diary's own
// statements; nothing of the backup's schema (triggers, views, indexes, constraints, other tables,
// its journal mode) comes along. It throws BackupRefused, naming the reason, when the file is not a
// backup this version restores (see inspect()), when its tables lack a column the diary needs, when
// a value is not of the diary's types (an integer diary number from 1 and day number, texts of
// UTF-8 or NULL, ids unique), or when its settings are not a sound set-up (storedSetup::sound) of a
// diary its rows hold; StorageError when the file cannot be written. Nothing current is touched.
QString prepareRestore(const QString &backupFile, const char *vfs, const QString &databaseFile,
                       const QString &templateFile = templateDatabase);
// Step two, with no connection open on `databaseFile`: renames the prepared file over it (one
// atomic rename). The restored database holds a table vaylo_backup with the backup's checked
// settings, still to be applied: see pendingSettings().
void commitRestore(const QString &prepared, const QString &databaseFile);
// A restored database whose settings have not yet been written to the store holds them here
// (also after a crash between the rename and the store's flush). nullopt: nothing pending.
std::optional<QByteArray> pendingSettings(const QString &databaseFile, const char *vfs);
// Once the store holds them: removes the backup's own table from the restored database.
void finishRestore(const QString &databaseFile, const char *vfs);
// Leftovers of a restore that never reached its rename; removed at start-up.
void removeUnfinished(const QString &databaseFile);
// Leftovers of backups cut short in `folder` (a backups or documents folder).
void removeUnfinishedIn(const QString &folder);

} // namespace backups
} // namespace vaylo
