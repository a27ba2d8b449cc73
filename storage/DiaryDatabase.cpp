/*
 * Reads and writes diary rows in SQLite and hands them on as Qt values. A public query runs its
 * work inside guarded, borrows a statement through Lent, binds parameters by name, steps it and
 * copies the columns out before the statement goes back. The helpers that take PreparedStatements
 * throw SQLite's own exceptions and count on the calling method's guarded to translate them. The
 * constructor must have filled m_prepared before a query can run, and the statements must be gone
 * before the connection closes. The only data kept between calls is the list of start dates, which
 * is checked against SQLite's change counters before it is used again.
 */
#include "storage/DiaryDatabase.h"

#include "storage/Statements.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QFileInfo>

#include <algorithm>
#include <unordered_map>

namespace vaylo {

// Every statement is prepared once for the connection's life and lent out for one use at a time.
// A use begins with no bindings and ends with the statement reset, so that a finished read keeps
// no lock on the file. A statement asked for while it is out (one query inside another's loop) is
// prepared afresh for that use.
class PreparedStatements {
public:
    // Keeps a reference only, so the connection must outlive this object.
    explicit PreparedStatements(SQLite::Database &db) : m_db(db) {}

    // lent is true while a Lent holds the statement; it is what stops two uses from sharing one
    // cursor and one set of bindings.
    struct Entry {
        std::unique_ptr<SQLite::Statement> statement;
        bool lent = false;
    };
    // Prepares the statement on first request. If preparing throws, the entry stays behind with a
    // null statement, so the next request tries again. The reference stays good while other
    // entries are added, because an unordered_map does not move its elements when it grows; Lent
    // relies on this.
    Entry &entry(const char *sql)
    {
        Entry &e = m_entries[sql];
        if (!e.statement)
            e.statement = std::make_unique<SQLite::Statement>(m_db, sql);
        return e;
    }
    SQLite::Database &db() { return m_db; }

private:
    SQLite::Database &m_db;
    // The key is the pointer, so look-up compares addresses and not characters. Pass the same
    // constant each time: an equal text at another address would get an entry of its own.
    std::unordered_map<const char *, Entry> m_entries;   // by the statement's text, one of Statements.h
};

namespace {

// One use of a kept statement: see PreparedStatements.
class Lent {
public:
    Lent(PreparedStatements &prepared, const char *sql) : m_entry(&prepared.entry(sql))
    {
        // A second use must not touch the entry, since binding or resetting would disturb the loop
        // still reading from it. Its own statement is finalized with this object, and the null
        // m_entry tells the destructor that nothing has to be given back.
        if (m_entry->lent) {
            m_own = std::make_unique<SQLite::Statement>(prepared.db(), sql);
            m_entry = nullptr;
        } else {
            m_entry->lent = true;
        }
    }
    ~Lent()
    {
        if (!m_entry)
            return;
        // tryReset reports failure by its return value instead of throwing, which matters here
        // because this destructor also runs while an exception from a failed step is on its way
        // out. The reset comes before clearing the bindings, as SQLite refuses to bind on a
        // statement that is still running.
        m_entry->statement->tryReset();
        try {
            m_entry->statement->clearBindings();
        } catch (const SQLite::Exception &) {
            // A statement whose bindings could not be cleared must not be lent again with old
            // values in it. Dropping it leaves the entry empty, and entry() fills it at the next
            // request.
            m_entry->statement.reset();   // prepared again at its next use
        }
        m_entry->lent = false;
    }
    Lent(const Lent &) = delete;
    Lent &operator=(const Lent &) = delete;

    SQLite::Statement &operator*() { return m_entry ? *m_entry->statement : *m_own; }
    SQLite::Statement *operator->() { return &**this; }

private:
    PreparedStatements::Entry *m_entry;
    std::unique_ptr<SQLite::Statement> m_own;
};

std::string utf8(const QString &s)
{
    return s.toStdString();
}

// A NULL column gives an empty text: getText falls back to "" and the length is 0. Use
// nullableText where NULL has to stay distinct. Passing the length keeps any NUL character inside
// the text.
QString text(const SQLite::Column &c)
{
    // Straight from SQLite's own buffer, without a std::string between. The text first, then its
    // length in bytes, as SQLite asks.
    const char *utf8 = c.getText();
    const int bytes = c.getBytes();
    return QString::fromUtf8(utf8, bytes);
}

std::optional<QString> nullableText(const SQLite::Column &c)
{
    if (c.isNull())
        return std::nullopt;
    return text(c);
}

// Runs `fn`, turning SQLite's exceptions into ours. The message keeps SQLite's words only.
template <typename Fn>
auto guarded(const char *what, Fn &&fn) -> decltype(fn())
{
    // Only SQLite's exceptions are caught. A StorageError from a nested call keeps its first
    // message, and whatever a caller's callback throws keeps its type. Returning fn() directly
    // also works when the lambda returns nothing.
    try {
        return fn();
    } catch (const SQLite::Exception &e) {
        throw StorageError(std::string(what) + ": " + e.what());
    }
}

// Reads the row the statement stands on, so executeStep must have returned true. Columns are found
// by name, and one that is absent from the result throws. NULL segments or dayComplete become
// empty texts, while the last three columns keep NULL as nullopt.
DayRecord readRecord(SQLite::Statement &q)
{
    DayRecord r;
    r.id = q.getColumn("id").getInt64();
    r.diaryNumber = q.getColumn("diaryNumber").getInt();
    r.dateRecorded = q.getColumn("dateRecorded").getInt();
    r.segments = text(q.getColumn("segments"));
    r.dayComplete = text(q.getColumn("dayComplete"));
    r.symptoms = nullableText(q.getColumn("symptoms"));
    r.energyDomains = nullableText(q.getColumn("energyDomains"));
    r.comments = nullableText(q.getColumn("comments"));
    return r;
}

// The value of a one-column look-up of one day; nullopt when there is no row or the value is NULL.
std::optional<QString> dayValue(PreparedStatements &prepared, const char *sql, int diary, int day, const char *dayParam)
{
    Lent q(prepared, sql);
    // The parameter that takes the day is called "@date" in the comment look-up and "@value" in
    // the other two, so the caller names it. Binding a name the statement does not have throws.
    q->bind(dayParam, day);
    q->bind("@diary", diary);
    if (!q->executeStep())
        return std::nullopt;
    return nullableText(q->getColumn(0));
}

// Here "@value" is the new text and "@date" the day. An empty value is stored as an empty text,
// not as NULL, so dayValue then returns "" and not nullopt. The number of changed rows is not
// passed on; daySegments tells whether a day has a record.
void writeDayValue(PreparedStatements &prepared, const char *sql, int diary, int day, const QString &value)
{
    Lent q(prepared, sql);
    q->bind("@value", utf8(value));
    q->bind("@diary", diary);
    q->bind("@date", day);
    q->exec();
}

// Adds one entry per row, NULL included, so entry i belongs to the i-th row of the statement.
// Skipping NULLs would shift later entries against other lists read in the same order.
std::vector<std::optional<QString>> oneColumnByDay(PreparedStatements &prepared, const char *sql, int diary)
{
    Lent q(prepared, sql);
    q->bind("@diary", diary);
    std::vector<std::optional<QString>> out;
    while (q->executeStep())
        out.push_back(nullableText(q->getColumn(0)));
    return out;
}

std::vector<DaySegmentsRow> segmentsRows(PreparedStatements &prepared, const char *sql, int diary)
{
    Lent q(prepared, sql);
    q->bind("@diary", diary);
    std::vector<DaySegmentsRow> out;
    while (q->executeStep())
        out.push_back({text(q->getColumn("segments")), q->getColumn("dateRecorded").getInt()});
    return out;
}

// SQLite changes data_version when another connection commits, but not for this connection's own
// writes; schema_version moves when the schema changes. They are named constants so that each use
// finds the same kept statement.
const char *const kDataVersion = "PRAGMA data_version";
const char *const kSchemaVersion = "PRAGMA schema_version";

long long pragmaValue(PreparedStatements &prepared, const char *sql)
{
    Lent q(prepared, sql);
    // Thrown as an SQLite exception so that the guarded around the caller turns it into a
    // StorageError like other failures.
    if (!q->executeStep())
        throw SQLite::Exception(std::string(sql) + " gave no value");
    return q->getColumn(0).getInt64();
}

// Steps through all rows and lets each overwrite the one before, so with the values "a" and then
// "b" the result is "b". nullopt means there was no row; a row whose value is NULL gives an empty
// text.
std::optional<QString> lastSettingValue(PreparedStatements &prepared, const char *sql, int diary)
{
    Lent q(prepared, sql);
    q->bind("@diary", diary);
    std::optional<QString> value;
    while (q->executeStep())
        value = text(q->getColumn("option_value"));
    return value;
}

} // namespace

DiaryDatabase::DiaryDatabase(const QString &file, Options options)
{
    if (!QFileInfo::exists(file))
        throw NotADiaryDatabase("the diary database file does not exist");
    try {
        // The path is passed as a C string to reach the SQLiteCpp constructor that takes the VFS
        // name as a pointer too, where null selects the default. The std::string form would try to
        // build a string from that null pointer. Without OPEN_CREATE a missing file is an error.
        m_db = std::make_unique<SQLite::Database>(file.toStdString().c_str(), SQLite::OPEN_READWRITE,
                                                  options.busyTimeoutMs, options.vfs);
        // Preparing every statement proves the file is a diary database with every column we use,
        // and the statements are kept for its queries. Preparing reads the schema only; nothing is
        // written to the file.
        m_prepared = std::make_unique<PreparedStatements>(*m_db);
        for (const char *sql : statements::all)
            m_prepared->entry(sql);
    } catch (const SQLite::Exception &e) {
        // Statements first, then the connection: SQLite will not close a connection that still has
        // unfinalized statements.
        m_prepared.reset();
        m_db.reset();
        throw NotADiaryDatabase(std::string("the diary database cannot be opened: ") + e.what());
    }
}

// Defined here because the header only declares PreparedStatements and SQLite::Database, and
// unique_ptr needs the full types to delete them.
DiaryDatabase::~DiaryDatabase() = default;

std::optional<qint64> DiaryDatabase::highestDiaryNumber()
{
    // The return type is spelled out because the branches return different types, nullopt and a
    // number, which a lambda cannot deduce together.
    return guarded("reading diary numbers", [&]() -> std::optional<qint64> {
        Lent q(*m_prepared, statements::highestDiaryNumber);
        // Both cases mean that there is no diary: an aggregate such as max() over no rows still
        // yields one row, holding NULL.
        if (!q->executeStep() || q->getColumn(0).isNull())
            return std::nullopt;
        return q->getColumn(0).getInt64();
    });
}

// The reference is good only as long as this object. Rows changed through it count in
// getTotalChanges, so startDateRows notices them.
SQLite::Database &DiaryDatabase::raw()
{
    return *m_db;
}

void DiaryDatabase::createFromSchema(const QString &file, const QString &schemaSql)
{
    guarded("create database", [&] {
        // A separate connection that closes at the end of the lambda. A file that already exists
        // is opened with its contents kept, and the schema is run on it.
        SQLite::Database db(file.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(utf8(schemaSql));
    });
}

// Does not look for an existing row of the same name; the look-ups built on lastSettingValue take
// the last one they meet.
void DiaryDatabase::insertSetting(int diary, const QString &name, const QString &value)
{
    guarded("insert setting", [&] {
        Lent q(*m_prepared, statements::insertSetting);
        q->bind("@diary", diary);
        q->bind("@name", utf8(name));
        q->bind("@value", utf8(value));
        q->exec();
    });
}

void DiaryDatabase::insertDiarySettings(int diary, const QString &startDate, const QString &savedSymptoms,
                                        const QString &estimatedBaseline)
{
    guarded("insert diary settings", [&] {
        // Rolls back in its destructor unless commit was reached, so a failure in the second or
        // third insert also takes back the first.
        SQLite::Transaction t(*m_db);
        insertSetting(diary, QStringLiteral("startDate"), startDate);
        insertSetting(diary, QStringLiteral("savedSymptoms"), savedSymptoms);
        insertSetting(diary, QStringLiteral("estimatedBaseline"), estimatedBaseline);
        t.commit();
    });
}

void DiaryDatabase::updateSetting(int diary, const QString &name, const QString &value)
{
    guarded("update setting", [&] {
        Lent q(*m_prepared, statements::updateSetting);
        q->bind("@value", utf8(value));
        q->bind("@name", utf8(name));
        q->bind("@diary", diary);
        q->exec();
    });
}

// Returns a copy of the kept rows while nothing has changed, and otherwise reads them again. Any
// row changed through this connection counts: after an insertDay the total goes from, say, 12 to
// 13 and the next call queries again.
std::vector<SettingRow> DiaryDatabase::startDateRows()
{
    return guarded("read start dates", [&] {
        // The counters are taken before the rows. If another connection commits in between, the
        // rows are newer than their stamp and the next call merely reads once more; taken
        // afterwards, the stamp could mark old rows as current.
        const long long changes = m_db->getTotalChanges();
        const long long dataVersion = pragmaValue(*m_prepared, kDataVersion);
        const long long schemaVersion = pragmaValue(*m_prepared, kSchemaVersion);
        if (m_startDates.read && m_startDates.changes == changes && m_startDates.dataVersion == dataVersion &&
            m_startDates.schemaVersion == schemaVersion)
            return m_startDates.rows;
        // Stays false if the query throws, so a failed read cannot leave the kept rows in use.
        m_startDates.read = false;
        Lent q(*m_prepared, statements::startDateRows);
        // One row per diary, however long the history: the columns are found once, and every
        // row's name (always this one) shares one string.
        const int diaryColumn = q->getColumnIndex("diaryNumber");
        const int nameColumn = q->getColumnIndex("option_name");
        const int valueColumn = q->getColumnIndex("option_value");
        const QString startDate = QStringLiteral("startDate");
        std::vector<SettingRow> out;
        while (q->executeStep()) {
            const SQLite::Column name = q->getColumn(nameColumn);
            out.push_back({q->getColumn(diaryColumn).getInt(),
                           name.getString() == "startDate" ? startDate : text(name), text(q->getColumn(valueColumn))});
        }
        m_startDates = {true, changes, dataVersion, schemaVersion, out};
        return out;
    });
}

std::optional<QString> DiaryDatabase::savedSymptoms(int diary)
{
    return guarded("read symptom names", [&] { return lastSettingValue(*m_prepared, statements::savedSymptoms, diary); });
}

std::optional<QString> DiaryDatabase::estimatedBaselineSetting(int diary)
{
    return guarded("read estimated baseline",
                   [&] { return lastSettingValue(*m_prepared, statements::estimatedBaseline, diary); });
}

void DiaryDatabase::deleteDiary(int diary)
{
    deleteDiary(diary, {});
}

void DiaryDatabase::deleteDiary(int diary, const std::function<void()> &beforeCommit)
{
    guarded("delete diary", [&] {
        // Declared before the two Lent objects, so that on an exception they are destroyed first
        // and their statements are reset before the rollback runs.
        SQLite::Transaction t(*m_db);
        Lent data(*m_prepared, statements::deleteDiaryData);
        data->bind("@diary", diary);
        data->exec();
        Lent settings(*m_prepared, statements::deleteDiarySettings);
        settings->bind("@diary", diary);
        settings->exec();
        // The one-argument overload passes an empty function, and calling that would throw.
        if (beforeCommit)
            beforeCommit();
        t.commit();
    });
}

std::optional<QString> DiaryDatabase::daySegments(int diary, int day)
{
    // Whether the day has a record decides between inserting and updating it, so a record whose
    // segments are NULL counts as one too: its segments read as an empty text (48 "none").
    return guarded("read day segments", [&]() -> std::optional<QString> {
        Lent q(*m_prepared, statements::daySegments);
        // In this statement "@value" is the day; in insertDay and updateDaySegments it is the
        // segments text.
        q->bind("@value", day);
        q->bind("@diary", diary);
        if (!q->executeStep())
            return std::nullopt;
        return nullableText(q->getColumn(0)).value_or(QString());
    });
}

void DiaryDatabase::insertDay(int diary, int day, const QString &segments, const QString &complete)
{
    guarded("insert day", [&] {
        Lent q(*m_prepared, statements::insertDay);
        q->bind("@diary", diary);
        q->bind("@value", utf8(segments));
        q->bind("@date", day);
        q->bind("@complete", utf8(complete));
        q->exec();
    });
}

// Writes the segments and the completion mark in one statement, so they change together. The mark
// is stored as given: the caller has to derive it from the same segments, as
// encodings::dayCompleteText does.
void DiaryDatabase::updateDaySegments(int diary, int day, const QString &segments, const QString &complete)
{
    guarded("update day segments", [&] {
        Lent q(*m_prepared, statements::updateDaySegments);
        q->bind("@value", utf8(segments));
        q->bind("@complete", utf8(complete));
        q->bind("@date", day);
        q->bind("@diary", diary);
        q->exec();
    });
}

std::optional<QString> DiaryDatabase::daySymptoms(int diary, int day)
{
    return guarded("read day symptoms", [&] { return dayValue(*m_prepared, statements::daySymptoms, diary, day, "@value"); });
}

void DiaryDatabase::updateDaySymptoms(int diary, int day, const QString &symptoms)
{
    guarded("update day symptoms", [&] { writeDayValue(*m_prepared, statements::updateDaySymptoms, diary, day, symptoms); });
}

std::optional<QString> DiaryDatabase::dayEnergyDomains(int diary, int day)
{
    return guarded("read day energy domains",
                   [&] { return dayValue(*m_prepared, statements::dayEnergyDomains, diary, day, "@value"); });
}

void DiaryDatabase::updateDayEnergyDomains(int diary, int day, const QString &split)
{
    guarded("update day energy domains",
            [&] { writeDayValue(*m_prepared, statements::updateDayEnergyDomains, diary, day, split); });
}

std::optional<QString> DiaryDatabase::dayComment(int diary, int day)
{
    return guarded("read day comment", [&] { return dayValue(*m_prepared, statements::dayComment, diary, day, "@date"); });
}

void DiaryDatabase::updateDayComment(int diary, int day, const QString &comment)
{
    guarded("update day comment", [&] { writeDayValue(*m_prepared, statements::updateDayComment, diary, day, comment); });
}

// A NULL dayComplete arrives as an empty text, which is neither "yes" nor "no".
std::vector<DayCompletion> DiaryDatabase::dayCompletion(int diary)
{
    return guarded("read day completion", [&] {
        Lent q(*m_prepared, statements::dayCompletion);
        q->bind("@diary", diary);
        std::vector<DayCompletion> out;
        while (q->executeStep())
            out.push_back({text(q->getColumn("dayComplete")), q->getColumn("dateRecorded").getInt()});
        return out;
    });
}

std::vector<DayRecord> DiaryDatabase::dayRecordsInStoredOrder(int diary)
{
    return guarded("read day records", [&] {
        Lent q(*m_prepared, statements::dayRecordsInStoredOrder);
        // Here "@value" is the diary number, unlike the "@diary" of the other whole-diary queries.
        q->bind("@value", diary);
        std::vector<DayRecord> out;
        while (q->executeStep())
            out.push_back(readRecord(*q));
        // Callers need the order in which the records were created (the last one is the newest).
        // SQLite reads this statement through the (diaryNumber, dateRecorded) index, which hands the
        // rows back in day order, so put them back into the table's own order, that of their ids.
        std::stable_sort(out.begin(), out.end(), [](const DayRecord &a, const DayRecord &b) { return a.id < b.id; });
        // With day 10 stored under id 7 and day 12 under id 3, the rows arrive as 10, 12 and leave
        // as 12, 10: the last is the latest created, not the latest day.
        return out;
    });
}

std::optional<DaySegmentsRow> DiaryDatabase::firstRecordedDay(int diary)
{
    return guarded("read first day", [&]() -> std::optional<DaySegmentsRow> {
        // Which day counts as first is decided by the statement's order; this only takes the front
        // row.
        auto rows = segmentsRows(*m_prepared, statements::firstRecordedDay, diary);
        if (rows.empty())
            return std::nullopt;
        return rows.front();
    });
}

std::vector<DaySegmentsRow> DiaryDatabase::recordedSegments(int diary)
{
    return guarded("read segments", [&] { return segmentsRows(*m_prepared, statements::recordedSegments, diary); });
}

std::vector<DaySegmentsRow> DiaryDatabase::segmentsByDay(int diary)
{
    return guarded("read segments", [&] { return segmentsRows(*m_prepared, statements::segmentsByDay, diary); });
}

// The result carries no day numbers; segmentsAndSymptomsByDay gives each row's day with it.
std::vector<std::optional<QString>> DiaryDatabase::symptomsByDay(int diary)
{
    return guarded("read symptoms", [&] { return oneColumnByDay(*m_prepared, statements::symptomsByDay, diary); });
}

std::vector<DaySegmentsSymptomsRow> DiaryDatabase::segmentsAndSymptomsByDay(int diary)
{
    return guarded("read segments and symptoms", [&] {
        Lent q(*m_prepared, statements::segmentsAndSymptomsByDay);
        q->bind("@diary", diary);
        std::vector<DaySegmentsSymptomsRow> out;
        while (q->executeStep())
            out.push_back({text(q->getColumn("segments")), nullableText(q->getColumn("symptoms")),
                           q->getColumn("dateRecorded").getInt()});
        return out;
    });
}

std::vector<std::optional<QString>> DiaryDatabase::energyDomainsByDay(int diary)
{
    return guarded("read energy domains", [&] { return oneColumnByDay(*m_prepared, statements::energyDomainsByDay, diary); });
}

// Unlike dayRecordsInStoredOrder, this keeps the rows in the order the statement delivers them.
std::vector<DayRecord> DiaryDatabase::dayRecordsByDay(int diary)
{
    return guarded("read day records", [&] {
        Lent q(*m_prepared, statements::dayRecordsByDay);
        q->bind("@diary", diary);
        std::vector<DayRecord> out;
        while (q->executeStep())
            out.push_back(readRecord(*q));
        return out;
    });
}

std::vector<DayComment> DiaryDatabase::commentsByDay(int diary)
{
    return guarded("read comments", [&] {
        Lent q(*m_prepared, statements::commentsByDay);
        q->bind("@diary", diary);
        std::vector<DayComment> out;
        while (q->executeStep())
            out.push_back({text(q->getColumn("comments")), q->getColumn("dateRecorded").getInt()});
        return out;
    });
}

} // namespace vaylo
