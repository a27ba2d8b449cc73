#include "app/DiaryBackups.h"

#include "app/VayloDiary.h"
#include "platform/Documents.h"
#include "storage/DiaryDatabase.h"
#include "storage/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vaylo {

namespace {

// When the newest backup in `folder` was made, read from its name (cheap: no file is opened).
std::optional<QDateTime> newestByName(const QString &folder)
{
    QStringList names = QDir(folder).entryList({QStringLiteral("backup-*.vaylobackup")}, QDir::Files, QDir::Name);
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        const QDateTime at = QDateTime::fromString(it->mid(7, 20), QStringLiteral("yyyy-MM-ddTHHmmsszzz"));
        if (at.isValid())
            return at;
    }
    return std::nullopt;
}

bool madeToday(const QString &folder, const QDate &today)
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("backup-*-daily.vaylobackup")}, QDir::Files);
    return std::any_of(names.begin(), names.end(), [&](const QString &name) {
        return QDateTime::fromString(name.mid(7, 20), QStringLiteral("yyyy-MM-ddTHHmmsszzz")).date() == today;
    });
}

bool privateFolder(const QString &folder)
{
    if (!documents::ensureFolder(folder))
        return false;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

std::atomic<bool> dailyOnWorker{true};

} // namespace

void DiaryBackups::setDailyOnWorker(bool onWorker)
{
    dailyOnWorker = onWorker;
}

DiaryBackups::DiaryBackups(VayloDiary &app) : m_app(app) {}

DiaryBackups::~DiaryBackups()
{
    waitForDaily();
}

QString DiaryBackups::folder() const
{
    return QDir(m_app.paths().storageDir).filePath(QStringLiteral("backups"));
}

std::vector<BackupInfo> DiaryBackups::inDocuments() const
{
    return backups::list(m_app.paths().documentsFolder());
}

std::vector<BackupInfo> DiaryBackups::all() const
{
    std::vector<BackupInfo> out = backups::list(folder());
    for (BackupInfo &b : inDocuments())
        out.push_back(std::move(b));
    std::stable_sort(out.begin(), out.end(),
                     [](const BackupInfo &a, const BackupInfo &b) { return a.createdAt > b.createdAt; });
    return out;
}

BackupInfo DiaryBackups::backUpNow(BackupReason reason)
{
    waitForDaily();
    if (!privateFolder(folder()))
        throw StorageError("the backups folder could not be made");
    const QDateTime now = m_app.clock().now();
    const QString target = QDir(folder()).filePath(backups::fileName(now, reason));
    BackupInfo info = backups::make(m_app.paths().databaseFile(), m_app.paths().databaseVfsName(),
                                    m_app.settings().serialized(), reason, now, target);
    backups::prune(folder());
    return info;
}

QString DiaryBackups::saveBackupFile()
{
    waitForDaily();
    const QString docs = m_app.paths().documentsFolder();
    if (!documents::ensureFolder(docs))
        throw StorageError("the documents folder could not be made");
    backups::removeUnfinishedIn(docs);
    const QDateTime now = m_app.clock().now();
    // The name in the app's language; the date and time in one form for every language, so the
    // files sort by it.
    const QString name = QCoreApplication::translate("DiaryBackups", "Vaylo Diary backup %1",
                                                     "the name of a backup file; %1 is its date and time")
                             .arg(now.toString(QStringLiteral("yyyy-MM-dd HH-mm")));
    const QString target = documents::freePath(docs, name, QStringLiteral("vaylobackup"));
    backups::make(m_app.paths().databaseFile(), m_app.paths().databaseVfsName(), m_app.settings().serialized(),
                  BackupReason::File, now, target);
    return target;
}

void DiaryBackups::restore(const QString &file)
{
    waitForDaily();
    const QString dbFile = m_app.paths().databaseFile();
    const char *vfs = m_app.paths().databaseVfsName();
    // The chosen backup is checked and copied before anything else: the backup of the current
    // state made next may prune the folder, the chosen file included.
    const QString prepared = backups::prepareRestore(file, vfs, dbFile);
    try {
        backUpNow(BackupReason::BeforeRestore);
    } catch (const StorageError &) {
        backups::removeUnfinished(dbFile);
        throw;
    }
    m_app.closeDatabase();
    try {
        backups::commitRestore(prepared, dbFile);
    } catch (const StorageError &) {
        backups::removeUnfinished(dbFile);
        m_app.reopenDatabase();
        throw;
    }
    // From here the restored database is the diary; its settings are applied by the reload, which
    // also finishes a restore that a crash cut short.
    m_app.reopenDatabase();
}

void DiaryBackups::maybeDailyBackup()
{
    if (m_worker.joinable()) {
        if (!m_workerDone)
            return;
        m_worker.join();
    }
    if (!m_app.hasDatabase())
        return;
    // A database that holds no diary yet has nothing worth keeping.
    try {
        if (!m_app.db().highestDiaryNumber())
            return;
    } catch (const StorageError &) {
        return;
    }
    const QDateTime now = m_app.clock().now();
    const QString dir = folder();
    if (madeToday(dir, now.date()))
        return;
    // Something changed since the newest backup: the database or the store was written after it.
    if (const auto newest = newestByName(dir)) {
        const QDateTime dbChanged = QFileInfo(m_app.paths().databaseFile()).lastModified();
        const QDateTime storeChanged = QFileInfo(m_app.paths().settingsFile()).lastModified();
        if (dbChanged <= *newest && (!storeChanged.isValid() || storeChanged <= *newest))
            return;
    }
    if (!privateFolder(dir))
        return;
    const QString databaseFile = m_app.paths().databaseFile();
    // The settings as they are now: a flush of the store waits for this backup (see VayloDiary),
    // so that the rows copied on the worker and these settings are of one moment.
    const QByteArray settings = m_app.settings().serialized();
    const QString target = QDir(dir).filePath(backups::fileName(now, BackupReason::Daily));
    // Its own connection, through SQLite's own file layer: the user goes on while it copies.
    auto make = [=] {
        try {
            backups::make(databaseFile, nullptr, settings, BackupReason::Daily, now, target);
            backups::prune(dir);
        } catch (const StorageError &) {
            // Tried again the next time the home screen is entered.
        }
    };
    if (!dailyOnWorker) {
        make();
        return;
    }
    m_workerDone = false;
    m_worker = std::thread([make, this] {
        make();
        m_workerDone = true;
    });
}

void DiaryBackups::waitForDaily()
{
    if (m_worker.joinable())
        m_worker.join();
}

} // namespace vaylo
