/*
 * Works out where the program's files lie and how a file's place is shown to the user. standard()
 * fills in the two folders and creates the one for storage, while the other methods build their
 * result from those fields at each call.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>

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

QString Paths::shownPath(const QString &file) const
{
    static const QString kStep = QStringLiteral(" \u203A ");
    const QString path = QDir::cleanPath(QDir(file).absolutePath());
    const auto under = [&](const QString &folder) {
        const QString f = QDir::cleanPath(QDir(folder).absolutePath());
        // The added slash keeps a folder "/a/Doc" from claiming "/a/Doc2/x". For "/a/Doc/b/x" the
        // parts are "b" and "x"; the folder itself gives none.
        return path.startsWith(f + u'/') ? path.mid(f.size() + 1).split(u'/', Qt::SkipEmptyParts) : QStringList();
    };
    // Tried before the home folder, which often contains the documents folder and would match too.
    if (const QStringList parts = under(documentsFolder()); !parts.isEmpty())
        return (QStringList{QStringLiteral("Documents"), QStringLiteral("Vaylo Diary")} + parts).join(kStep);
    if (const QStringList parts = under(QDir::homePath()); !parts.isEmpty())
        return (QStringList{QStringLiteral("Home")} + parts).join(kStep);
    return QDir::toNativeSeparators(file);
}

Paths Paths::standard()
{
    Paths p;
    p.storageDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(p.storageDir);
    p.documentsDir = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("Vaylo Diary"));
    return p;
}

} // namespace vaylo
