/*
 * Derives each path from the stored folders when asked, so changing storageDir moves the database,
 * the settings and the fallback documents folder together.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QStandardPaths>

namespace vaylo {

QString Paths::databaseFile() const
{
    return QDir(storageDir).filePath(QStringLiteral("vaylodiary.db"));
}

QString Paths::settingsFile() const
{
    return QDir(storageDir).filePath(QStringLiteral("brenlow.json"));
}

QString Paths::documentsFolder() const
{
    return documentsDir.isEmpty() ? QDir(storageDir).filePath(QStringLiteral("Documents")) : documentsDir;
}

Paths Paths::standard()
{
    Paths p;
    p.storageDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // SQLite creates a missing database file but not its folder.
    QDir().mkpath(p.storageDir);
    // Only named here, not created.
    p.documentsDir = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("Vaylo Diary"));
    return p;
}

} // namespace vaylo
