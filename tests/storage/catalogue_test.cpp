// The statement catalogue and the template database it runs against.

#include "storage/DiaryDatabase.h"
#include "storage/Statements.h"
#include "tests/storage/DiaryFiles.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <gtest/gtest.h>

#include <iterator>
#include <string>

using namespace vaylo;
using namespace vaylo::test;

namespace {

// Every statement the diary runs, numbered as in the product's catalogue, in its exact text.
struct CatalogueEntry {
    // One-based: the tests subtract 1 to index statements::all, so entry 1 is compared with all[0]
    // and entry 27 with all[26].
    int number;
    const char *text;
};
// The numbers run from 1 to 27 with no gap, which is what lets the size check and the index by
// number cover the whole of statements::all. A statement added to or reworded in the product needs
// the same change here, or the first test fails.
constexpr CatalogueEntry kCatalogue[] = {
    {1, "INSERT INTO vaylo_settings (diaryNumber, option_name, option_value) VALUES (@diary, @name, @value)"},
    {2, "UPDATE vaylo_settings SET option_value = @value WHERE option_name = @name AND diaryNumber = @diary"},
    {3, "SELECT * FROM vaylo_settings WHERE option_name = 'startDate' ORDER BY diaryNumber"},
    {4, "SELECT * FROM vaylo_settings WHERE diaryNumber = @diary AND option_name = 'savedSymptoms'"},
    {5, "SELECT * FROM vaylo_settings WHERE option_name = 'estimatedBaseline' AND diaryNumber = @diary"},
    {6, "DELETE FROM vaylo_diary_data WHERE diaryNumber = @diary"},
    {7, "DELETE FROM vaylo_settings WHERE diaryNumber = @diary"},
    {8, "SELECT segments FROM vaylo_diary_data WHERE dateRecorded = @value AND diaryNumber = @diary ORDER BY id"},
    {9, "INSERT INTO vaylo_diary_data (diaryNumber, segments, dateRecorded, dayComplete) VALUES (@diary, @value, @date, @complete)"},
    {10, "UPDATE vaylo_diary_data SET segments = @value, dayComplete = @complete WHERE dateRecorded = @date AND diaryNumber = @diary"},
    {11, "SELECT symptoms FROM vaylo_diary_data WHERE dateRecorded = @value AND diaryNumber = @diary ORDER BY id"},
    {12, "UPDATE vaylo_diary_data SET symptoms = @value WHERE diaryNumber = @diary AND dateRecorded = @date"},
    {13, "SELECT energyDomains FROM vaylo_diary_data WHERE dateRecorded = @value AND diaryNumber = @diary ORDER BY id"},
    {14, "UPDATE vaylo_diary_data SET energyDomains = @value WHERE diaryNumber = @diary AND dateRecorded = @date"},
    {15, "SELECT comments FROM vaylo_diary_data WHERE diaryNumber = @diary AND dateRecorded = @date"},
    {16, "UPDATE vaylo_diary_data SET comments = @value WHERE diaryNumber = @diary AND dateRecorded = @date"},
    {17, "SELECT dayComplete, dateRecorded FROM vaylo_diary_data WHERE diaryNumber = @diary ORDER BY dateRecorded"},
    {18, "SELECT * FROM vaylo_diary_data WHERE diaryNumber = @value"},
    {19, "SELECT segments, dateRecorded FROM vaylo_diary_data WHERE dateRecorded >= 0 AND diaryNumber = @diary ORDER BY dateRecorded LIMIT 1"},
    {20, "SELECT segments, dateRecorded FROM vaylo_diary_data WHERE dateRecorded >= 0 AND diaryNumber = @diary ORDER BY dateRecorded"},
    {21, "SELECT segments, dateRecorded FROM vaylo_diary_data WHERE diaryNumber = @diary ORDER BY dateRecorded"},
    {22, "SELECT symptoms FROM vaylo_diary_data WHERE diaryNumber = @diary ORDER BY dateRecorded"},
    {23, "SELECT segments, symptoms, dateRecorded FROM vaylo_diary_data WHERE diaryNumber = @diary ORDER BY dateRecorded"},
    {24, "SELECT energyDomains FROM vaylo_diary_data WHERE diaryNumber = @diary ORDER BY dateRecorded"},
    {25, "SELECT * FROM vaylo_diary_data WHERE dateRecorded >= 0 AND diaryNumber = @diary ORDER BY dateRecorded"},
    {26, "SELECT comments, dateRecorded FROM vaylo_diary_data WHERE diaryNumber = @diary AND comments != '' ORDER BY dateRecorded"},
    {27, "SELECT max(n) FROM (SELECT max(diaryNumber) AS n FROM vaylo_diary_data UNION ALL SELECT max(diaryNumber) FROM vaylo_settings)"},
};

} // namespace

TEST(StatementCatalogue, HoldsEveryStatementInItsExactText)
{
    // This is an ASSERT because the loop indexes statements::all by entry number. With fewer than
    // 27 statements there, all[26] would read past the end, so the test has to stop here.
    ASSERT_EQ(std::size(statements::all), std::size(kCatalogue));
    // Both sides become std::string so that characters are compared. EXPECT_EQ on two raw pointers
    // would compare addresses.
    for (const CatalogueEntry &entry : kCatalogue)
        EXPECT_EQ(std::string(statements::all[entry.number - 1]), std::string(entry.text))
            << "statement " << entry.number;
}

// Preparing compiles a statement against the tables without running it, so a misspelt table or
// column fails here. The texts come from kCatalogue; the test above ties them to the ones the
// product uses.
TEST(StatementCatalogue, EveryStatementPreparesAgainstTheTemplate)
{
    // Declared before the connection, so it is destroyed after it and the file is closed by then.
    TempFolder folder;
    const QString file = copyTemplate(folder);
    ASSERT_FALSE(file.isEmpty());
    // Read-only is enough even for the INSERT, UPDATE and DELETE statements, as none of them is
    // stepped.
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
    for (const CatalogueEntry &entry : kCatalogue) {
        // The try block sits inside the loop so that one bad statement is reported under its
        // number and the remaining ones are still checked.
        try {
            SQLite::Statement q(db, entry.text);
        } catch (const SQLite::Exception &e) {
            ADD_FAILURE() << "statement " << entry.number << ": " << e.what();
        }
    }
}

TEST(TemplateDatabase, IsEmptyAndKeepsDiaryAndDayNumbersAsIntegers)
{
    TempFolder folder;
    const QString file = copyTemplate(folder);
    ASSERT_FALSE(file.isEmpty());
    DiaryDatabase db(file);
    // This is the connection that db itself holds, so rows inserted through it are visible to the
    // methods called on db below.
    SQLite::Database &raw = db.raw();
    EXPECT_EQ(raw.execAndGet("SELECT count(*) FROM vaylo_diary_data").getInt(), 0);
    EXPECT_EQ(raw.execAndGet("SELECT count(*) FROM vaylo_settings").getInt(), 0);

    // Numbers that arrive as text still sort as numbers: day 10 after day 9, diary 10 after diary 9.
    raw.exec("INSERT INTO vaylo_diary_data (diaryNumber, dateRecorded, segments, dayComplete) "
             "VALUES ('1', '10', 's', 'no'), ('1', '9', 's', 'no')");
    // Both inserts put 10 in before 9. Text order would also place '10' before '9', so insertion
    // order and text order both give 10, 9. The expected 9, 10 can come about through numeric
    // order alone.
    raw.exec("INSERT INTO vaylo_settings (diaryNumber, option_name, option_value) "
             "VALUES ('10', 'startDate', '1/0/2025'), ('9', 'startDate', '1/0/2024')");
    const auto days = db.recordedSegments(1);
    // Stops the test if a row is missing, since the next two lines index the vector without a
    // check.
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].dateRecorded, 9);
    EXPECT_EQ(days[1].dateRecorded, 10);
    const auto starts = db.startDateRows();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].diaryNumber, 9);
    EXPECT_EQ(starts[1].diaryNumber, 10);
}
