#include "storage/Backups.h"

#include "storage/DiaryDatabase.h"
#include "storage/SettingsStore.h"
#include "storage/Statements.h"
#include "storage/StoredSetup.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>

namespace vaylo {

namespace {

constexpr auto kKind = "Vaylo Diary backup";
constexpr int kCopyWaitMs = 10000;
constexpr auto kSuffix = ".vaylobackup";

// Each refusal: the message a restore shows, and the few words the list of files left out shows.
struct Refusal {
    const char *message;
    const char *reason;
};
const Refusal notABackup{
    QT_TRANSLATE_NOOP("Backups", "This file is not a Vaylo Diary backup, so it cannot be restored. Please choose another backup."),
    QT_TRANSLATE_NOOP("Backups", "not a Vaylo Diary backup")};
const Refusal damaged{
    QT_TRANSLATE_NOOP("Backups", "This backup is damaged and cannot be restored. Nothing was changed. Please choose another backup."),
    QT_TRANSLATE_NOOP("Backups", "damaged")};
const Refusal gone{
    QT_TRANSLATE_NOOP("Backups", "This backup is no longer on this device, so it cannot be restored. Please choose another backup."),
    QT_TRANSLATE_NOOP("Backups", "no longer there")};
const Refusal newer{
    QT_TRANSLATE_NOOP("Backups", "This backup was made by a newer version of Vaylo Diary. Please update the app, then restore it."),
    QT_TRANSLATE_NOOP("Backups", "made by a newer version of the app")};
const Refusal notAFile{
    QT_TRANSLATE_NOOP("Backups", "This is not a file that can be read (it is a folder, a device, a pipe or a link that leads "
                                 "nowhere), so it cannot be restored. Please choose another backup."),
    QT_TRANSLATE_NOOP("Backups", "not a file that can be read")};
const Refusal unreadable{
    QT_TRANSLATE_NOOP("Backups", "This backup cannot be read on this device, so it cannot be restored. Please choose another "
                                 "backup."),
    QT_TRANSLATE_NOOP("Backups", "cannot be read")};
const Refusal badSettings{
    QT_TRANSLATE_NOOP("Backups", "This backup cannot be restored, because the settings inside it are damaged. Nothing was "
                                 "changed. Please choose another backup."),
    QT_TRANSLATE_NOOP("Backups", "its settings are damaged")};
const Refusal foreignSettings{
    QT_TRANSLATE_NOOP("Backups", "This backup cannot be restored, because its settings name a diary that its days do "
                                 "not hold. Nothing was changed. Please choose another backup."),
    QT_TRANSLATE_NOOP("Backups", "its settings do not match its days")};

// In the app's language (a restore may check its file on a worker thread: translate is safe there).
QString said(const char *text)
{
    return QCoreApplication::translate("Backups", text);
}

[[noreturn]] void refuse(const Refusal &r)
{
    throw BackupRefused(said(r.message), said(r.reason));
}

// A backup's table lacks a column every diary backup has.
[[noreturn]] void refuseMissingColumn(const char *table, const QString &column)
{
    const bool settings = QLatin1String(table) == QLatin1String("vaylo_settings");
    throw BackupRefused(
        (settings ? said(QT_TRANSLATE_NOOP("Backups", "This backup cannot be restored, because its settings rows lack the "
                                                      "column “%1” that every Vaylo Diary backup has. Nothing was changed. "
                                                      "Please choose another backup."))
                  : said(QT_TRANSLATE_NOOP("Backups", "This backup cannot be restored, because its days lack the column "
                                                      "“%1” that every Vaylo Diary backup has. Nothing was changed. "
                                                      "Please choose another backup.")))
            .arg(column),
        said(QT_TRANSLATE_NOOP("Backups", "lacks the column “%1”")).arg(column));
}

// A row holds a value the diary never writes.
[[noreturn]] void refuseValue(const char *column)
{
    throw BackupRefused(said(QT_TRANSLATE_NOOP("Backups", "This backup cannot be restored, because it holds a value that "
                                                          "Vaylo Diary never writes (in “%1”). Nothing was changed. "
                                                          "Please choose another backup."))
                            .arg(QLatin1String(column)),
                        said(QT_TRANSLATE_NOOP("Backups", "holds a value the diary never writes (in “%1”)"))
                            .arg(QLatin1String(column)));
}

struct ReasonName {
    BackupReason reason;
    const char *name;
};
constexpr ReasonName reasonNames[] = {
    {BackupReason::Daily, "daily"},           {BackupReason::Manual, "manual"},
    {BackupReason::BeforeDelete, "before-delete"}, {BackupReason::BeforeNewDiary, "before-new-diary"},
    {BackupReason::BeforeRestore, "before-restore"}, {BackupReason::File, "file"},
    {BackupReason::AfterSetUp, "after-setup"},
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
    // A folder can only be opened read-only, hence the separate flags. Syncing it makes a rename
    // inside it last through a power loss, which syncing the file alone does not.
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

// Why a file could not be created or written, in the words a message to the user needs.
std::string writeFailure(const char *what, int error)
{
    const char *cause = error == EACCES || error == EPERM || error == EROFS ? "the folder cannot be written"
                        : error == ENOSPC || error == EDQUOT                 ? "the device is full"
                                                                             : "the file could not be written";
    return std::string(what) + ": " + cause;
}

// An empty file readable by the user only from its first moment, which VACUUM INTO then fills.
void createEmptyPrivateFile(const QString &path)
{
    removeWithJournal(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw FileNotWritten(writeFailure("backup file could not be created", errno), errno);
    ::close(fd);
}

// A copy of the template database, readable by the user only, as a new diary's database is made.
void createFromTemplate(const QString &templateFile, const QString &path)
{
    QFile source(templateFile);
    if (!source.open(QIODevice::ReadOnly))
        throw StorageError("restore: the template database cannot be read");
    const QByteArray bytes = source.readAll();
    removeWithJournal(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw FileNotWritten(writeFailure("restore file could not be created", errno), errno);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            throw FileNotWritten(writeFailure("restore file could not be written", error), error);
        }
        done += n;
    }
    ::close(fd);
}

void vacuumInto(SQLite::Database &db, const QString &target)
{
    // SQLite accepts only a missing or empty target here, and refuses to run the statement inside
    // an open transaction.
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
        // A full device is told apart from other failures: the messages say which it is.
        if (e.getErrorCode() == SQLITE_FULL)
            throw FileNotWritten(std::string(what) + ": " + e.what(), ENOSPC);
        throw StorageError(std::string(what) + ": " + e.what());
    }
}

// Checks that `file` is a regular file (after following links) that can be read, without waiting
// on it (a FIFO opened for reading would wait for a writer), and that it begins as an SQLite file.
void requireReadableSqliteFile(const QString &file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            refuse(gone);
        if (error == EACCES || error == EPERM)
            refuse(unreadable);
        refuse(notAFile);   // ELOOP, ENXIO (a socket), and the like
    }
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char header[16] = {};
    const bool sqlite = regular && ::pread(fd, header, sizeof header, 0) == ssize_t(sizeof header) &&
                        std::memcmp(header, "SQLite format 3", 16) == 0;
    ::close(fd);
    if (!regular)
        refuse(notAFile);
    if (!sqlite)
        refuse(notABackup);
}

// A backup file's connection: read-only, the file taken as immutable (no lock, no journal or WAL
// file beside it looked at), and its schema untrusted, so that no function of its views or
// triggers can run; nothing of the file ever runs.
std::unique_ptr<SQLite::Database> openBackup(const QString &file)
{
    // Checked at each opening, right before it, so that a file swapped for a FIFO meanwhile is not
    // waited on either.
    requireReadableSqliteFile(file);
    const QString absolute = QFileInfo(file).absoluteFilePath();
    const std::string uri = "file:" + QUrl::toPercentEncoding(absolute, "/").toStdString() + "?mode=ro&immutable=1";
    auto db = std::make_unique<SQLite::Database>(uri, SQLite::OPEN_READONLY | SQLite::OPEN_URI);
    db->exec("PRAGMA trusted_schema = OFF");
    return db;
}

bool hasTable(SQLite::Database &db, const char *name)
{
    SQLite::Statement q(db, statements::backupHasTable);
    q.bind("@name", name);
    q.executeStep();
    return q.getColumn(0).getInt() > 0;
}

std::optional<QByteArray> metaValue(SQLite::Database &db, const char *name)
{
    SQLite::Statement q(db, statements::backupMetaValue);
    q.bind("@name", name);
    if (!q.executeStep() || q.getColumn(0).isNull())
        return std::nullopt;
    const SQLite::Column c = q.getColumn(0);
    return QByteArray(static_cast<const char *>(c.getBlob()), c.getBytes());
}

// The columns every backup's table has; a table may have more, which are not read.
constexpr const char *dayColumns[] = {"id", "diaryNumber", "dateRecorded", "segments", "dayComplete",
                                      "symptoms", "energyDomains", "comments"};
constexpr const char *settingColumns[] = {"diaryNumber", "option_name", "option_value"};

template <size_t N>
void requireColumns(SQLite::Database &db, const char *table, const char *const (&columns)[N])
{
    SQLite::Statement q(db, statements::backupColumns);
    q.bind("@table", table);
    QStringList present;
    while (q.executeStep())
        present << QString::fromStdString(q.getColumn(0).getString());
    for (const char *column : columns)
        if (!present.contains(QLatin1String(column), Qt::CaseInsensitive))
            refuseMissingColumn(table, QLatin1String(column));
}

// The values a restore takes, each checked as the diary's own type.
qint64 integerOf(const SQLite::Column &c, const char *column, qint64 low, qint64 high)
{
    if (c.getType() != SQLITE_INTEGER)
        refuseValue(column);
    const qint64 v = c.getInt64();
    if (v < low || v > high)
        refuseValue(column);
    return v;
}

// A text column: NULL, or a text of well-formed UTF-8, as the diary writes it.
std::optional<std::string> textOf(const SQLite::Column &c, const char *column, bool nullable = true)
{
    if (c.getType() == SQLITE_NULL) {
        if (!nullable)
            refuseValue(column);
        return std::nullopt;
    }
    if (c.getType() != SQLITE_TEXT)
        refuseValue(column);
    const char *text = c.getText();
    const int bytes = c.getBytes();
    if (!QByteArrayView(text, bytes).isValidUtf8())
        refuseValue(column);
    return std::string(text, size_t(bytes));
}

void bindText(SQLite::Statement &q, const char *name, const std::optional<std::string> &value)
{
    if (value)
        q.bind(name, *value);
    else
        q.bind(name);
}

// One step of a read of the backup: a page that cannot be read is a damaged backup.
bool readStep(SQLite::Statement &q)
{
    try {
        return q.executeStep();
    } catch (const SQLite::Exception &) {
        refuse(damaged);
    }
}

constexpr qint64 kIntMin = std::numeric_limits<int>::min();
constexpr qint64 kIntMax = std::numeric_limits<int>::max();

// Copies the day records of `in` into `out`, each checked; the ids are kept, so the days keep the
// order in which they were recorded.
void copyDays(SQLite::Database &in, SQLite::Database &out)
{
    std::optional<SQLite::Statement> read;
    try {
        read.emplace(in, statements::backupDayRows);
    } catch (const SQLite::Exception &) {
        refuse(damaged);
    }
    SQLite::Statement write(out, statements::restoreDay);
    std::optional<qint64> lastId;
    while (readStep(*read)) {
        const qint64 id = integerOf(read->getColumn(0), "id", std::numeric_limits<qint64>::min(),
                                    std::numeric_limits<qint64>::max());
        if (lastId && id <= *lastId)
            refuseValue("id");   // two records of one id
        lastId = id;
        write.bind("@id", static_cast<int64_t>(id));
        write.bind("@diary", static_cast<int64_t>(integerOf(read->getColumn(1), "diaryNumber", 1, kIntMax)));
        write.bind("@date", static_cast<int64_t>(integerOf(read->getColumn(2), "dateRecorded", kIntMin, kIntMax)));
        bindText(write, "@segments", textOf(read->getColumn(3), "segments"));
        bindText(write, "@complete", textOf(read->getColumn(4), "dayComplete"));
        bindText(write, "@symptoms", textOf(read->getColumn(5), "symptoms"));
        bindText(write, "@energy", textOf(read->getColumn(6), "energyDomains"));
        bindText(write, "@comments", textOf(read->getColumn(7), "comments"));
        write.exec();
        write.reset();
        write.clearBindings();
    }
}

// Copies the settings rows in their stored order (the last of a name counts); returns the diaries
// that have a start date row.
std::set<int> copySettings(SQLite::Database &in, SQLite::Database &out)
{
    std::optional<SQLite::Statement> read;
    try {
        read.emplace(in, statements::backupSettingRows);
    } catch (const SQLite::Exception &) {
        refuse(damaged);
    }
    SQLite::Statement write(out, statements::insertSetting);
    std::set<int> started;
    while (readStep(*read)) {
        const int diary = int(integerOf(read->getColumn(0), "diaryNumber", 1, kIntMax));
        const std::optional<std::string> name = textOf(read->getColumn(1), "option_name", false);
        write.bind("@diary", diary);
        write.bind("@name", *name);
        bindText(write, "@value", textOf(read->getColumn(2), "option_value"));
        write.exec();
        write.reset();
        write.clearBindings();
        if (*name == "startDate")
            started.insert(diary);
    }
    return started;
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
    // Fixed-width parts, largest unit first, make name order equal time order for times in one
    // zone, which prune() relies on: "2024-03-23T090000000" sorts before "2024-03-23T110005123".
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
                // The copy waits for the app's writes to let go of the file: backups are made off
                // the screen's thread, so a busy device makes a backup slower, never one fail.
                SQLite::Database source(databaseFile.toStdString(), SQLite::OPEN_READONLY, kCopyWaitMs,
                                        vfs ? vfs : "");
                vacuumInto(source, partial);
            }
            {
                SQLite::Database out(partial.toStdString(), SQLite::OPEN_READWRITE, 0, vfs ? vfs : "");
                // A half-written copy is thrown away whole: it needs no journal of its own.
                out.exec("PRAGMA journal_mode = OFF");
                SQLite::Transaction t(out);
                // A database restored by an earlier version may still hold the table of its backup.
                out.exec(statements::dropBackupMeta);
                out.exec(statements::createBackupMeta);
                SQLite::Statement ins(out, statements::insertBackupMeta);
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
    try {
        const auto opened = openBackup(file);
        SQLite::Database &db = *opened;
        {
            SQLite::Statement check(db, "PRAGMA integrity_check");
            if (!check.executeStep() || check.getColumn(0).getString() != "ok")
                refuse(damaged);
        }
        if (!hasTable(db, "vaylo_backup") || metaValue(db, "kind").value_or(QByteArray()) != kKind)
            refuse(notABackup);
        bool ok = false;
        info.format = metaValue(db, "format").value_or(QByteArray()).toInt(&ok);
        if (!ok || info.format < 1)
            refuse(damaged);
        if (info.format > currentFormat)
            refuse(newer);
        if (!hasTable(db, "vaylo_diary_data") || !hasTable(db, "vaylo_settings"))
            refuse(damaged);
        const qint64 ms = metaValue(db, "createdAt").value_or(QByteArray()).toLongLong(&ok);
        info.createdAt = QDateTime::fromMSecsSinceEpoch(ms);
        if (!ok || !info.createdAt.isValid())
            refuse(damaged);
        info.reason = reasonFromName(QString::fromLatin1(metaValue(db, "reason").value_or(QByteArray())))
                          .value_or(BackupReason::Manual);
        info.settings = metaValue(db, "settings").value_or(QByteArray());
        info.diaries = db.execAndGet(statements::backupDiaries).getInt();
        info.daysRecorded = db.execAndGet(statements::backupDaysRecorded).getInt();
    } catch (const SQLite::Exception &) {
        // An SQLite file whose pages or schema cannot be read.
        refuse(notABackup);
    }
    return info;
}

bool looksLikeBackup(const QString &file)
{
    try {
        const auto db = openBackup(file);
        return hasTable(*db, "vaylo_backup") && metaValue(*db, "kind").value_or(QByteArray()) == kKind;
    } catch (const BackupRefused &) {
        return false;
    } catch (const SQLite::Exception &) {
        return false;
    }
}

namespace {

// The entries of `folder` named as backups, whatever they are (files, links, folders, FIFOs).
QStringList entriesNamedAsBackups(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*") + QLatin1String(kSuffix)},
                                  QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

BackupListing survey(const QString &folder)
{
    BackupListing out;
    const QDir dir(folder);
    for (const QString &name : entriesNamedAsBackups(folder)) {
        const QString file = dir.filePath(name);
        try {
            out.backups.push_back(inspect(file));
        } catch (const BackupRefused &refused) {
            out.skipped.push_back({file, refused.reason()});
        } catch (const StorageError &) {
            out.skipped.push_back({file, QString::fromUtf8(unreadable.reason)});
        }
    }
    std::stable_sort(out.backups.begin(), out.backups.end(),
                     [](const BackupInfo &a, const BackupInfo &b) { return a.createdAt > b.createdAt; });
    return out;
}

std::vector<BackupInfo> list(const QString &folder)
{
    return survey(folder).backups;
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
    int afterSetUp = 0;
    const auto endsWith = [](const QString &name, const char *reason) {
        return name.endsWith(QLatin1Char('-') + QLatin1String(reason) + QLatin1String(kSuffix));
    };
    for (const QString &name : names) {
        const bool isRoutine = endsWith(name, "daily") || endsWith(name, "manual");
        const bool isSetUp = endsWith(name, "after-setup");
        const int kept = isRoutine ? ++routine : isSetUp ? ++afterSetUp : ++beforeChange;
        if (kept > (isRoutine ? 14 : isSetUp ? 5 : 10))
            QFile::remove(dir.filePath(name));
    }
}

QString prepareRestore(const QString &backupFile, const char *vfs, const QString &databaseFile,
                       const QString &templateFile)
{
    const BackupInfo info = inspect(backupFile);
    // The settings are checked as a settings file is when the app opens it.
    const std::optional<SettingsStore::Values> values = SettingsStore::parse(info.settings, storedSetup::sound);
    if (!values)
        refuse(badSettings);
    const StoredSetup kept = StoredSetup::fromValues(*values);

    const QString prepared = databaseFile + QStringLiteral(".restoring");
    try {
        createFromTemplate(templateFile, prepared);
        std::unique_ptr<SQLite::Database> in;
        try {
            in = openBackup(backupFile);
        } catch (const SQLite::Exception &) {
            refuse(notABackup);
        }
        try {
            requireColumns(*in, "vaylo_diary_data", dayColumns);
            requireColumns(*in, "vaylo_settings", settingColumns);
        } catch (const SQLite::Exception &) {
            refuse(damaged);
        }
        guarded("restore", [&] {
            SQLite::Database out(prepared.toStdString(), SQLite::OPEN_READWRITE, 0, vfs ? vfs : "");
            SQLite::Transaction t(out);
            copyDays(*in, out);
            const std::set<int> started = copySettings(*in, out);
            // A finished set-up belongs to a diary the rows hold.
            if (kept.finished && !started.count(kept.diaryNumber))
                refuse(foreignSettings);
            // The settings travel inside the restored file until the store holds them.
            out.exec(statements::createBackupMeta);
            SQLite::Statement ins(out, statements::insertBackupMeta);
            ins.bind("@name", "settings");
            ins.bind("@value", info.settings.constData(), int(info.settings.size()));
            ins.exec();
            t.commit();
        });
        in.reset();
        if (!syncPath(prepared))
            throw StorageError("restore could not be written to the disk");
        // What is put in place is a diary database the app opens and records into.
        guarded("restore", [&] {
            DiaryDatabase check(prepared, DiaryDatabase::Options{0, vfs});
            SQLite::Statement q(check.raw(), "PRAGMA integrity_check");
            if (!q.executeStep() || q.getColumn(0).getString() != "ok")
                throw StorageError("restore: the restored database is not sound");
        });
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
        // A zeroed header or a file shorter than eight bytes does not match, so such a journal
        // counts as finished.
        const bool hot = j.read(8) == magic;
        j.close();
        if (hot)
            throw StorageError("restore: the diary database is still in use");
    }
    // Must precede the rename, so that the restored file never sits beside a journal belonging to
    // the old one.
    QFile::remove(journal);
    if (::rename(QFile::encodeName(prepared).constData(), QFile::encodeName(databaseFile).constData()) != 0)
        throw StorageError("restore: the restored database could not be put in place");
    syncFolderOf(databaseFile);
}

std::optional<QByteArray> pendingSettings(const QString &databaseFile, const char *vfs)
{
    return guarded("restore", [&]() -> std::optional<QByteArray> {
        SQLite::Database db(databaseFile.toStdString(), SQLite::OPEN_READONLY, 0, vfs ? vfs : "");
        // The table's presence is the pending mark. If it exists without a "settings" row, the
        // result is an empty array and not nullopt, so the restore still counts as unfinished.
        if (!hasTable(db, "vaylo_backup"))
            return std::nullopt;
        return metaValue(db, "settings").value_or(QByteArray());
    });
}

void finishRestore(const QString &databaseFile, const char *vfs)
{
    guarded("restore", [&] {
        SQLite::Database db(databaseFile.toStdString(), SQLite::OPEN_READWRITE, 2000, vfs ? vfs : "");
        db.exec(statements::dropBackupMeta);
    });
}

void removeUnfinished(const QString &databaseFile)
{
    // The ending must stay the same as the one prepareRestore() appends.
    removeWithJournal(databaseFile + QStringLiteral(".restoring"));
}

void removeUnfinishedIn(const QString &folder)
{
    const QDir dir(folder);
    // Matches only temporary names, so finished backups stay. It must not run while make() is
    // writing into this folder, since that file matches too.
    for (const QString &name : dir.entryList({QStringLiteral("*.vaylobackup.partial"), QStringLiteral("*.vaylobackup.partial-journal")}, QDir::Files))
        QFile::remove(dir.filePath(name));
}

} // namespace backups
} // namespace vaylo
