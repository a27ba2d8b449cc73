/*
 * Saves pictures as PNG files in one folder and reports the result through the event loop, after
 * addImage has returned.
 */
#include "platform/PhotoLibrary.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>

namespace vaylo {

DesktopPhotoLibrary::DesktopPhotoLibrary(QString folder)
    : m_folder(folder.isEmpty()
                   ? QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(QStringLiteral("Vaylo Diary"))
                   : std::move(folder))
{
}

void DesktopPhotoLibrary::addImage(const QImage &image, std::function<void(bool ok)> done)
{
    bool ok = QDir().mkpath(m_folder);
    QString path;
    if (ok) {
        // Milliseconds keep pictures saved within one second apart; dashes replace colons, which
        // Windows forbids in file names.
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz"));
        path = QDir(m_folder).filePath(QStringLiteral("Vaylo Diary %1.png").arg(stamp));
        ok = !image.isNull() && image.save(path, "PNG");
    }
    // After a failure lastSavedPath() still names the previous stored picture, or stays empty.
    if (ok)
        m_lastSaved = path;
    // A photo library answers later; keep that shape so callers never rely on an instant answer.
    QTimer::singleShot(0, [done = std::move(done), ok] { done(ok); });
}

} // namespace vaylo
