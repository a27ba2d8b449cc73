// The archive screen: which diaries it lists, in what order and where, and the two baselines
// of an archived diary.

#include "app/HomeScreen.h"
#include "screens/archive/ArchiveScreen.h"
#include "screens/reports/ReportsScreen.h"
#include "screens/archive/ArchivedDiary.h"
#include "tests/archive/ArchiveFixture.h"

using namespace vaylo;
using namespace vaylo::test;

TEST(ArchiveLabel, StartDateTextToButtonLabel)
{
    const std::pair<const char *, const char *> cases[] = {
        {"5/2/2024", "5 March 2024"},       {"31/11/2025", "31 December 2025"},
        {"1/0/2024", "1 January 2024"},     {"29/1/2024", "29 February 2024"},
        {"not a date", "not a date"},       {"31/1/2024", "31/1/2024"},   // no 31 February
        {"5/12/2024", "5/12/2024"},         // month index out of range
    };
    for (const auto &[stored, label] : cases)
        EXPECT_EQ(startDateLabel(stored), label) << stored;
    EXPECT_EQ(archivedStartDate("5/2/2024"), QDate(2024, 3, 5));
}

class Archive : public ArchiveFixture {
protected:
    ArchiveScreen *openArchive()
    {
        app->archive();
        flushDeletes();
        return screen<ArchiveScreen>();
    }
    std::vector<int> listed(const ArchiveScreen &a) const
    {
        std::vector<int> out;
        for (const auto &b : a.buttons())
            out.push_back(b.diaryNumber);
        return out;
    }
};

TEST_F(Archive, FiveDiariesWithTheFifthCurrentInRowsOfThree)
{
    seedDiaries(5, 5);
    launch();
    clock.set(at(2024, 6, 1, 12, 0));
    auto *a = openArchive();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(app->state.todays_date, at(2024, 6, 1, 12, 0));
    EXPECT_FALSE(a->noArchive());
    ASSERT_EQ(listed(*a), (std::vector<int>{1, 2, 3, 4}));
    const struct {
        int row, column;
        const char *label;
        double x, y;
    } expected[] = {
        {0, 0, "1 March 2024", 0, 0},
        {0, 1, "2 March 2024", 624, 0},
        {0, 2, "3 March 2024", 1248, 0},
        {1, 0, "4 March 2024", 0, 188},
    };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const ArchiveButton &b = a->buttons()[k];
        EXPECT_EQ(b.row, expected[k].row);
        EXPECT_EQ(b.column, expected[k].column);
        EXPECT_EQ(b.label, expected[k].label);
        EXPECT_EQ(b.startDate, QString::number(k + 1) + "/2/2024");
        EXPECT_EQ(b.x, expected[k].x);
        EXPECT_EQ(b.y, expected[k].y);
    }
    EXPECT_EQ(a->listHeight(), 140 + 48 + 140);
    // The three buttons of a row fit the screen between its margins.
    EXPECT_LE(3 * ArchiveScreen::kButtonWidth + 2 * ArchiveScreen::kColumnGap, 2048 - 2 * 96);
    EXPECT_GE(ArchiveScreen::kButtonHeight, 88);
}

TEST_F(Archive, WhichDiariesAreListed)
{
    struct Case {
        const char *name;
        int count, current;
        std::vector<int> deleted;
        std::vector<int> listed;
    };
    const Case cases[] = {
        {"the first diary, in use", 1, 1, {}, {}},
        {"three diaries, the third current", 3, 3, {}, {1, 2}},
        {"a deleted diary is missing", 4, 4, {2}, {1, 3}},
        // Only the store's diary is left out, wherever it stands.
        {"an earlier diary current", 3, 2, {}, {1, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        seedDiaries(c.count, c.current);
        for (int d : c.deleted)
            DiaryDatabase(paths.databaseFile()).deleteDiary(d);
        launch();
        auto *a = openArchive();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(listed(*a), c.listed);
        EXPECT_EQ(a->noArchive(), c.listed.empty());
        EXPECT_EQ(a->diariesModel().size(), qsizetype(c.listed.size()));
        stop();
        QFile::remove(paths.databaseFile());
        QFile::remove(paths.settingsFile());
    }
}

TEST_F(Archive, MenuOfTheList)
{
    seedDiaries(2, 2);
    launch();
    auto *a = openArchive();
    EXPECT_EQ(app->bottomMenu().ownItem(), "menu_archive");
    app->bottomMenu().menuButtonPressed();
    app->bottomMenu().itemPressed("menu_archive");
    EXPECT_EQ(screen<ArchiveScreen>(), a);
    EXPECT_TRUE(app->bottomMenu().activeItems().contains("menu_new_diary"));
    app->bottomMenu().itemPressed("menu_home");
    flushDeletes();
    EXPECT_NE(screen<HomeScreen>(), nullptr);
    EXPECT_TRUE(app->bottomMenu().shown());
    EXPECT_FALSE(app->bottomMenu().open());
}

TEST_F(Archive, ADatabaseThatCannotBeReadLeavesTheUserHomeAndTold)
{
    seedDiaries(2, 2);
    launch();
    app->db().raw().exec("ALTER TABLE vaylo_settings RENAME TO gone");
    app->archive();
    flushDeletes();
    EXPECT_NE(screen<HomeScreen>(), nullptr);
    ASSERT_TRUE(app->popups().isOpen());
    EXPECT_TRUE(app->popups().message().contains("could not be read"));
    app->db().raw().exec("ALTER TABLE gone RENAME TO vaylo_settings");
}

// --- the archived baselines

class ArchivedBaseline : public ArchiveFixture {
protected:
    // Diary 1 archived with its own estimate; diary 2 current with another, and sleep 8.
    void archived(int estimate)
    {
        DiarySetup one;
        one.estimatedBaseline = estimate;
        seedDiary(one);
        DiarySetup two;
        two.diaryNumber = 2;
        two.estimatedBaseline = 90;
        two.sleepPerNight = 8;
        seedDiary(two);
    }
};

TEST_F(ArchivedBaseline, OneRecordIsEnough)
{
    archived(40);
    // 16 sleep and 32 medium: every average is 6. With no day before, that window counts as a day
    // of no points, (0 - 16) / 32 = -0.5, so the trend is 0.65; the earlier Exhaustion sum is 0,
    // so the factor is 1.3: 6 x 1.65 = 9.9, blended 7.95, adjusted 10.335, result (4 + 10.335) / 2.
    seedDay(1, 1, segments(16, "sleep", "medium"), "5,1,2");
    launch();
    const ArchivedBaselines b = calculateArchiveBaseline(app->db(), 1, app->state.sleepPerNight);
    EXPECT_EQ(b.archiveEstimated, 40);
    ASSERT_TRUE(b.estimated);
    EXPECT_EQ(b.estimated->state, "fourty");
    EXPECT_EQ(b.calculatedArchiveBaseline, 7);
    ASSERT_TRUE(b.calculated);
    EXPECT_EQ(b.calculated->state, "seventy");
    EXPECT_EQ(b.calculated->percent, "70%");
    // Nothing of the current diary changes.
    EXPECT_EQ(app->state.estimatedBaseline, 90);
    EXPECT_FALSE(app->state.displayBaseline);
}

TEST_F(ArchivedBaseline, ThreeRecordsInTheOrderTheyWereCreated)
{
    archived(40);
    // Days 3 and 1 at "low", then day 2 at "high", created last with Exhaustion 0: averages 6
    // (whole), 4 (day before) and 10 (last), trend 0.6, blended 7.8; the Exhaustion sums are
    // 10 and 10, a change of 0 and the factor 1.3: 10.14, result (4 + 10.14) / 2 = 7.07.
    seedDay(1, 3, segments(16, "sleep", "low"), "5,1,2");
    seedDay(1, 1, segments(16, "sleep", "low"), "5,1,2");
    seedDay(1, 2, segments(16, "sleep", "high"), "0,1,2");
    launch();
    const ArchivedBaselines b = calculateArchiveBaseline(app->db(), 1, app->state.sleepPerNight);
    EXPECT_EQ(b.calculatedArchiveBaseline, 7);
    EXPECT_EQ(b.calculated->percent, "70%");
    EXPECT_EQ(b.estimated->percent, "40%");
    // The current diary needs a week of records for its own badge.
    EXPECT_FALSE(app->state.displayBaseline);
}

TEST_F(ArchivedBaseline, EstimateAndSleepHoursAndMissingValues)
{
    archived(100);
    seedDay(1, 1, segments(16, "sleep", "low"), "5,1,2");
    seedDay(1, 2, segments(16, "sleep", "low"), "0,1,2");
    launch();
    // Its own estimate 100 with the current diary's sleep hours (8): averages 4, trend 0, the
    // Exhaustion sums 5 and 5 (factor 1.3): (10 + 5.2) / 2 = 7.6, result 8.
    EXPECT_EQ(calculateArchiveBaseline(app->db(), 1, 8).calculatedArchiveBaseline, 8);
    // Other sleep hours give another result: sleep 4 makes every average (16 + 128 - 8) / 40 = 3.4,
    // (10 + 4.42) / 2 = 7.21.
    EXPECT_EQ(calculateArchiveBaseline(app->db(), 1, 4).calculatedArchiveBaseline, 7);

    // A diary without records or estimate row: both 0, both badges "zero".
    const ArchivedBaselines none = calculateArchiveBaseline(app->db(), 7, 8);
    EXPECT_EQ(none.archiveEstimated, 0);
    EXPECT_EQ(none.calculatedArchiveBaseline, 0);
    EXPECT_EQ(none.estimated->state, "zero");
    EXPECT_EQ(none.calculated->state, "zero");

    // An estimate that is not a number keeps its badge as drawn; the blend has no finite result.
    app->db().updateSetting(1, "estimatedBaseline", "lots");
    const ArchivedBaselines odd = calculateArchiveBaseline(app->db(), 1, 8);
    EXPECT_FALSE(odd.archiveEstimated);
    EXPECT_FALSE(odd.estimated);
    EXPECT_EQ(odd.calculatedArchiveBaseline, 0);

    // A result outside 0..10 keeps the calculated badge as drawn: a day all "high" with sleep 1
    // and the estimate 100 gives 15.
    app->db().insertDiarySettings(5, "1/0/2024", "Exhaustion,PENE,Nausea", "100");
    app->db().insertDay(5, 1, segments(0, "high", "high"), "yes");
    const ArchivedBaselines high = calculateArchiveBaseline(app->db(), 5, 1);
    EXPECT_EQ(high.calculatedArchiveBaseline, 15);
    EXPECT_FALSE(high.calculated);
}

TEST_F(Archive, AnArchivedDiaryOpensItsOwnReportsAndTheArchiveItemLeadsBack)
{
    // Diary 1: three symptoms, days 1, 2 and 5 recorded; diary 2 (current): five symptoms.
    DiarySetup old;
    old.diaryNumber = 1;
    old.start = at(2024, 3, 5, 9, 0);
    old.symptoms = {"Exhaustion", "PENE", "Joint Pain"};
    old.estimatedBaseline = 60;
    seedDiary(old);
    for (int day : {1, 2, 5})
        seedDay(1, day, segments(16, "sleep", "low"), "5,1,2");
    DiarySetup now;
    now.diaryNumber = 2;
    now.start = at(2024, 6, 1, 9, 0);
    now.symptoms = {"Exhaustion", "PENE", "Nausea", "Dizziness", "Tinnitus"};
    seedDiary(now);
    clock.set(at(2024, 6, 10, 12, 0));
    launch();

    app->archive();
    flushDeletes();
    auto *list = screen<ArchiveScreen>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->buttons().size(), 1u);
    list->archiveButtonPressed(0);
    flushDeletes();

    auto *reports = screen<ReportsScreen>();
    ASSERT_NE(reports, nullptr);
    const ReportedDiary &d = reports->diary();
    EXPECT_EQ(d.diaryNumber, 1);
    EXPECT_EQ(d.symptoms, (QStringList{"Exhaustion", "PENE", "Joint Pain"}));
    EXPECT_EQ(d.lastDay, 5);   // the grid ends at the last recorded day
    EXPECT_TRUE(d.energyButton);
    EXPECT_EQ(d.barGeometry.step, charts::BarGeometry::archive().step);
    EXPECT_EQ(reports->titleDate(), "5 March 2024");
    EXPECT_EQ(reports->currentReport(), "grid");
    // Its own two baselines beside the grid: the estimate from its row, the calculation over its
    // three records (a threshold of one).
    EXPECT_EQ(reports->estimatedBadgeState(), "sixty");
    EXPECT_FALSE(reports->calculatedBadgeState().isEmpty());
    EXPECT_TRUE(app->bottomMenu().shown());
    EXPECT_EQ(app->bottomMenu().ownItem(), "menu_reports");

    app->bottomMenu().menuButtonPressed();
    app->bottomMenu().itemPressed("menu_reports");   // its own item
    EXPECT_EQ(screen<ReportsScreen>(), reports);
    app->bottomMenu().itemPressed("menu_archive");
    flushDeletes();
    EXPECT_NE(screen<ArchiveScreen>(), nullptr);
}
