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

Paths Paths::standard()
{
    Paths p;
    p.storageDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(p.storageDir);
    return p;
}

} // namespace vaylo
