#pragma once

#include <QByteArray>
#include <QString>

namespace vaylo {

// Where the diary keeps its files. The template database is read from the resources.
struct Paths {
    QString storageDir;   // writable application storage
    // The app's folder in the user's documents (backup files, reports); empty: "Documents" inside
    // storageDir, so that a test never writes into a real user's folder.
    QString documentsDir;
    QString templateDb = QStringLiteral(":/assets/vaylodiary.db");
    // The registered SQLite VFS every connection to the database goes through; empty: SQLite's
    // default. Tests put one here that fails or crashes on a chosen write.
    QByteArray databaseVfs;

    QString databaseFile() const;   // storageDir/vaylodiary.db
    QString settingsFile() const;   // storageDir/brenlow.json
    QString documentsFolder() const;
    // A file as a person knows its place: under the documents folder "Documents › Vaylo Diary ›
    // name", under the home folder "Home › folder › name"; elsewhere the path as it is.
    QString shownPath(const QString &file) const;
    const char *databaseVfsName() const { return databaseVfs.isEmpty() ? nullptr : databaseVfs.constData(); }

    // QStandardPaths::AppDataLocation, created when missing; DocumentsLocation/Vaylo Diary.
    static Paths standard();
};

} // namespace vaylo
