#include "storage/Backups.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>

namespace vaylo {

namespace {

constexpr auto kKind = "Vaylo Diary backup";
constexpr auto kSuffix = ".vaylobackup";

const char *const notABackup = QT_TRANSLATE_NOOP("Backups", "This file is not a Vaylo Diary backup, so it cannot be restored. "
                                                            "Please choose another backup.");
const char *const damaged = QT_TRANSLATE_NOOP("Backups", "This backup is damaged and cannot be restored. "
                                                         "Please choose another backup.");
const char *const gone = QT_TRANSLATE_NOOP("Backups", "This backup is no longer on this device, so it cannot be restored. "
                                                      "Please choose another backup.");
const char *const newer = QT_TRANSLATE_NOOP("Backups", "This backup was made by a newer version of Vaylo Diary. "
                                                       "Please update the app, then restore it.");

// Why a backup is refused, in the app's language (what() is UTF-8).
std::string refusal(const char *why)
{
    return QCoreApplication::translate("Backups", why).toStdString();
}

struct ReasonName {
    BackupReason reason;
    const char *name;
};
constexpr ReasonName reasonNames[] = {
    {BackupReason::Daily, "daily"},           {BackupReason::Manual, "manual"},
    {BackupReason::BeforeDelete, "before-delete"}, {BackupReason::BeforeNewDiary, "before-new-diary"},
    {BackupReason::BeforeRestore, "before-restore"}, {BackupReason::File, "file"},
};

std::optional<BackupReason> reasonFromName(const QString &name)
{
    for (const auto &r : reasonNames)
        if (name == QLatin1String(r.name))
            return r.reason;
    return std::nullopt;
}

// A file SQLite wrote, with the rollback journal it may have left beside it.
void removeWithJournal(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// Pushes a file's bytes (or a folder's entries) to the disk before the step that relies on them.
bool syncPath(const QString &path, bool directory = false)
{
    const int fd = ::open(QFile::encodeName(path).constData(), (directory ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool syncFolderOf(const QString &file)
{
    return syncPath(QFileInfo(file).absolutePath(), true);
}

// An empty file readable by the user only from its first moment, which VACUUM INTO then fills.
void createEmptyPrivateFile(const QString &path)
{
    removeWithJournal(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw StorageError("backup file could not be created");
    ::close(fd);
}

void vacuumInto(SQLite::Database &db, const QString &target)
{
    SQLite::Statement q(db, "VACUUM INTO @target");
    q.bind("@target", QFile::encodeName(target).toStdString());
    q.exec();
}

template <typename Fn>
auto guarded(const char *what, Fn &&fn) -> decltype(fn())
{
    try {
        return fn();
    } catch (const SQLite::Exception &e) {
        throw StorageError(std::string(what) + ": " + e.what());
    }
}

bool hasTable(SQLite::Database &db, const char *name)
{
    SQLite::Statement q(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = @name");
    q.bind("@name", name);
    q.executeStep();
    return q.getColumn(0).getInt() > 0;
}

std::optional<QByteArray> metaValue(SQLite::Database &db, const char *name)
{
    SQLite::Statement q(db, "SELECT value FROM vaylo_backup WHERE name = @name");
    q.bind("@name", name);
    if (!q.executeStep() || q.getColumn(0).isNull())
        return std::nullopt;
    const SQLite::Column c = q.getColumn(0);
    return QByteArray(static_cast<const char *>(c.getBlob()), c.getBytes());
}

} // namespace

QString backupReasonName(BackupReason reason)
{
    for (const auto &r : reasonNames)
        if (r.reason == reason)
            return QString::fromLatin1(r.name);
    return QStringLiteral("manual");
}

namespace backups {

QString fileName(const QDateTime &at, BackupReason reason)
{
    return QStringLiteral("backup-%1-%2%3")
        .arg(at.toString(QStringLiteral("yyyy-MM-ddTHHmmsszzz")), backupReasonName(reason), QLatin1String(kSuffix));
}

BackupInfo make(const QString &databaseFile, const char *vfs, const QByteArray &settings, BackupReason reason,
                const QDateTime &at, const QString &target)
{
    const QString partial = target + QStringLiteral(".partial");
    try {
        guarded("backup", [&] {
            createEmptyPrivateFile(partial);
            {
                SQLite::Database source(databaseFile.toStdString(), SQLite::OPEN_READONLY, 2000, vfs ? vfs : "");
                vacuumInto(source, partial);
            }
            {
                SQLite::Database out(partial.toStdString(), SQLite::OPEN_READWRITE, 0, vfs ? vfs : "");
                // A half-written copy is thrown away whole: it needs no journal of its own.
                out.exec("PRAGMA journal_mode = OFF");
                SQLite::Transaction t(out);
                out.exec("CREATE TABLE vaylo_backup (name TEXT PRIMARY KEY, value)");
                SQLite::Statement ins(out, "INSERT INTO vaylo_backup (name, value) VALUES (@name, @value)");
                auto put = [&](const char *name, const QByteArray &value, bool blob = false) {
                    ins.bind("@name", name);
                    if (blob)
                        ins.bind("@value", value.constData(), int(value.size()));
                    else
                        ins.bind("@value", value.toStdString());
                    ins.exec();
                    ins.reset();
                };
                put("kind", kKind);
                put("format", QByteArray::number(currentFormat));
                put("createdAt", QByteArray::number(at.toMSecsSinceEpoch()));
                put("reason", backupReasonName(reason).toLatin1());
                put("settings", settings, true);
                t.commit();
            }
        });
        if (!syncPath(partial))
            throw StorageError("backup could not be written to the disk");
        // rename() replaces atomically: the target is the whole backup or what it was before.
        if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0)
            throw StorageError("backup could not be put in place");
        syncFolderOf(target);
    } catch (...) {
        removeWithJournal(partial);
        throw;
    }
    return inspect(target);
}

BackupInfo inspect(const QString &file)
{
    BackupInfo info;
    info.file = file;
    if (!QFileInfo::exists(file))
        throw BackupRefused(refusal(gone));
    try {
        SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
        {
            SQLite::Statement check(db, "PRAGMA integrity_check");
            if (!check.executeStep() || check.getColumn(0).getString() != "ok")
                throw BackupRefused(refusal(damaged));
        }
        if (!hasTable(db, "vaylo_backup") || metaValue(db, "kind").value_or(QByteArray()) != kKind)
            throw BackupRefused(refusal(notABackup));
        bool ok = false;
        info.format = metaValue(db, "format").value_or(QByteArray()).toInt(&ok);
        if (!ok || info.format < 1)
            throw BackupRefused(refusal(damaged));
        if (info.format > currentFormat)
            throw BackupRefused(refusal(newer));
        if (!hasTable(db, "vaylo_diary_data") || !hasTable(db, "vaylo_settings"))
            throw BackupRefused(refusal(damaged));
        const qint64 ms = metaValue(db, "createdAt").value_or(QByteArray()).toLongLong(&ok);
        if (!ok)
            throw BackupRefused(refusal(damaged));
        info.createdAt = QDateTime::fromMSecsSinceEpoch(ms);
        info.reason = reasonFromName(QString::fromLatin1(metaValue(db, "reason").value_or(QByteArray())))
                          .value_or(BackupReason::Manual);
        info.settings = metaValue(db, "settings").value_or(QByteArray());
        info.diaries = db.execAndGet("SELECT count(DISTINCT diaryNumber) FROM vaylo_settings WHERE option_name = 'startDate'").getInt();
        info.daysRecorded = db.execAndGet("SELECT count(*) FROM vaylo_diary_data").getInt();
    } catch (const SQLite::Exception &) {
        // Not an SQLite file at all, or one whose pages cannot be read.
        throw BackupRefused(refusal(notABackup));
    }
    return info;
}

std::vector<BackupInfo> list(const QString &folder)
{
    std::vector<BackupInfo> out;
    const QDir dir(folder);
    const auto names = dir.entryList({QStringLiteral("*") + QLatin1String(kSuffix)}, QDir::Files);
    for (const QString &name : names) {
        try {
            out.push_back(inspect(dir.filePath(name)));
        } catch (const StorageError &) {
            // Not a backup this version can restore: not offered.
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const BackupInfo &a, const BackupInfo &b) { return a.createdAt > b.createdAt; });
    return out;
}

void prune(const QString &folder)
{
    const QDir dir(folder);
    // Leftovers of a backup cut short.
    for (const QString &name : dir.entryList({QStringLiteral("*.vaylobackup.partial"), QStringLiteral("*.vaylobackup.partial-journal")}, QDir::Files))
        QFile::remove(dir.filePath(name));
    // The file name says when and why; newest first by name within each kind.
    QStringList names = dir.entryList({QStringLiteral("backup-*") + QLatin1String(kSuffix)}, QDir::Files, QDir::Name);
    std::reverse(names.begin(), names.end());
    int routine = 0;
    int beforeChange = 0;
    for (const QString &name : names) {
        const bool isRoutine = name.endsWith(QStringLiteral("-daily") + QLatin1String(kSuffix)) ||
                               name.endsWith(QStringLiteral("-manual") + QLatin1String(kSuffix));
        const int kept = isRoutine ? ++routine : ++beforeChange;
        if (kept > (isRoutine ? 14 : 10))
            QFile::remove(dir.filePath(name));
    }
}

QString prepareRestore(const QString &backupFile, const char *vfs, const QString &databaseFile)
{
    inspect(backupFile);
    const QString prepared = databaseFile + QStringLiteral(".restoring");
    try {
        guarded("restore", [&] {
            createEmptyPrivateFile(prepared);
            SQLite::Database source(backupFile.toStdString(), SQLite::OPEN_READONLY, 0, vfs ? vfs : "");
            vacuumInto(source, prepared);
        });
        if (!syncPath(prepared))
            throw StorageError("restore could not be written to the disk");
        inspect(prepared);
    } catch (...) {
        removeWithJournal(prepared);
        throw;
    }
    return prepared;
}

void commitRestore(const QString &prepared, const QString &databaseFile)
{
    // A hot journal beside the database would be played back into the restored file: then the
    // database is not replaced. A journal whose header SQLite has already zeroed (left by a
    // crash after its commit) holds nothing to play back and goes.
    const QString journal = databaseFile + QStringLiteral("-journal");
    QFile j(journal);
    if (j.open(QIODevice::ReadOnly)) {
        static const QByteArray magic = QByteArray::fromHex("d9d505f920a163d7");
        const bool hot = j.read(8) == magic;
        j.close();
        if (hot)
            throw StorageError("restore: the diary database is still in use");
    }
    QFile::remove(journal);
    if (::rename(QFile::encodeName(prepared).constData(), QFile::encodeName(databaseFile).constData()) != 0)
        throw StorageError("restore: the restored database could not be put in place");
    syncFolderOf(databaseFile);
}

std::optional<QByteArray> pendingSettings(const QString &databaseFile, const char *vfs)
{
    return guarded("restore", [&]() -> std::optional<QByteArray> {
        SQLite::Database db(databaseFile.toStdString(), SQLite::OPEN_READONLY, 0, vfs ? vfs : "");
        if (!hasTable(db, "vaylo_backup"))
            return std::nullopt;
        return metaValue(db, "settings").value_or(QByteArray());
    });
}

void finishRestore(const QString &databaseFile, const char *vfs)
{
    guarded("restore", [&] {
        SQLite::Database db(databaseFile.toStdString(), SQLite::OPEN_READWRITE, 2000, vfs ? vfs : "");
        db.exec("DROP TABLE IF EXISTS vaylo_backup");
    });
}

void removeUnfinished(const QString &databaseFile)
{
    removeWithJournal(databaseFile + QStringLiteral(".restoring"));
}

void removeUnfinishedIn(const QString &folder)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.vaylobackup.partial"), QStringLiteral("*.vaylobackup.partial-journal")}, QDir::Files))
        QFile::remove(dir.filePath(name));
}

} // namespace backups
} // namespace vaylo
