// The diary database on real files: day records, settings rows, opening, failed writes, texts.

#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"
#include "tests/storage/DiaryFiles.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <QDir>
#include <QRegularExpression>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vaylo;
using namespace vaylo::test;

namespace {

// A day's segments: `recorded` segments of `level` from midnight, the rest not yet recorded.
QString segmentsText(Level level, int recorded = kSegmentsPerDay)
{
    // Starts from a day with nothing recorded and overwrites the first segments: recorded = 20
    // sets indexes 0 to 19. The index is not checked, so recorded must not exceed kSegmentsPerDay.
    DaySegments day = emptyDay();
    for (int i = 0; i < recorded; ++i)
        day[i] = level;
    return encodings::formatSegments(day);
}

// Every row of both tables, as SQLite quotes them, read through a connection of its own,
// so that it shows what is on disk rather than what one connection holds.
QStringList storedRows(const QString &file)
{
    // The texts returned are compared as whole lists before and after a write, so both queries
    // below need a fixed row order.
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
    QStringList rows;
    // quote() keeps apart values that would look alike as plain text: a missing value reads NULL
    // and an empty text reads ''. An integer 1 and a text '1' differ as well, so a change of
    // stored type shows up in a comparison.
    SQLite::Statement days(db, "SELECT quote(id), quote(diaryNumber), quote(dateRecorded), quote(segments), "
                               "quote(dayComplete), quote(symptoms), quote(energyDomains), quote(comments) "
                               "FROM vaylo_diary_data ORDER BY id");
    // A row becomes "day id|diary|date|..." with the columns in SELECT order. The test that
    // deletes a diary finds the diary number by its place after the id, so the order of the first
    // two columns matters.
    while (days.executeStep()) {
        QStringList fields;
        for (int i = 0; i < days.getColumnCount(); ++i)
            fields << QString::fromStdString(days.getColumn(i).getString());
        rows << QStringLiteral("day ") + fields.join(u'|');
    }
    SQLite::Statement settings(db, "SELECT quote(diaryNumber), quote(option_name), quote(option_value) "
                                   "FROM vaylo_settings ORDER BY rowid");
    // The three values go to one arg() call, which replaces the markers in a single pass. With
    // chained calls, a stored text containing "%2" would itself be filled in.
    while (settings.executeStep())
        rows << QStringLiteral("setting %1|%2|%3")
                    .arg(QString::fromStdString(settings.getColumn(0).getString()),
                         QString::fromStdString(settings.getColumn(1).getString()),
                         QString::fromStdString(settings.getColumn(2).getString()));
    return rows;
}

// SQLite turns autocommit off for as long as a transaction is open, so 0 means one is still
// pending. The tests use this after a failed write to see that no transaction was left behind.
bool inTransaction(DiaryDatabase &db)
{
    return sqlite3_get_autocommit(db.raw().getHandle()) == 0;
}

class DiaryDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = copyTemplate(folder);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the bodies can use db
        // without checking it for null.
        ASSERT_FALSE(file.isEmpty());
        db = std::make_unique<DiaryDatabase>(file);
    }

    // A second connection to the same file, as the comment box and the next start open one.
    DiaryDatabase reopened() { return DiaryDatabase(file); }

    // Members are destroyed in reverse order: db closes its connection first, and the folder goes
    // last. Moving db above folder would leave the file open while the folder is being destroyed.
    TempFolder folder;
    QString file;
    std::unique_ptr<DiaryDatabase> db;
};

} // namespace

// --- day records

TEST_F(DiaryDatabaseTest, SavingADayTwiceLeavesOneRecordWithTheLaterSegments)
{
    // The first save is a partial day, 20 segments and "no", and the second a full one with "yes".
    // The values differ in both columns, so a leftover from the first save would show.
    db->insertDay(1, 3, segmentsText(Level::Low, 20), "no");
    db->updateDaySegments(1, 3, segmentsText(Level::Rest), "yes");

    // Read through a second connection, so the result shows what was committed to the file. The
    // size check proves that the update changed the existing row instead of adding another.
    const auto records = reopened().dayRecordsByDay(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].dateRecorded, 3);
    EXPECT_EQ(records[0].segments, segmentsText(Level::Rest));
    EXPECT_EQ(records[0].dayComplete, "yes");
    EXPECT_EQ(db->daySegments(1, 3), segmentsText(Level::Rest));
    EXPECT_EQ(db->daySegments(1, 4), std::nullopt);
}

TEST_F(DiaryDatabaseTest, OrderedStatementsReadDaysInDayOrderAndStoredOrderKeepsInsertion)
{
    // Days 9, 10, 2 of diary 1, inserted in that order, each carrying its day number in every column;
    // diary 2 has a day of its own in between that no statement on diary 1 may return.
    for (int day : {9, 10}) {
        // The day can be worked back from whichever column a statement returns. Day 9 gets nine
        // Low segments, symptoms "9,0,0", energy domains "90,0,0,0" and the comment "day 9".
        const QString n = QString::number(day);
        db->insertDay(1, day, segmentsText(Level::Low, day), "no");
        db->updateDaySymptoms(1, day, n + ",0,0");
        db->updateDayEnergyDomains(1, day, n + "0,0,0,0");
        db->updateDayComment(1, day, "day " + n);
    }
    // Day 1 would sort ahead of days 2, 9 and 10, so a statement that forgot to filter by diary
    // would return a list starting with 1.
    db->insertDay(2, 1, segmentsText(Level::High), "yes");
    db->updateDaySymptoms(2, 1, "1,0,0");
    db->updateDayEnergyDomains(2, 1, "10,0,0,0");
    db->updateDayComment(2, 1, "day 1");
    db->insertDay(1, 2, segmentsText(Level::Low, 2), "no");
    db->updateDaySymptoms(1, 2, "2,0,0");
    db->updateDayEnergyDomains(1, 2, "20,0,0,0");
    db->updateDayComment(1, 2, "day 2");

    const std::vector<int> dayOrder = {2, 9, 10};
    // Works back from a segments text to its day number by counting the recorded segments: day 9
    // was given nine Low ones, so its text holds "low" nine times.
    const auto fromSegments = [](const QString &s) { return int(s.count(QStringLiteral("low"))); };
    // Takes the number before the first comma, so "9,0,0" gives 9. A missing value gives -1, which
    // matches none of the expected days and so fails the comparison instead of passing unnoticed.
    const auto fromText = [](const std::optional<QString> &s) { return s ? s->section(u',', 0, 0).toInt() : -1; };
    struct Case {
        const char *statement;
        std::function<std::vector<int>(DiaryDatabase &)> days;
    };
    // Each entry reduces the result of one method to a list of day numbers, so that a single loop
    // can compare them all with dayOrder. The checks inside the lambdas make sure that the other
    // columns belong to the same day as the number beside them.
    const std::vector<Case> cases = {
        {"dayCompletion", [](DiaryDatabase &d) {
             std::vector<int> out;
             for (const auto &r : d.dayCompletion(1))
                 out.push_back(r.dateRecorded);
             return out;
         }},
        {"recordedSegments", [&](DiaryDatabase &d) {
             std::vector<int> out;
             for (const auto &r : d.recordedSegments(1)) {
                 EXPECT_EQ(fromSegments(r.segments), r.dateRecorded);
                 out.push_back(r.dateRecorded);
             }
             return out;
         }},
        {"segmentsByDay", [&](DiaryDatabase &d) {
             std::vector<int> out;
             for (const auto &r : d.segmentsByDay(1)) {
                 EXPECT_EQ(fromSegments(r.segments), r.dateRecorded);
                 out.push_back(r.dateRecorded);
             }
             return out;
         }},
        {"symptomsByDay", [&](DiaryDatabase &d) {
             // These rows carry no day number, so the order has to be read from the symptom texts
             // themselves.
             std::vector<int> out;
             for (const auto &s : d.symptomsByDay(1))
                 out.push_back(fromText(s));
             return out;
         }},
        {"segmentsAndSymptomsByDay", [&](DiaryDatabase &d) {
             std::vector<int> out;
             for (const auto &r : d.segmentsAndSymptomsByDay(1)) {
                 EXPECT_EQ(fromSegments(r.segments), r.dateRecorded);
                 EXPECT_EQ(fromText(r.symptoms), r.dateRecorded);
                 out.push_back(r.dateRecorded);
             }
             return out;
         }},
        {"energyDomainsByDay", [&](DiaryDatabase &d) {
             // The first field was written as the day times ten, so "90,0,0,0" gives 90 / 10 = 9.
             // A missing value gives -1 / 10, which is 0 in integer division and still not an
             // expected day.
             std::vector<int> out;
             for (const auto &s : d.energyDomainsByDay(1))
                 out.push_back(fromText(s) / 10);
             return out;
         }},
        {"dayRecordsByDay", [&](DiaryDatabase &d) {
             std::vector<int> out;
             for (const auto &r : d.dayRecordsByDay(1)) {
                 EXPECT_EQ(r.diaryNumber, 1);
                 EXPECT_EQ(fromSegments(r.segments), r.dateRecorded);
                 EXPECT_EQ(r.comments, "day " + QString::number(r.dateRecorded));
                 out.push_back(r.dateRecorded);
             }
             return out;
         }},
        {"commentsByDay", [](DiaryDatabase &d) {
             std::vector<int> out;
             for (const auto &c : d.commentsByDay(1)) {
                 EXPECT_EQ(c.comment, "day " + QString::number(c.dateRecorded));
                 out.push_back(c.dateRecorded);
             }
             return out;
         }},
    };
    DiaryDatabase fresh = reopened();
    for (const Case &c : cases)
        EXPECT_EQ(c.days(fresh), dayOrder) << c.statement;

    std::vector<int> stored;
    std::vector<qint64> ids;
    // Stored order is the order of insertion, 9, 10, 2, which differs from day order because day 2
    // was added last. The ids must rise along with it.
    for (const auto &r : fresh.dayRecordsInStoredOrder(1)) {
        stored.push_back(r.dateRecorded);
        ids.push_back(r.id);
    }
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the commas inside the braces.
    EXPECT_EQ(stored, (std::vector<int>{9, 10, 2}));
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_LT(ids[0], ids[1]);
    EXPECT_LT(ids[1], ids[2]);

    // The first recorded day is the one with the lowest number, 2, although 9 was inserted first.
    // Diary 3 has no rows and yields nullopt and an empty list, not an error.
    const auto first = fresh.firstRecordedDay(1);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->dateRecorded, 2);
    EXPECT_EQ(first->segments, segmentsText(Level::Low, 2));
    EXPECT_EQ(fresh.firstRecordedDay(3), std::nullopt);
    EXPECT_TRUE(fresh.dayCompletion(3).empty());
}

TEST_F(DiaryDatabaseTest, ValuesNeverSavedReadAsNotRecorded)
{
    // insertDay writes the segments and the completion mark alone, so symptoms, energy domains and
    // comment stay without a value for the reads below.
    db->insertDay(1, 1, segmentsText(Level::Medium), "yes");

    DiaryDatabase fresh = reopened();
    EXPECT_EQ(fresh.daySymptoms(1, 1), std::nullopt);
    EXPECT_EQ(fresh.dayEnergyDomains(1, 1), std::nullopt);
    EXPECT_EQ(fresh.dayComment(1, 1), std::nullopt);
    // The list still has one element for the day, holding nullopt. An empty list would mean that
    // there is no record at all, and would put the list out of step with the days.
    EXPECT_EQ(fresh.symptomsByDay(1), (std::vector<std::optional<QString>>{std::nullopt}));
    EXPECT_EQ(fresh.energyDomainsByDay(1), (std::vector<std::optional<QString>>{std::nullopt}));
    const auto both = fresh.segmentsAndSymptomsByDay(1);
    ASSERT_EQ(both.size(), 1u);
    EXPECT_EQ(both[0].symptoms, std::nullopt);
    const auto records = fresh.dayRecordsByDay(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].symptoms, std::nullopt);
    EXPECT_EQ(records[0].energyDomains, std::nullopt);
    EXPECT_EQ(records[0].comments, std::nullopt);

    // A saved value, even an empty one, is not "not recorded".
    db->updateDaySymptoms(1, 1, "0,0,0");
    db->updateDayEnergyDomains(1, 1, "");
    EXPECT_EQ(fresh.daySymptoms(1, 1), "0,0,0");
    // The optional has to hold a value for this to match. QString treats a null and an empty
    // string as equal, so the check separates "saved as empty" from "not recorded" and goes no
    // further than that.
    EXPECT_EQ(fresh.dayEnergyDomains(1, 1), QString());
    // No record at all reads the same as no value.
    EXPECT_EQ(fresh.daySymptoms(1, 2), std::nullopt);
    EXPECT_EQ(fresh.dayComment(2, 1), std::nullopt);
}

TEST_F(DiaryDatabaseTest, CommentListLeavesOutDaysWithoutAComment)
{
    for (int day = 1; day <= 4; ++day)
        db->insertDay(1, day, segmentsText(Level::Low), "yes");
    // Day 1 keeps no comment at all, day 2 gets an empty one, day 3 a single space and day 4 real
    // text. In SQL, NULL != '' is not true, so one condition drops both day 1 and day 2, while the
    // space counts as a comment and stays in the list.
    db->updateDayComment(1, 2, "");
    db->updateDayComment(1, 3, " ");
    db->updateDayComment(1, 4, "walked to the shop");

    const auto comments = reopened().commentsByDay(1);
    ASSERT_EQ(comments.size(), 2u);
    EXPECT_EQ(comments[0].dateRecorded, 3);
    EXPECT_EQ(comments[0].comment, " ");
    EXPECT_EQ(comments[1].dateRecorded, 4);
    EXPECT_EQ(comments[1].comment, "walked to the shop");
}

TEST_F(DiaryDatabaseTest, TextsComeBackExactly)
{
    // The sentence is 29 characters long, one byte each in UTF-8. 102400 / 29 rounds down to 3531,
    // which would give 102399 bytes, one short; the added repeat makes it 3532 and 102428 bytes.
    const QString longComment = QStringLiteral("Tired after the appointment. ").repeated(100 * 1024 / 29 + 1);
    ASSERT_GE(longComment.toUtf8().size(), 100 * 1024);
    struct Case {
        const char *name;
        QString text;
    };
    // Each text is one that a careless step could alter: surrogate pairs and joiners, direction
    // marks, quotes and parameter names inside SQL, line endings, and a letter with a separate
    // accent that normalising would merge.
    const std::vector<Case> cases = {
        {"100 KB", longComment},
        {"emoji", QStringLiteral("Bad day \U0001F62B\U0001F6CC then \U0001F44D\U0001F3FD family \U0001F468\u200D\U0001F469\u200D\U0001F467")},
        {"right to left", QStringLiteral("\u05D4\u05D9\u05D5\u05DD \u05D4\u05D9\u05D4 \u05E7\u05E9\u05D4 \u2067\u0627\u0644\u062A\u0639\u0628\u2069 10%")},
        {"looks like SQL", QStringLiteral("'); DROP TABLE vaylo_diary_data; --")},
        {"quotes and parameters", QStringLiteral("O'Brien said \"@diary\" :name ?1 %s \\n")},
        {"lines and tabs", QStringLiteral("line one\nline two\r\n\tindented")},
        {"accents decomposed", QStringLiteral("cafe\u0301 na\u00EFve")},
    };
    // Case i goes to day i + 1 of diary 1 as a comment and to diary i + 10 as a setting. The first
    // case is thus day 1 and diary 10. Separate diaries are needed because savedSymptoms() returns
    // a single value per diary.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int day = int(i) + 1;
        db->insertDay(1, day, segmentsText(Level::Rest), "yes");
        db->updateDayComment(1, day, cases[i].text);
        db->insertSetting(int(i) + 10, "savedSymptoms", "Exhaustion,PENE," + cases[i].text);
    }

    DiaryDatabase fresh = reopened();
    const auto listed = fresh.commentsByDay(1);
    ASSERT_EQ(listed.size(), cases.size());
    // listed[i] can be matched with cases[i] because the comment list is in day order and the days
    // were numbered in case order. The size check above keeps the index in range.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int day = int(i) + 1;
        EXPECT_EQ(fresh.dayComment(1, day), cases[i].text) << cases[i].name;
        EXPECT_EQ(listed[i].comment, cases[i].text) << cases[i].name;
        EXPECT_EQ(fresh.savedSymptoms(int(i) + 10), "Exhaustion,PENE," + cases[i].text) << cases[i].name;
    }
    // Had the text with DROP TABLE been run as SQL, the table would be gone and this read could
    // not return all the days.
    EXPECT_EQ(fresh.dayRecordsByDay(1).size(), cases.size());
}

// --- settings rows

TEST_F(DiaryDatabaseTest, SettingsRowsOfADiary)
{
    // Diary 3 is written before diary 1 so that the expected order, 1 then 3, shows sorting by
    // diary number. The update to diary 1 must leave the "60" of diary 3 alone.
    db->insertDiarySettings(3, "5/2/2024", "Exhaustion,PENE,Joint Pain", "60");
    db->insertDiarySettings(1, "31/11/2025", "Exhaustion,PENE,Nausea", "40");
    db->updateSetting(1, "estimatedBaseline", "70");

    DiaryDatabase fresh = reopened();
    const auto starts = fresh.startDateRows();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].diaryNumber, 1);
    EXPECT_EQ(starts[0].optionName, "startDate");
    EXPECT_EQ(starts[0].optionValue, "31/11/2025");
    EXPECT_EQ(starts[1].diaryNumber, 3);
    EXPECT_EQ(starts[1].optionValue, "5/2/2024");
    EXPECT_EQ(fresh.savedSymptoms(3), "Exhaustion,PENE,Joint Pain");
    EXPECT_EQ(fresh.estimatedBaselineSetting(1), "70");
    EXPECT_EQ(fresh.estimatedBaselineSetting(3), "60");
    EXPECT_EQ(fresh.savedSymptoms(2), std::nullopt);
    EXPECT_EQ(fresh.estimatedBaselineSetting(2), std::nullopt);
}

// The start dates are read again whenever anything may have changed them since the last read:
// a write of this connection, a commit of another one (another part of the app, a restore), a
// change of the tables.
TEST_F(DiaryDatabaseTest, StartDatesReadAgainAfterEveryChange)
{
    // Turns rows into short texts such as "1:5/2/2024", so that one comparison covers the number
    // of rows, their order, the diary and the value.
    const auto values = [](const std::vector<SettingRow> &rows) {
        QStringList out;
        for (const SettingRow &r : rows)
            out << QString::number(r.diaryNumber) + ":" + r.optionValue;
        return out;
    };
    db->insertDiarySettings(1, "5/2/2024", "Exhaustion,PENE", "60");
    EXPECT_EQ(values(db->startDateRows()), QStringList{"1:5/2/2024"});
    // The second read follows with no change in between and has to give the same answer as the
    // first.
    EXPECT_EQ(values(db->startDateRows()), QStringList{"1:5/2/2024"});

    db->updateSetting(1, "startDate", "6/2/2024");
    EXPECT_EQ(values(db->startDateRows()), QStringList{"1:6/2/2024"});

    // Stays open beside db for the rest of the test. Its insert and its delete are commits that db
    // did not make itself, yet the next read through db has to show them.
    DiaryDatabase other = reopened();
    other.insertDiarySettings(2, "1/3/2024", "Exhaustion,PENE", "50");
    EXPECT_EQ(values(db->startDateRows()), (QStringList{"1:6/2/2024", "2:1/3/2024"}));

    other.deleteDiary(1);
    EXPECT_EQ(values(db->startDateRows()), QStringList{"2:1/3/2024"});

    // Goes past the methods of DiaryDatabase and changes the tables directly. With the table gone,
    // the read must throw instead of answering with the rows it returned before; once the name is
    // back, the rows are readable again.
    db->raw().exec("ALTER TABLE vaylo_settings RENAME TO gone");
    EXPECT_THROW(db->startDateRows(), StorageError);
    db->raw().exec("ALTER TABLE gone RENAME TO vaylo_settings");
    EXPECT_EQ(values(db->startDateRows()), QStringList{"2:1/3/2024"});
}

TEST_F(DiaryDatabaseTest, SymptomNamesAndBaselineTakeTheLastRow)
{
    // insertSetting adds a row even when the diary already has one of that name, so diary 1 ends
    // up with two of each. The row of diary 2 lies between them, to show that "last" is taken
    // within one diary.
    db->insertSetting(1, "savedSymptoms", "Exhaustion,PENE,Old");
    db->insertSetting(1, "estimatedBaseline", "30");
    db->insertSetting(2, "savedSymptoms", "Exhaustion,PENE,Other diary");
    db->insertSetting(1, "savedSymptoms", "Exhaustion,PENE,New");
    db->insertSetting(1, "estimatedBaseline", "50");

    DiaryDatabase fresh = reopened();
    EXPECT_EQ(fresh.savedSymptoms(1), "Exhaustion,PENE,New");
    EXPECT_EQ(fresh.estimatedBaselineSetting(1), "50");
}

TEST_F(DiaryDatabaseTest, SetUpRowsAreAllOrNothing)
{
    // The three kinds leave the connection in different states. ROLLBACK ends the transaction by
    // itself, while ABORT and FAIL leave it open with the earlier rows in it. The clean-up after
    // an error therefore has to work both with and without an open transaction.
    for (const char *raise : {"ABORT", "ROLLBACK", "FAIL"}) {
        SCOPED_TRACE(raise);
        // The baseline is the last of the three rows to be written, so when the trigger refuses it
        // the start date and the symptom names are already in. They must be gone again afterwards.
        db->raw().exec(std::string("CREATE TRIGGER refuse BEFORE INSERT ON vaylo_settings "
                                   "WHEN NEW.option_name = 'estimatedBaseline' BEGIN SELECT RAISE(") +
                       raise + ", 'refused'); END");
        EXPECT_THROW(db->insertDiarySettings(1, "5/2/2024", "Exhaustion,PENE,Joint Pain", "60"), StorageError);
        EXPECT_FALSE(inTransaction(*db));
        EXPECT_TRUE(storedRows(file).isEmpty()) << storedRows(file).join('\n').toStdString();
        db->raw().exec("DROP TRIGGER refuse");
    }

    // The connection is still usable, and a set-up that succeeds writes its three rows in order.
    db->insertDiarySettings(1, "5/2/2024", "Exhaustion,PENE,Joint Pain", "60");
    // The diary number appears without quotes because it is stored as an integer, whereas the
    // option values are texts, "60" included.
    EXPECT_EQ(storedRows(file), (QStringList{"setting 1|'startDate'|'5/2/2024'",
                                             "setting 1|'savedSymptoms'|'Exhaustion,PENE,Joint Pain'",
                                             "setting 1|'estimatedBaseline'|'60'"}));
}

TEST_F(DiaryDatabaseTest, DeletingADiaryRemovesOnlyItsRowsAndIsAllOrNothing)
{
    // Each diary gets five rows: three settings and two days, one of them with a comment.
    for (int diary : {1, 2}) {
        db->insertDiarySettings(diary, QString::number(diary) + "/0/2024", "Exhaustion,PENE,Nausea", "50");
        db->insertDay(diary, 1, segmentsText(Level::Low), "yes");
        db->updateDayComment(diary, 1, "note");
        db->insertDay(diary, 2, segmentsText(Level::Low, 3), "no");
    }
    const QStringList before = storedRows(file);

    for (const char *raise : {"ABORT", "ROLLBACK"}) {
        SCOPED_TRACE(raise);
        // The trigger guards the settings table alone. Day records that were deleted before the
        // refusal must come back, which the comparison with the earlier rows shows, ids included.
        db->raw().exec(std::string("CREATE TRIGGER refuse BEFORE DELETE ON vaylo_settings BEGIN SELECT RAISE(") +
                       raise + ", 'refused'); END");
        EXPECT_THROW(db->deleteDiary(1), StorageError);
        EXPECT_FALSE(inTransaction(*db));
        EXPECT_EQ(storedRows(file), before);
        db->raw().exec("DROP TRIGGER refuse");
    }

    db->deleteDiary(1);
    DiaryDatabase fresh = reopened();
    const auto starts = fresh.startDateRows();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].diaryNumber, 2);
    EXPECT_TRUE(fresh.dayRecordsInStoredOrder(1).empty());
    EXPECT_TRUE(fresh.dayRecordsByDay(1).empty());
    EXPECT_TRUE(fresh.commentsByDay(1).empty());
    EXPECT_EQ(fresh.daySegments(1, 1), std::nullopt);
    EXPECT_EQ(fresh.savedSymptoms(1), std::nullopt);
    EXPECT_EQ(fresh.estimatedBaselineSetting(1), std::nullopt);
    // The expected rest is picked from the rows read before the deletion, so it also shows that
    // the rows of diary 2 kept their ids, values and order. The pattern looks at the second field
    // of a day row and the first of a setting; the closing bar keeps 2 from matching a number such
    // as 20.
    QStringList diary2;
    for (const QString &row : before)
        if (row.contains(QRegularExpression("^(day \\d+\\|2\\||setting 2\\|)")))
            diary2 << row;
    // Guards the filter itself: if the pattern matched nothing, the comparison below would expect
    // an empty file.
    EXPECT_EQ(diary2.size(), 5);
    EXPECT_EQ(storedRows(file), diary2);
}

// --- failed writes

TEST_F(DiaryDatabaseTest, FailedWritesThrowAndLeaveStoredRowsAsTheyWere)
{
    // The rows matter to the refusals further down. An update or delete trigger fires once per
    // matching row, so without data for diary 1, day 1, those writes would change nothing and
    // report success.
    db->insertDiarySettings(1, "5/2/2024", "Exhaustion,PENE,Joint Pain", "60");
    db->insertDay(1, 1, segmentsText(Level::Low, 10), "no");
    db->updateDaySymptoms(1, 1, "3,2,1");
    db->updateDayEnergyDomains(1, 1, "20,40,10,30");
    db->updateDayComment(1, 1, "the first comment");
    const QStringList before = storedRows(file);

    // Each write carries a text of its own, which the error must not repeat: nothing logs diary content.
    const QString secret = QStringLiteral("private words of the day");
    struct Case {
        const char *write;
        std::function<void(DiaryDatabase &)> run;
    };
    // The inserts aim at diary 2 or day 2, which do not exist yet, and the updates and the
    // deletion at rows that do. A write that got through would therefore change the stored rows in
    // every case.
    const std::vector<Case> writes = {
        {"insertSetting", [&](DiaryDatabase &d) { d.insertSetting(2, "savedSymptoms", secret); }},
        {"insertDiarySettings", [&](DiaryDatabase &d) { d.insertDiarySettings(2, "1/0/2025", secret, "40"); }},
        {"updateSetting", [&](DiaryDatabase &d) { d.updateSetting(1, "estimatedBaseline", secret); }},
        {"deleteDiary", [](DiaryDatabase &d) { d.deleteDiary(1); }},
        {"insertDay", [&](DiaryDatabase &d) { d.insertDay(1, 2, secret, "no"); }},
        {"updateDaySegments", [&](DiaryDatabase &d) { d.updateDaySegments(1, 1, secret, "yes"); }},
        {"updateDaySymptoms", [&](DiaryDatabase &d) { d.updateDaySymptoms(1, 1, secret); }},
        {"updateDayEnergyDomains", [&](DiaryDatabase &d) { d.updateDayEnergyDomains(1, 1, secret); }},
        {"updateDayComment", [&](DiaryDatabase &d) { d.updateDayComment(1, 1, secret); }},
    };
    struct Refusal {
        const char *name;
        const char *on;
        const char *off;
    };
    // query_only makes SQLite refuse any change on this connection, while the triggers refuse row
    // by row. There is no trigger for deleting settings: deleteDiary is stopped by r3, because
    // diary 1 has a day record.
    const std::vector<Refusal> refusals = {
        {"connection is read-only", "PRAGMA query_only = ON", "PRAGMA query_only = OFF"},
        {"write aborted by the database",
         "CREATE TRIGGER r1 BEFORE INSERT ON vaylo_diary_data BEGIN SELECT RAISE(ABORT, 'refused'); END;"
         "CREATE TRIGGER r2 BEFORE UPDATE ON vaylo_diary_data BEGIN SELECT RAISE(ABORT, 'refused'); END;"
         "CREATE TRIGGER r3 BEFORE DELETE ON vaylo_diary_data BEGIN SELECT RAISE(ABORT, 'refused'); END;"
         "CREATE TRIGGER r4 BEFORE INSERT ON vaylo_settings BEGIN SELECT RAISE(ABORT, 'refused'); END;"
         "CREATE TRIGGER r5 BEFORE UPDATE ON vaylo_settings BEGIN SELECT RAISE(ABORT, 'refused'); END;",
         "DROP TRIGGER r1; DROP TRIGGER r2; DROP TRIGGER r3; DROP TRIGGER r4; DROP TRIGGER r5;"},
    };
    for (const Refusal &refusal : refusals) {
        db->raw().exec(refusal.on);
        for (const Case &w : writes) {
            SCOPED_TRACE(std::string(refusal.name) + ", " + w.write);
            // A try block instead of EXPECT_THROW, because the message of the exception has to be
            // examined. An exception of another type is not caught here and fails the test.
            try {
                w.run(*db);
                ADD_FAILURE() << "the write reported success";
            } catch (const StorageError &e) {
                EXPECT_FALSE(QString::fromUtf8(e.what()).contains(secret)) << e.what();
            }
            EXPECT_FALSE(inTransaction(*db));
            // Checked after each write, not once at the end, so that the trace names the write
            // that left something behind.
            EXPECT_EQ(storedRows(file), before);
        }
        // The refusal has to be lifted before the next round: with query_only still on, creating
        // the triggers would itself be refused.
        db->raw().exec(refusal.off);
    }
}

// Statements are kept prepared between uses: each read, whole or left after its first row, must
// still let another connection (a backup, the comment box's) take the file at once; and a write
// that failed must leave its statement ready for the next one.
TEST_F(DiaryDatabaseTest, KeptStatementsHoldNoLockAndRecoverFromAFailedWrite)
{
    db->insertDiarySettings(1, "5/2/2024", "Exhaustion,PENE", "60");
    for (int d = 1; d <= 3; ++d) {
        db->insertDay(1, d, segmentsText(Level::Low), "yes");
        db->updateDaySymptoms(1, d, "3,2");
        db->updateDayComment(1, d, "a comment");
    }
    // The list mixes reads that return many rows with reads of one value. The latter are the risky
    // ones, as a statement left after its first row stays active until it is reset.
    const std::vector<std::pair<const char *, std::function<void()>>> reads = {
        {"startDateRows", [&] { db->startDateRows(); }},
        {"savedSymptoms", [&] { db->savedSymptoms(1); }},
        {"estimatedBaselineSetting", [&] { db->estimatedBaselineSetting(1); }},
        {"daySegments", [&] { db->daySegments(1, 2); }},
        {"daySymptoms", [&] { db->daySymptoms(1, 2); }},
        {"dayComment", [&] { db->dayComment(1, 2); }},
        {"dayCompletion", [&] { db->dayCompletion(1); }},
        {"dayRecordsInStoredOrder", [&] { db->dayRecordsInStoredOrder(1); }},
        {"firstRecordedDay", [&] { db->firstRecordedDay(1); }},
        {"symptomsByDay", [&] { db->symptomsByDay(1); }},
        {"dayRecordsByDay", [&] { db->dayRecordsByDay(1); }},
        {"commentsByDay", [&] { db->commentsByDay(1); }},
        {"highestDiaryNumber", [&] { db->highestDiaryNumber(); }},
    };
    // With a timeout of 0 this connection does not wait for a lock. A lock left behind shows at
    // once as an exception instead of being hidden by a retry.
    SQLite::Database other(file.toStdString(), SQLite::OPEN_READWRITE, 0);
    // The first round prepares the statements and the second uses the kept ones, so both paths are
    // covered.
    for (int round = 0; round < 2; ++round) {
        for (const auto &[name, read] : reads) {
            SCOPED_TRACE(std::string(name) + (round ? ", again" : ""));
            read();
            // In rollback-journal mode a statement that is still active holds a shared lock, and
            // BEGIN EXCLUSIVE fails as long as another connection has one. The COMMIT gives the
            // file back before the next read.
            EXPECT_NO_THROW(other.exec("BEGIN EXCLUSIVE; COMMIT;"));
        }
    }

    db->raw().exec("PRAGMA query_only = ON");
    // The two writes refused here are repeated below with other days and texts. A statement that
    // was not reset, or that kept its old values, would fail then or write to the wrong day.
    EXPECT_THROW(db->updateDayComment(1, 1, "refused"), StorageError);
    EXPECT_THROW(db->insertDay(1, 4, segmentsText(Level::High), "no"), StorageError);
    db->raw().exec("PRAGMA query_only = OFF");
    db->updateDayComment(1, 2, "accepted");
    db->insertDay(1, 5, segmentsText(Level::Rest), "no");
    // Day 1 keeps its comment and day 4 does not exist, so nothing of the refused writes was
    // carried out later along with the accepted ones.
    EXPECT_EQ(db->dayComment(1, 1), "a comment");
    EXPECT_EQ(db->dayComment(1, 2), "accepted");
    EXPECT_FALSE(db->daySegments(1, 4));
    EXPECT_EQ(db->daySegments(1, 5), segmentsText(Level::Rest));
    EXPECT_NO_THROW(other.exec("BEGIN EXCLUSIVE; COMMIT;"));
}

TEST_F(DiaryDatabaseTest, ACommentThatDoesNotFitKeepsTheOldOne)
{
    db->insertDay(1, 1, segmentsText(Level::Low), "yes");
    db->updateDayComment(1, 1, "short");
    const QStringList before = storedRows(file);
    // The file may not grow: a full disk, as far as SQLite can tell.
    const int pages = db->raw().execAndGet("PRAGMA page_count").getInt();
    // The limit is set to the present size, so SQLite cannot add a page. It applies to this
    // connection, which is why the write below has to go through db.
    db->raw().exec("PRAGMA max_page_count = " + std::to_string(pages));

    // 200 * 1024 is 204800 bytes, more than the largest SQLite page of 65536, so the text needs
    // additional pages and the update has to fail part-way. The short comment must survive that.
    EXPECT_THROW(db->updateDayComment(1, 1, QStringLiteral("x").repeated(200 * 1024)), StorageError);
    EXPECT_EQ(storedRows(file), before);
    EXPECT_EQ(db->dayComment(1, 1), "short");
}

// --- opening

TEST(DiaryDatabaseOpening, WhatIsNotADiaryIsRefusedAndLeftUnchanged)
{
    struct Case {
        const char *name;
        std::function<void(const QString &)> make;   // null: no file at all
    };
    // The cases come ever closer to a diary: no file, no content, no database, a database with
    // other tables, and last the right tables with one column short. The check on opening
    // therefore has to look at the columns and not just at table names.
    const std::vector<Case> cases = {
        {"missing file", nullptr},
        {"empty file", [](const QString &p) { ASSERT_TRUE(writeBytes(p, {})); }},
        {"random bytes",
         [](const QString &p) {
             QByteArray bytes(8192, '\0');
             // The fixed seed produces the same bytes in every run, so a failure can be repeated.
             QRandomGenerator gen(20240305);
             for (char &b : bytes)
                 b = char(gen.bounded(256));
             bytes[0] = 'X';   // never by chance an SQLite header
             ASSERT_TRUE(writeBytes(p, bytes));
         }},
        {"text file", [](const QString &p) { ASSERT_TRUE(writeBytes(p, "diaryNumber,dateRecorded\n1,2\n")); }},
        {"foreign database",
         [](const QString &p) {
             // The connection closes when the lambda returns. That comes before the file is aged
             // and its state is taken, so nothing written on closing can disturb the comparison.
             SQLite::Database other(p.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
             other.exec("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes (body) VALUES ('x')");
         }},
        {"diary tables without comments",
         [](const QString &p) {
             // The settings row looks like that of a real diary. Only the comments column is
             // absent from the day table.
             SQLite::Database other(p.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
             other.exec("CREATE TABLE vaylo_diary_data (id INTEGER PRIMARY KEY, diaryNumber INTEGER, "
                        "dateRecorded INTEGER, segments TEXT, dayComplete TEXT, symptoms TEXT, energyDomains TEXT);"
                        "CREATE TABLE vaylo_settings (diaryNumber INTEGER, option_name TEXT, option_value TEXT);"
                        "INSERT INTO vaylo_settings VALUES (1, 'startDate', '5/2/2024')");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const QString path = folder.file("vaylodiary.db");
        // An empty std::function counts as false, so the missing-file case creates nothing and its
        // state before opening is exists = false.
        if (c.make) {
            c.make(path);
            ageFile(path);
        }
        const FileState before = stateOf(path);

        // The braces matter: DiaryDatabase(path) as a statement would declare a new variable
        // called path instead of opening the file.
        EXPECT_THROW(DiaryDatabase{path}, NotADiaryDatabase);

        EXPECT_EQ(stateOf(path), before);
        // The state of the one file does not show what was put beside it. The listing catches a
        // journal left in the folder and, for the missing file, a database created by the attempt
        // to open it.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), c.make ? QStringList{"vaylodiary.db"} : QStringList{});
    }
}

TEST(DiaryDatabaseOpening, ATemplateCopyOpensForTwoConnections)
{
    TempFolder folder;
    const QString file = copyTemplate(folder);
    DiaryDatabase main(file);
    // Opened while main is still open, and with options of its own, so both connections are in use
    // at the same time.
    DiaryDatabase commentBox(file, DiaryDatabase::Options{2000});
    main.insertDay(1, 1, segmentsText(Level::Sleep), "yes");
    // Updates the row that main has just inserted, and main then reads the comment back. This
    // works if each connection commits its write at once and sees what the other has committed.
    commentBox.updateDayComment(1, 1, "slept all day");
    EXPECT_EQ(main.dayComment(1, 1), "slept all day");
}
