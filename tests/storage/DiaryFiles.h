#pragma once

// Helpers for tests that work on real diary files.

#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace vaylo::test {

// A new diary database made the way start-up makes it: a copy of the template the app ships.
inline QString copyTemplate(const TempFolder &folder, const QString &name = QStringLiteral("vaylodiary.db"))
{
    const QString path = folder.file(name);
    if (!QFile::copy(QStringLiteral(":/assets/vaylodiary.db"), path))
        return {};
    // Resource files are read-only, and so is their copy.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

inline QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// What a file looks like from outside: its bytes and its modification time.
struct FileState {
    bool exists = false;
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const FileState &) const = default;
};

inline FileState stateOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {true, bytesOf(path), info.lastModified()};
}

// Moves a file's modification time into the past, so that any write to it shows in stateOf().
inline void ageFile(const QString &path)
{
    QFile f(path);
    if (f.open(QIODevice::ReadWrite))
        f.setFileTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)), QFileDevice::FileModificationTime);
}

} // namespace vaylo::test
