#pragma once

#include <QString>

namespace vaylo {

// Where the diary keeps its files. The template database is read from the resources.
struct Paths {
    QString storageDir;   // writable application storage
    QString templateDb = QStringLiteral(":/assets/vaylodiary.db");

    QString databaseFile() const;   // storageDir/vaylodiary.db
    QString settingsFile() const;   // storageDir/brenlow.json

    // QStandardPaths::AppDataLocation, created when missing.
    static Paths standard();
};

} // namespace vaylo
