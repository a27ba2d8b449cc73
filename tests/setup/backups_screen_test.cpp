// The backups screen over real backups made by the app: the list, Back up now, Save backup file,
// and restoring through the two-button pop-up.
#include "app/HomeScreen.h"
#include "screens/setup/BackupsScreen.h"
#include "screens/setup/SettingsPage.h"
#include "tests/setup/SetupFixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QDir>

#include <ctime>

using namespace vaylo;
using namespace vaylo::test;

// Both functions under test are static, so no app or fixture is started here. The table feeds
// labelFor() moments and compares whole labels, covering a single-digit day without a leading zero
// (5 January) and an hour that keeps its zero (09:05).
TEST(BackupLabels, LocalTimeTwentyFourHourAndSingularForms)
{
    // London is on UTC in winter and one hour ahead in summer, so the July case can tell local
    // time from UTC whatever zone the machine uses. tzset() makes the C library read the new TZ
    // before any label is made.
    qputenv("TZ", "Europe/London");
    tzset();
    struct Case {
        QDateTime at;
        const char *label;
    } cases[] = {
        {at(2024, 3, 23, 11, 0), "Backup of 23 March 2024, 11:00"},
        {at(2025, 1, 5, 9, 5), "Backup of 5 January 2025, 09:05"},
        {at(2024, 12, 31, 23, 59), "Backup of 31 December 2024, 23:59"},
        // Made at 22:30 UTC in summer: 23:30 on the user's clock.
        {QDateTime(QDate(2024, 7, 1), QTime(22, 30), Qt::UTC), "Backup of 1 July 2024, 23:30"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BackupsScreen::labelFor(c.at), c.label);

    // Each number picks its own singular or plural: 2 and 31 are both plural, 1 and 1 both
    // singular, and zero takes the plural on either side.
    EXPECT_EQ(BackupsScreen::holdsText(2, 31), "2 diaries, 31 days recorded");
    EXPECT_EQ(BackupsScreen::holdsText(1, 1), "1 diary, 1 day recorded");
    EXPECT_EQ(BackupsScreen::holdsText(1, 0), "1 diary, 0 days recorded");
    EXPECT_EQ(BackupsScreen::holdsText(0, 2), "0 diaries, 2 days recorded");
}

// Tests here seed days, start the app with startWithDays(), open the list with openBackups() and
// press its buttons by calling the screen directly. dayRows() taken before and after shows whether
// the diary itself changed.
class BackupsScreenTest : public SetupFixture {
protected:
    // The folder must be set before start(), so that saved backup files land in a temporary
    // folder. Members are built before the constructor body runs, so documents already has its
    // path here.
    BackupsScreenTest() { paths.documentsDir = documents.path(); }

    // A diary of `days` days recorded, the app started on it.
    void startWithDays(int days)
    {
        // Seeding comes before start(), so the app finds a diary with days 1 to `days` in it and
        // not a first run.
        seedDiary({});
        for (int day = 1; day <= days; ++day)
            seedDay(1, day, segments(16, "sleep", "low"), "5,0,0");
        start();
        // The daily backup the home screen may have begun is in the list.
        app->backups().waitForDaily();
    }

    BackupsScreen *openBackups()
    {
        app->enter(Operation::Backups);
        flushDeletes();
        return screen<BackupsScreen>();
    }

    // Every day record as "diary|day|segments", in order: what a restore must bring back exactly.
    QStringList dayRows() const
    {
        // A read-only connection of its own reads what is on disk, not what the running app holds
        // in memory.
        SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READONLY);
        // Sorted by diary and day, so two lists are equal when the records are, even if a restore
        // stores the rows in another order.
        SQLite::Statement q(db, "SELECT diaryNumber, dateRecorded, segments FROM vaylo_diary_data "
                                "ORDER BY diaryNumber, dateRecorded");
        QStringList rows;
        while (q.executeStep())
            rows << QStringLiteral("%1|%2|%3")
                        .arg(q.getColumn(0).getInt())
                        .arg(q.getColumn(1).getInt())
                        .arg(QString::fromStdString(q.getColumn(2).getString()));
        return rows;
    }

    TempFolder documents;
};

TEST_F(BackupsScreenTest, ReachedFromSettingsWithTheMenuLeadingBackThere)
{
    startWithDays(1);
    app->settingsPage();
    ASSERT_NE(screen<SettingsPage>(), nullptr);
    screen<SettingsPage>()->backupsPressed();
    flushDeletes();
    auto *s = screen<BackupsScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->hasDiary());
    EXPECT_TRUE(app->bottomMenu().shown());
    // With a diary present the menu offers its seven items on this screen too, settings among
    // them.
    EXPECT_EQ(app->bottomMenu().activeItems().size(), 7);

    app->bottomMenu().menuButtonPressed();
    app->bottomMenu().itemPressed("menu_settings");
    flushDeletes();
    EXPECT_NE(screen<SettingsPage>(), nullptr);
    EXPECT_FALSE(app->bottomMenu().open());
}

TEST_F(BackupsScreenTest, NewestFirstWithWhatEachHoldsAndBackUpNowAddsOneAtTheTop)
{
    startWithDays(2);
    // Labels and order come from the clock, so it is set by hand before each of the two backups.
    clock.set(at(2024, 3, 7, 9, 5));
    app->backups().backUpNow();
    // Day 3 is added after the first backup and before the second, so the two must report
    // different contents: two days and three.
    app->db().insertDay(1, 3, segments(10, "rest", "medium"), "yes");
    clock.set(at(2024, 3, 8, 18, 40));
    auto *s = openBackups();
    ASSERT_NE(s, nullptr);
    // The daily backup may be in the list as well, so the test compares with the count found here
    // and not with a fixed number.
    const size_t before = s->buttons().size();
    ASSERT_GE(before, 1u);
    EXPECT_FALSE(s->noBackups());

    s->backUpNowPressed();
    EXPECT_FALSE(app->popups().isOpen());
    ASSERT_EQ(s->buttons().size(), before + 1);
    EXPECT_EQ(s->buttons()[0].label, "Backup of 8 March 2024, 18:40");
    EXPECT_EQ(s->buttons()[0].holds, "1 diary, 3 days recorded");
    // The one made two days before still holds two days, further down.
    const auto older = std::find_if(s->buttons().begin(), s->buttons().end(), [](const BackupButton &b) {
        return b.label == "Backup of 7 March 2024, 09:05";
    });
    ASSERT_NE(older, s->buttons().end());
    EXPECT_EQ(older->holds, "1 diary, 2 days recorded");
    // Newest first, one row below the other.
    for (size_t k = 1; k < s->buttons().size(); ++k) {
        EXPECT_GT(s->buttons()[k].y, s->buttons()[k - 1].y);
        // Equal times are allowed, since two backups may be made at the same moment; only an older
        // one above a newer one fails.
        EXPECT_LE(s->buttons()[k].createdAt, s->buttons()[k - 1].createdAt);
    }
    // The list ends exactly at the bottom edge of the last button, with no space added below it.
    EXPECT_EQ(s->listHeight(), s->buttons().back().y + BackupsScreen::kButtonHeight);
}

TEST_F(BackupsScreenTest, BackUpNowOnAFullDiskSaysSoAndListsNothingNew)
{
    startWithDays(3);
    auto *s = openBackups();
    const size_t before = s->buttons().size();
    {
        // With SIGXFSZ ignored, a write past 4096 bytes returns an error and does not end the
        // process. The braces lift the limit again before the results are checked.
        FileSizeLimit full(4096);
        s->backUpNowPressed();
    }
    EXPECT_EQ(app->popups().textElement(), "failureText");
    EXPECT_TRUE(app->popups().message().contains("Back up now again"));
    EXPECT_EQ(s->buttons().size(), before);
    // The backups are listed afresh as well, so a partly written file that was offered as a backup
    // would be noticed here.
    EXPECT_EQ(app->backups().all().size(), before);
}

TEST_F(BackupsScreenTest, SaveBackupFilePutsOneFileInTheDocumentsFolderAndSaysWhere)
{
    startWithDays(2);
    auto *s = openBackups();
    const size_t before = s->buttons().size();
    s->saveBackupFilePressed();

    const QStringList files = QDir(documents.path()).entryList(QDir::Files);
    // Exactly one file also means that no temporary file was left beside the saved one.
    ASSERT_EQ(files.size(), 1);
    const QString file = QDir(documents.path()).filePath(files[0]);
    ASSERT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().textElement(), "backupFileText");
    EXPECT_EQ(app->popups().titleElement(), "backupFileTitle");
    // Told as the user's folder, not a raw path broken across lines.
    EXPECT_TRUE(app->popups().message().contains(QString::fromUtf8("Documents \u203A Vaylo Diary \u203A ") + files[0]))
        << app->popups().message().toStdString();
    EXPECT_FALSE(app->popups().message().contains(QDir::toNativeSeparators(file)));
    // The saved file is a backup the list offers.
    EXPECT_EQ(s->buttons().size(), before + 1);
    EXPECT_EQ(app->backups().inDocuments().size(), 1u);
    // This pop-up only tells something, so a tap on the cover closes it; the restore question
    // stays open on the same tap.
    app->popups().coverPressed();
    EXPECT_FALSE(app->popups().isOpen());
}

TEST_F(BackupsScreenTest, RestoreThroughThePopupEntersHomeWithTheDiaryAsItWas)
{
    startWithDays(3);
    app->backups().backUpNow();
    const QStringList backedUp = dayRows();
    // One day is overwritten and another added, so the restore has to bring back old contents and
    // also remove a row the backup never had.
    app->db().updateDaySegments(1, 2, segments(48, "high", "high"), "yes");
    app->db().insertDay(1, 4, segments(4, "rest", "low"), "yes");
    // Without this check, a restore that did nothing could still pass the comparison at the end.
    ASSERT_NE(dayRows(), backedUp);

    auto *s = openBackups();
    // The newest backup is the one just made, holding three days.
    ASSERT_FALSE(s->buttons().empty());
    EXPECT_EQ(s->buttons()[0].holds, "1 diary, 3 days recorded");
    s->backupPressed(0);
    PopupLayer &p = app->popups();
    ASSERT_TRUE(p.isOpen());
    EXPECT_EQ(p.controls(), PopupLayer::Controls::TwoButtons);
    EXPECT_EQ(p.firstButtonText(), "Restore");
    EXPECT_EQ(p.secondButtonText(), "Keep current");
    EXPECT_TRUE(p.message().contains("1 diary, 3 days recorded"));
    // A tap on the cover chooses nothing, and nothing beneath works.
    p.coverPressed();
    s->backUpNowPressed();
    EXPECT_TRUE(p.isOpen());

    p.firstPressed();
    flushDeletes();
    auto *home = screen<HomeScreen>();
    ASSERT_NE(home, nullptr);
    // Home must recognise the restored diary and not offer to create a new one.
    EXPECT_FALSE(home->firstRun());
    EXPECT_EQ(dayRows(), backedUp);
    ASSERT_TRUE(p.isOpen());
    EXPECT_EQ(p.textElement(), "restoredText");
    EXPECT_EQ(p.titleElement(), "restoredTitle");
    // And so it stays when the app starts again.
    restart();
    EXPECT_EQ(dayRows(), backedUp);
}

TEST_F(BackupsScreenTest, KeepCurrentChangesNothing)
{
    startWithDays(2);
    app->backups().backUpNow();
    app->db().insertDay(1, 3, segments(4, "rest", "low"), "yes");
    const QStringList current = dayRows();
    auto *s = openBackups();
    const size_t before = s->buttons().size();

    s->backupPressed(0);
    app->popups().secondPressed();
    flushDeletes();
    EXPECT_FALSE(app->popups().isOpen());
    // The same pointer shows that the screen stayed in place and was not left and built again.
    EXPECT_EQ(screen<BackupsScreen>(), s);
    EXPECT_EQ(dayRows(), current);
    // Not even the backup a restore makes first.
    EXPECT_EQ(app->backups().all().size(), before);
}

// A backup that was fine when listed and is not when chosen: the user reads why, and the diary
// is as it was.
TEST_F(BackupsScreenTest, ARefusedBackupShowsItsMessageAndChangesNothing)
{
    startWithDays(2);
    // The path is kept because the daily backup may be listed too; the button is then found by its
    // file and not by an assumed position.
    const QString file = app->backups().backUpNow().file;
    app->db().insertDay(1, 3, segments(4, "rest", "low"), "yes");
    const QStringList current = dayRows();
    auto *s = openBackups();
    const auto chosen = std::find_if(s->buttons().begin(), s->buttons().end(),
                                     [&](const BackupButton &b) { return b.file == file; });
    ASSERT_NE(chosen, s->buttons().end());

    {
        // Written by a later version of the app.
        SQLite::Database db(file.toStdString(), SQLite::OPEN_READWRITE);
        // The file changes after the list was built, so its button is still offered and the
        // refusal can only come once the backup is chosen.
        db.exec("UPDATE vaylo_backup SET value = '99' WHERE name = 'format'");
    }
    QString refusal;
    try {
        // The expected words come from inspect() itself, so the test follows any change of
        // wording. If nothing is thrown, refusal stays empty and the assertion below stops the
        // test.
        backups::inspect(file);
    } catch (const BackupRefused &e) {
        refusal = QString::fromUtf8(e.what());
    }
    ASSERT_FALSE(refusal.isEmpty());

    // backupPressed() takes a position in the list, here the distance of the found button from the
    // first.
    s->backupPressed(static_cast<int>(chosen - s->buttons().begin()));
    app->popups().firstPressed();
    flushDeletes();
    EXPECT_EQ(screen<BackupsScreen>(), s);
    EXPECT_EQ(app->popups().textElement(), "failureText");
    EXPECT_EQ(app->popups().message(), refusal);
    EXPECT_EQ(dayRows(), current);
}

TEST_F(BackupsScreenTest, ARestoreThatCannotBeWrittenSaysNothingWasChanged)
{
    startWithDays(3);
    app->backups().backUpNow();
    app->db().insertDay(1, 4, segments(4, "rest", "low"), "yes");
    const QStringList current = dayRows();
    auto *s = openBackups();
    // The question is opened before the limit applies, so only the restore itself meets the full
    // disk.
    s->backupPressed(0);
    {
        FileSizeLimit full(4096);
        app->popups().firstPressed();
    }
    flushDeletes();
    EXPECT_EQ(screen<BackupsScreen>(), s);
    EXPECT_EQ(app->popups().textElement(), "failureText");
    EXPECT_TRUE(app->popups().message().contains("Nothing was changed"));
    // Day 4, recorded after the backup, must still be there: a restore that fails halfway may not
    // leave a mixture of old and new rows.
    EXPECT_EQ(dayRows(), current);
}
