#include "app/DiaryBackups.h"

#include "app/VayloDiary.h"
#include "platform/Documents.h"
#include "storage/DiaryDatabase.h"
#include "storage/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <cerrno>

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

bool DiaryBackups::anyInDocuments() const
{
    const QDir dir(m_app.paths().documentsFolder());
    const QStringList names = dir.entryList({QStringLiteral("*.vaylobackup")},
                                            QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    return std::any_of(names.begin(), names.end(),
                       [&](const QString &name) { return backups::looksLikeBackup(dir.filePath(name)); });
}

BackupListing DiaryBackups::survey() const
{
    BackupListing out = backups::survey(folder());
    BackupListing docs = backups::survey(m_app.paths().documentsFolder());
    for (BackupInfo &b : docs.backups)
        out.backups.push_back(std::move(b));
    for (SkippedFile &f : docs.skipped)
        out.skipped.push_back(std::move(f));
    std::stable_sort(out.backups.begin(), out.backups.end(),
                     [](const BackupInfo &a, const BackupInfo &b) { return a.createdAt > b.createdAt; });
    return out;
}

std::vector<BackupInfo> DiaryBackups::all() const
{
    return survey().backups;
}

BackupRequest DiaryBackups::backupRequest(BackupReason reason) const
{
    BackupRequest r;
    r.databaseFile = m_app.paths().databaseFile();
    r.vfs = m_app.paths().databaseVfs;
    r.settings = m_app.settings().serialized();
    r.at = m_app.clock().now();
    r.reason = reason;
    r.folder = folder();
    r.target = QDir(r.folder).filePath(backups::fileName(r.at, reason));
    return r;
}

BackupRequest DiaryBackups::backupFileRequest() const
{
    BackupRequest r = backupRequest(BackupReason::File);
    r.folder = m_app.paths().documentsFolder();
    r.privateFolder = false;
    r.prune = false;
    r.target = QString();   // named once the folder is there: see carryOut()
    return r;
}

BackupInfo DiaryBackups::carryOut(const BackupRequest &request)
{
    if (!(request.privateFolder ? privateFolder(request.folder) : documents::ensureFolder(request.folder)))
        throw FileNotWritten("the folder for the backup could not be made", EACCES);
    QString target = request.target;
    if (target.isEmpty()) {
        backups::removeUnfinishedIn(request.folder);
        // The name in the app's language; the date and time in one form for every language, so
        // the files sort by it.
        const QString name = QCoreApplication::translate("DiaryBackups", "Vaylo Diary backup %1",
                                                         "the name of a backup file; %1 is its date and time")
                                 .arg(request.at.toString(QStringLiteral("yyyy-MM-dd HH-mm")));
        target = documents::freePath(request.folder, name, QStringLiteral("vaylobackup"));
    }
    BackupInfo info = backups::make(request.databaseFile, request.vfs.isEmpty() ? nullptr : request.vfs.constData(),
                                    request.settings, request.reason, request.at, target);
    if (request.prune)
        backups::prune(request.folder);
    return info;
}

BackupInfo DiaryBackups::backUpNow(BackupReason reason)
{
    waitForDaily();
    return carryOut(backupRequest(reason));
}

void DiaryBackups::backUpSetUp()
{
    try {
        backUpNow(BackupReason::AfterSetUp);
        m_setUpOwed = false;
    } catch (const StorageError &) {
        m_setUpOwed = true;
    }
}

QString DiaryBackups::saveBackupFile()
{
    waitForDaily();
    return carryOut(backupFileRequest()).file;
}

QString DiaryBackups::prepareRestore(const QString &file, const BackupRequest &before) const
{
    const QString dbFile = before.databaseFile;
    const char *vfs = before.vfs.isEmpty() ? nullptr : before.vfs.constData();
    // The chosen backup is checked and copied before anything else: the backup of the current
    // state made next may prune the folder, the chosen file included.
    const QString prepared = backups::prepareRestore(file, vfs, dbFile, m_app.paths().templateDb);
    try {
        carryOut(before);
    } catch (const StorageError &) {
        backups::removeUnfinished(dbFile);
        throw;
    }
    return prepared;
}

void DiaryBackups::completeRestore(const QString &prepared)
{
    const QString dbFile = m_app.paths().databaseFile();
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

void DiaryBackups::restore(const QString &file)
{
    waitForDaily();
    completeRestore(prepareRestore(file, backupRequest(BackupReason::BeforeRestore)));
}

void DiaryBackups::restoreOffThread(const QString &file, std::function<void(std::exception_ptr)> done)
{
    waitForDaily();
    const BackupRequest before = backupRequest(BackupReason::BeforeRestore);
    auto prepared = std::make_shared<QString>();
    runOffThread([this, file, before, prepared] { *prepared = prepareRestore(file, before); },
                 [this, prepared, done](std::exception_ptr failure) {
                     if (!failure) {
                         try {
                             completeRestore(*prepared);
                         } catch (...) {
                             failure = std::current_exception();
                         }
                     }
                     done(failure);
                 });
}

void DiaryBackups::runOffThread(std::function<void()> work, std::function<void(std::exception_ptr)> done)
{
    waitForDaily();
    ++m_pending;
    if (!dailyOnWorker) {
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        --m_pending;
        done(failure);
        return;
    }
    m_workerDone = false;
    m_worker = std::thread([this, work = std::move(work), done = std::move(done)] {
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Back on the app's thread; dropped when the app is gone by then.
        QMetaObject::invokeMethod(
            &m_app,
            [this, done, failure] {
                --m_pending;
                done(failure);
            },
            Qt::QueuedConnection);
        m_workerDone = true;
    });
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
    // A set-up whose backup could not be made when it changed: that one first, and it is the
    // newest backup then, so the day's one follows only once something changes again.
    if (m_setUpOwed) {
        backUpSetUp();
        if (!m_setUpOwed)
            return;
    }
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
