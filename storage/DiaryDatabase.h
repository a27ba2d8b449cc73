#pragma once

// The diary database: one SQLite file, two tables, and every statement the app runs,
// each behind a typed function. Texts come back as stored; parse them with storage/Encodings.h.
// Every function throws StorageError when SQLite reports a failure.

#include "storage/StorageError.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace SQLite { class Database; }

namespace vaylo {

class PreparedStatements;

struct SettingRow {
    int diaryNumber = 0;
    QString optionName;
    QString optionValue;
};

// A day record as stored. Columns that are NULL are nullopt.
struct DayRecord {
    qint64 id = 0;
    int diaryNumber = 0;
    int dateRecorded = 0;
    QString segments;
    QString dayComplete;
    std::optional<QString> symptoms;
    std::optional<QString> energyDomains;
    std::optional<QString> comments;
};

struct DayCompletion {
    QString dayComplete;
    int dateRecorded = 0;
};

struct DaySegmentsRow {
    QString segments;
    int dateRecorded = 0;
};

struct DaySegmentsSymptomsRow {
    QString segments;
    std::optional<QString> symptoms;
    int dateRecorded = 0;
};

struct DayComment {
    QString comment;
    int dateRecorded = 0;
};

class DiaryDatabase {
public:
    struct Options {
        // How long a statement waits for another connection (the comment box's, a backup being
        // copied) to let go of the file.
        int busyTimeoutMs = 2000;
        const char *vfs = nullptr;   // the name of a registered SQLite VFS; nullptr: SQLite's default
    };
    // Opens an existing file for reading and writing; never creates one.
    // Throws NotADiaryDatabase when the file is not a readable diary database; nothing is written.
    explicit DiaryDatabase(const QString &file, Options options);
    explicit DiaryDatabase(const QString &file) : DiaryDatabase(file, Options{}) {}
    ~DiaryDatabase();
    DiaryDatabase(const DiaryDatabase &) = delete;
    DiaryDatabase &operator=(const DiaryDatabase &) = delete;

    // Creates a diary database from the schema text (used by the build's template step and tests).
    static void createFromSchema(const QString &file, const QString &schemaSql);

    // --- settings rows
    void insertSetting(int diary, const QString &name, const QString &value);             // 1
    // The three settings rows of a finished set-up, in one transaction: all three or none.
    void insertDiarySettings(int diary, const QString &startDate, const QString &savedSymptoms,
                             const QString &estimatedBaseline);
    void updateSetting(int diary, const QString &name, const QString &value);             // 2
    std::vector<SettingRow> startDateRows();                                               // 3
    std::optional<QString> savedSymptoms(int diary);                                       // 4 (last row)
    std::optional<QString> estimatedBaselineSetting(int diary);                            // 5 (last row)

    // --- deleting a diary: day records, then settings rows, in one transaction
    void deleteDiary(int diary);                                                           // 6 + 7
    // The same, running `beforeCommit` after both deletions and before the commit: when it throws,
    // nothing is deleted and its exception goes on to the caller. The new-diary page flushes the
    // settings store there, so the store and the database change together or not at all.
    void deleteDiary(int diary, const std::function<void()> &beforeCommit);

    // --- one day (statements 8 to 16)
    // nullopt: the day has no record. A record whose segments are NULL gives an empty text.
    std::optional<QString> daySegments(int diary, int day);                                // 8
    void insertDay(int diary, int day, const QString &segments, const QString &complete);  // 9
    void updateDaySegments(int diary, int day, const QString &segments, const QString &complete); // 10
    // nullopt: no record, or the column is NULL.
    std::optional<QString> daySymptoms(int diary, int day);                                // 11
    void updateDaySymptoms(int diary, int day, const QString &symptoms);                   // 12
    std::optional<QString> dayEnergyDomains(int diary, int day);                           // 13
    void updateDayEnergyDomains(int diary, int day, const QString &split);                 // 14
    std::optional<QString> dayComment(int diary, int day);                                 // 15
    void updateDayComment(int diary, int day, const QString &comment);                     // 16

    // --- whole diary (statements 17 to 26)
    std::vector<DayCompletion> dayCompletion(int diary);                                   // 17
    std::vector<DayRecord> dayRecordsInStoredOrder(int diary);                             // 18
    std::optional<DaySegmentsRow> firstRecordedDay(int diary);                             // 19
    std::vector<DaySegmentsRow> recordedSegments(int diary);                               // 20
    std::vector<DaySegmentsRow> segmentsByDay(int diary);                                  // 21
    std::vector<std::optional<QString>> symptomsByDay(int diary);                          // 22
    std::vector<DaySegmentsSymptomsRow> segmentsAndSymptomsByDay(int diary);               // 23
    std::vector<std::optional<QString>> energyDomainsByDay(int diary);                     // 24
    std::vector<DayRecord> dayRecordsByDay(int diary);                                     // 25
    std::vector<DayComment> commentsByDay(int diary);                                      // 26

    // The highest diary number of any row, day record or settings row; nullopt when there is none.
    std::optional<qint64> highestDiaryNumber();

    SQLite::Database &raw();

private:
    std::unique_ptr<SQLite::Database> m_db;
    std::unique_ptr<PreparedStatements> m_prepared;   // goes before the connection it belongs to
    // The start dates as last read, and the database as it stood then: the rows this connection
    // had changed, its schema, and SQLite's count of what other connections committed. The
    // archive reads them each time it is entered; they are read again once any of those moved.
    struct StartDates {
        bool read = false;
        long long changes = 0;
        long long dataVersion = 0;
        long long schemaVersion = 0;
        std::vector<SettingRow> rows;
    } m_startDates;
};

} // namespace vaylo
