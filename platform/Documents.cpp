/*
 * Prepares a folder and picks an unused file name in it, asking the file system on each call;
 * freePath itself creates nothing.
 */
#include "platform/Documents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vaylo::documents {

bool ensureFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    if (!QDir().mkpath(folder))
        return false;
    // Reached only for a folder just made; an existing one keeps its permissions.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

QString freePath(const QString &folder, const QString &stem, const QString &suffix)
{
    const QDir dir(folder);
    QString path = dir.filePath(stem + QLatin1Char('.') + suffix);
    // With "a.pdf" and "a (2).pdf" present, n stops at 3, giving "a (3).pdf".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).%3").arg(stem).arg(n).arg(suffix));
    return path;
}

} // namespace vaylo::documents
