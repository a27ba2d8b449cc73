#include "app/DiaryBackups.h"

#include "app/VayloDiary.h"

#include <QDir>

namespace vaylo {

DiaryBackups::DiaryBackups(VayloDiary &app) : m_app(app) {}

DiaryBackups::~DiaryBackups()
{
    waitForDaily();
}

QString DiaryBackups::folder() const
{
    return QDir(m_app.paths().storageDir).filePath(QStringLiteral("backups"));
}

std::vector<BackupInfo> DiaryBackups::all() const { return {}; }
std::vector<BackupInfo> DiaryBackups::inDocuments() const { return {}; }
BackupInfo DiaryBackups::backUpNow(BackupReason) { throw StorageError("not yet"); }
QString DiaryBackups::saveBackupFile() { throw StorageError("not yet"); }
void DiaryBackups::restore(const QString &) { throw StorageError("not yet"); }
void DiaryBackups::maybeDailyBackup() {}

void DiaryBackups::waitForDaily()
{
    if (m_worker.joinable())
        m_worker.join();
}

} // namespace vaylo
