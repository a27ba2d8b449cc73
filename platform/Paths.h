#pragma once

#include <QByteArray>
#include <QString>

namespace vaylo {

// Where the diary keeps its files. The template database is read from the resources.
struct Paths {
    QString storageDir;   // writable application storage
    QString templateDb = QStringLiteral(":/assets/vaylodiary.db");
    // The registered SQLite VFS every connection to the database goes through; empty: SQLite's
    // default. Tests put one here that fails or crashes on a chosen write.
    QByteArray databaseVfs;

    QString databaseFile() const;   // storageDir/vaylodiary.db
    QString settingsFile() const;   // storageDir/brenlow.json
    const char *databaseVfsName() const { return databaseVfs.isEmpty() ? nullptr : databaseVfs.constData(); }

    // QStandardPaths::AppDataLocation, created when missing.
    static Paths standard();
};

} // namespace vaylo
