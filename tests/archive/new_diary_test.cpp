// The new-diary page: a new diary keeps the old one, a confirmed delete removes it whole, and the
// next diary always takes a number never used before. (What New Diary's wizard stores, and when,
// is in new_diary_wizard_test.cpp.)

#include "app/HomeScreen.h"
#include "screens/archive/ArchiveScreen.h"
#include "screens/archive/NewDiaryPage.h"
#include "screens/setup/SetupWizard.h"
#include "tests/archive/ArchiveFixture.h"

using namespace vaylo;
using namespace vaylo::test;

namespace {

// The store as the page leaves it: the next number, the dismissed disclaimer, nothing else.
void expectStoreBegunFor(const SettingsStore &store, int next)
{
    EXPECT_EQ(store.values().size(), 2u);
    EXPECT_EQ(store.intValue("diaryNumber"), next);
    EXPECT_EQ(store.boolValue("disclaimerShown"), true);
}

} // namespace

class NewDiary : public ArchiveFixture {
protected:
    NewDiaryPage *openPage()
    {
        app->newDiaryPage();
        flushDeletes();
        return screen<NewDiaryPage>();
    }
};

TEST_F(NewDiary, PageCarriesTheMenuWithItsOwnItemInert)
{
    seedDiary({});
    launch();
    clock.set(at(2024, 3, 9, 8, 0));
    ASSERT_NE(openPage(), nullptr);
    EXPECT_EQ(app->state.todays_date, at(2024, 3, 9, 8, 0));
    EXPECT_TRUE(app->bottomMenu().shown());
    EXPECT_EQ(app->bottomMenu().ownItem(), "menu_new_diary");
    app->bottomMenu().menuButtonPressed();
    app->bottomMenu().itemPressed("menu_new_diary");
    EXPECT_NE(screen<NewDiaryPage>(), nullptr);
    EXPECT_TRUE(app->bottomMenu().open());
}

TEST_F(NewDiary, NewDiaryLeadsIntoTheWizardKeepsTheOldRowsAndListsTheOldDiary)
{
    seedDiary({});
    for (int day = 1; day <= 3; ++day)
        seedDay(1, day, segments(16, "sleep", "low"), "5,1,2", "20,40,10,30", "a note");
    launch();
    auto *page = openPage();
    const QByteArray db = fileBytes(paths.databaseFile());
    const QByteArray store = fileBytes(paths.settingsFile());
    page->newDiaryPressed();
    flushDeletes();

    // Nothing changes until the wizard's "All Done": the store still holds the current diary.
    ASSERT_NE(screen<WizardStandIn>(), nullptr);
    EXPECT_FALSE(app->bottomMenu().shown());
    EXPECT_EQ(app->state.diaryNumber, 1);
    EXPECT_EQ(app->state.estimatedBaseline, 40);
    EXPECT_EQ(fileBytes(paths.databaseFile()), db);
    EXPECT_EQ(fileBytes(paths.settingsFile()), store);
    EXPECT_EQ(app->settings().values().size(), 9u);

    // Once diary 2 is set up, diary 1 is in the archive.
    DiarySetup second;
    second.diaryNumber = 2;
    second.start = at(2024, 4, 2, 10, 0);
    seedDiary(second);
    restart();
    app->archive();
    auto *archive = screen<ArchiveScreen>();
    ASSERT_NE(archive, nullptr);
    ASSERT_EQ(archive->buttons().size(), 1u);
    EXPECT_EQ(archive->buttons()[0].diaryNumber, 1);
    EXPECT_EQ(archive->buttons()[0].label, "5 March 2024");
}

TEST_F(NewDiary, DeleteThenKeepChangesNothing)
{
    seedDiary({});
    seedDay(1, 1, segments(16, "sleep", "low"), "5,1,2");
    launch();
    auto *page = openPage();
    const QByteArray db = fileBytes(paths.databaseFile());
    const QByteArray store = fileBytes(paths.settingsFile());

    page->deleteDiaryPressed();
    ASSERT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().titleElement(), "deleteTitle");
    EXPECT_EQ(app->popups().textElement(), "deleteText");
    EXPECT_EQ(app->popups().firstButtonName(), "confirmDelete");
    EXPECT_EQ(app->popups().firstButtonText(), "Delete diary");
    EXPECT_EQ(app->popups().secondButtonName(), "doNotDelete");
    EXPECT_EQ(app->popups().secondButtonText(), "Keep diary");
    // Behind the pop-up the page takes no press, and the cover does not choose for the user.
    page->newDiaryPressed();
    app->popups().coverPressed();
    EXPECT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->state.diaryNumber, 1);

    app->popups().secondPressed();
    EXPECT_FALSE(app->popups().isOpen());
    EXPECT_EQ(screen<NewDiaryPage>(), page);
    EXPECT_EQ(app->state.diaryNumber, 1);
    EXPECT_EQ(fileBytes(paths.databaseFile()), db);
    EXPECT_EQ(fileBytes(paths.settingsFile()), store);
    EXPECT_EQ(app->settings().values().size(), 9u);
}

TEST_F(NewDiary, ConfirmedDeleteRemovesTheWholeDiaryAndTheNextNumberIsOneHigher)
{
    seedDiaries(3, 3);
    launch();
    openPage()->deleteDiaryPressed();
    app->popups().firstPressed();
    flushDeletes();

    ASSERT_NE(screen<WizardStandIn>(), nullptr);
    EXPECT_FALSE(app->popups().isOpen());
    EXPECT_EQ(rowsOf(3), 0);
    EXPECT_EQ(app->state.diaryNumber, 4);
    expectStoreBegunFor(app->settings(), 4);
    // The other diaries are untouched.
    for (int other : {1, 2}) {
        EXPECT_EQ(rowsOf(other, "vaylo_diary_data"), 2) << other;
        EXPECT_EQ(rowsOf(other, "vaylo_settings"), 3) << other;
    }
}

// A restart before the next diary's set-up is finished. After a delete: the first-run home
// screen for the new number, without the disclaimer. After New Diary: the current diary goes on.
TEST_F(NewDiary, RestartBeforeTheNextSetUpIsFinished)
{
    for (const bool del : {false, true}) {
        SCOPED_TRACE(del ? "delete" : "new diary");
        seedDiaries(2, 2);
        launch();
        auto *page = openPage();
        if (del) {
            page->deleteDiaryPressed();
            app->popups().firstPressed();
        } else {
            page->newDiaryPressed();
        }
        restart();
        auto *home = screen<HomeScreen>();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->firstRun(), del);
        EXPECT_FALSE(app->popups().isOpen());
        if (del) {
            EXPECT_EQ(app->state.diaryNumber, 3);
            EXPECT_EQ(app->state.estimatedBaseline, 999);
            expectStoreBegunFor(app->settings(), 3);
        } else {
            EXPECT_EQ(app->state.diaryNumber, 2);
            EXPECT_EQ(app->state.estimatedBaseline, 20);
            EXPECT_EQ(app->settings().values().size(), 9u);
        }
        EXPECT_EQ(rowsOf(2, "vaylo_diary_data"), del ? 0 : 2);
        stop();
        QFile::remove(paths.databaseFile());
        QFile::remove(paths.settingsFile());
    }
}

TEST_F(NewDiary, EveryWayOutClearsTheCalculatedBadge)
{
    seedDiary({});
    for (int day = 1; day <= 7; ++day)
        seedDay(1, day, segments(16, "sleep", "low"), "5,0,0");
    launch();
    ASSERT_TRUE(app->state.displayBaseline);
    openPage();
    app->bottomMenu().menuButtonPressed();
    app->bottomMenu().itemPressed("menu_home");
    flushDeletes();
    auto *home = screen<HomeScreen>();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(app->state.displayBaseline);
    EXPECT_FALSE(home->showCalculated());
    EXPECT_EQ(rowsOf(1), 10);

    launch();
    ASSERT_TRUE(app->state.displayBaseline);
    openPage()->newDiaryPressed();
    ASSERT_NE(screen<WizardStandIn>(), nullptr);
    EXPECT_FALSE(app->state.displayBaseline);
}

TEST_F(NewDiary, NumbersAreNeverGivenTwice)
{
    // Deleting the newest diary: its number is not handed out again.
    seedDiaries(2, 2);
    launch();
    openPage()->deleteDiaryPressed();
    app->popups().firstPressed();
    EXPECT_EQ(app->state.diaryNumber, 3);
    // Diary 3 is set up and deleted too: the next is 4, not 3 again.
    DiarySetup third;
    third.diaryNumber = 3;
    seedDiary(third);
    launch();
    openPage()->deleteDiaryPressed();
    app->popups().firstPressed();
    EXPECT_EQ(app->state.diaryNumber, 4);
    EXPECT_EQ(app->settings().intValue("diaryNumber"), 4);

    // A store that lost its content starts again at diary 1 while the database holds diaries 1
    // and 2: the next diary, set up in the real wizard, goes above both.
    stop();
    QFile::remove(paths.databaseFile());
    seedDiaries(2, 1);
    start();
    openPage()->newDiaryPressed();
    flushDeletes();
    auto *wizard = screen<SetupWizard>();
    ASSERT_NE(wizard, nullptr);
    wizard->durationPressed(2);
    wizard->symptomPressed(3);
    wizard->nextPagePressed();
    wizard->hourPressed(8);
    wizard->baselineSlider()->release(300);
    wizard->donePressed();
    flushDeletes();
    ASSERT_NE(screen<HomeScreen>(), nullptr);
    EXPECT_EQ(app->state.diaryNumber, 3);
    EXPECT_EQ(rowsOf(3, "vaylo_settings"), 3);
    EXPECT_EQ(rowsOf(2), 5);
}

// --- failures: the user is told, and what was stored stays as it was.

TEST_F(NewDiary, DeleteThatCannotBeCompletedDeletesNothing)
{
    struct Case {
        const char *name;
        bool blockStore;
        const char *trigger;   // refuses a deletion in the database
        const char *words;
    };
    const Case cases[] = {
        {"the store cannot be saved", true, nullptr, "could not be deleted"},
        {"the day records cannot be deleted", false,
         "CREATE TRIGGER refuse BEFORE DELETE ON vaylo_diary_data BEGIN SELECT RAISE(ABORT, 'refused'); END",
         "could not be deleted"},
        // The day records went first; the settings rows then fail, and the records come back.
        {"the settings rows cannot be deleted", false,
         "CREATE TRIGGER refuse BEFORE DELETE ON vaylo_settings BEGIN SELECT RAISE(ABORT, 'refused'); END",
         "could not be deleted"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        seedDiaries(2, 2);
        launch();
        if (c.trigger)
            app->db().raw().exec(c.trigger);
        auto *page = openPage();
        const auto before = app->settings().values();
        const QByteArray storeFile = fileBytes(paths.settingsFile());
        {
            std::optional<StoreBlocked> blocked;
            if (c.blockStore)
                blocked.emplace(paths);
            page->deleteDiaryPressed();
            app->popups().firstPressed();
            flushDeletes();
        }
        ASSERT_EQ(screen<NewDiaryPage>(), page);
        ASSERT_TRUE(app->popups().isOpen());
        EXPECT_TRUE(app->popups().message().contains(c.words)) << app->popups().message().toStdString();
        EXPECT_TRUE(app->popups().message().contains("Nothing has been deleted"));
        EXPECT_EQ(app->state.diaryNumber, 2);
        EXPECT_EQ(app->settings().values(), before);
        EXPECT_EQ(fileBytes(paths.settingsFile()), storeFile);
        EXPECT_EQ(rowsOf(2, "vaylo_diary_data"), 2);
        EXPECT_EQ(rowsOf(2, "vaylo_settings"), 3);
        EXPECT_EQ(rowsOf(1), 5);
        stop();
        QFile::remove(paths.databaseFile());
        QFile::remove(paths.settingsFile());
    }
}
