#pragma once

// What a diary database holds, row by row, and whether SQLite finds the file sound.

#include <SQLiteCpp/SQLiteCpp.h>

#include <QByteArray>
#include <QCryptographicHash>

#include <string>
#include <vector>

namespace vaylo::test {

using Rows = std::vector<std::string>;

namespace detail {

// A value as SQLite quotes it (so NULL and '' differ); a long one shortened to its start, its
// length and a digest, which compares as exactly and prints readably.
inline std::string field(const SQLite::Column &c)
{
    const std::string quoted = c.getString();
    if (quoted.size() <= 120)
        return quoted;
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(quoted), QCryptographicHash::Sha1);
    return quoted.substr(0, 40) + "...(" + std::to_string(quoted.size()) + " bytes, sha1 " +
           digest.toHex().left(16).toStdString() + ")";
}

inline void collect(SQLite::Database &db, const char *prefix, const char *sql, Rows &rows)
{
    SQLite::Statement q(db, sql);
    while (q.executeStep()) {
        std::string row = prefix;
        for (int i = 0; i < q.getColumnCount(); ++i)
            row += (i ? "|" : " ") + field(q.getColumn(i));
        rows.push_back(row);
    }
}

} // namespace detail

// Every row of both tables: day records by id, then settings rows in their stored order.
inline Rows storedRows(SQLite::Database &db)
{
    Rows rows;
    detail::collect(db, "day",
                    "SELECT quote(id), quote(diaryNumber), quote(dateRecorded), quote(segments), quote(dayComplete), "
                    "quote(symptoms), quote(energyDomains), quote(comments) FROM vaylo_diary_data ORDER BY id",
                    rows);
    detail::collect(db, "setting",
                    "SELECT quote(diaryNumber), quote(option_name), quote(option_value) FROM vaylo_settings "
                    "ORDER BY rowid",
                    rows);
    return rows;
}

// The schema of a database: every object SQLite keeps for it, by name, and its journal mode.
inline Rows schemaOf(SQLite::Database &db)
{
    Rows rows;
    SQLite::Statement q(db, "SELECT type, name, tbl_name, quote(sql) FROM sqlite_schema ORDER BY name");
    while (q.executeStep())
        rows.push_back(q.getColumn(0).getString() + " " + q.getColumn(1).getString() + " " +
                       q.getColumn(2).getString() + " " + q.getColumn(3).getString());
    SQLite::Statement mode(db, "PRAGMA journal_mode");
    mode.executeStep();
    rows.push_back("journal_mode " + mode.getColumn(0).getString());
    return rows;
}

// The report of PRAGMA integrity_check, one line per finding: "ok" for a sound file.
inline std::string integrityOf(SQLite::Database &db)
{
    SQLite::Statement q(db, "PRAGMA integrity_check");
    std::string report;
    while (q.executeStep())
        report += (report.empty() ? "" : "\n") + q.getColumn(0).getString();
    return report;
}

} // namespace vaylo::test
