// The settings page over a real database and settings store: what it shows on entry, its switch
// and slider, "Save" and what the next start makes of it, and saves that fail.
#include "tests/setup/SetupFixture.h"

using namespace vaylo;
using namespace vaylo::test;

// Runs the settings page against a real database and a real settings file. A test seeds a diary,
// starts the app and opens the page through the menu, then moves the slider or switch and presses
// "Save". Three places are compared throughout: the running state, which follows a change at once,
// and the settings file and database row, which follow only on a save. Values on disk are read
// through new objects, so they show what the next start would find. A restart replaces the pages,
// so they must be fetched again after it.
class SettingsPageTest : public SetupFixture {
protected:
    // Enters the settings page through the bottom menu of the continue home screen.
    SettingsPage *openSettings()
    {
        // The menu is opened first because its items are pressed while it is open. The flush
        // clears away the page just left before the new one is looked up.
        app->bottomMenu().menuButtonPressed();
        app->bottomMenu().itemPressed("menu_settings");
        flushDeletes();
        return screen<SettingsPage>();
    }

    // Opens the database anew on each call and so reads the stored row, not the app's own copy.
    // The row must exist, since the optional is dereferenced unchecked.
    QString storedBaselineRow() { return *DiaryDatabase(paths.databaseFile()).estimatedBaselineSetting(1); }

    // Seven days of 16 "sleep" and 32 "low" with Exhaustion 5: an activity-based value of 4.
    void seedAWeek()
    {
        for (int day = 1; day <= 7; ++day)
            seedDay(1, day, segments(16, "sleep", "low"), "5,0,0");
    }
};

TEST_F(SettingsPageTest, EnteringShowsTheStoredChoicesWithTheKnobAtTheValuesPlace)
{
    seedDiary({.energyDomains = true, .estimatedBaseline = 60});
    clock.set(at(2024, 3, 9, 9, 15));
    start();
    SettingsPage *p = openSettings();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(app->state.todays_date, at(2024, 3, 9, 9, 15));
    EXPECT_TRUE(p->energyDomainsOn());
    SnapSlider &s = *p->baselineSlider();
    EXPECT_EQ(s.trackStart(), 585);
    // The offset counts from the start of the track, at ten units to the percent: 60% stands at
    // 600.
    EXPECT_EQ(s.offset(), 600);
    EXPECT_EQ(s.value(), 60);
    EXPECT_EQ(s.text(), "60%");
    EXPECT_EQ(p->saveText(), "Save");

    // The closed menu; its own item does nothing.
    EXPECT_EQ(app->bottomMenu().state(), BottomMenu::State::Closed);
    EXPECT_EQ(app->bottomMenu().ownItem(), "menu_settings");
    EXPECT_FALSE(app->bottomMenu().activeItems().contains("menu_settings"));
    EXPECT_TRUE(app->bottomMenu().activeItems().contains("menu_home"));
    app->bottomMenu().menuButtonPressed();
    app->bottomMenu().itemPressed("menu_settings");
    flushDeletes();
    EXPECT_EQ(screen<SettingsPage>(), p);
    EXPECT_TRUE(app->bottomMenu().open());
}

TEST_F(SettingsPageTest, ChangesCountAtOnceAndLastOnlyTheRunUnlessSaved)
{
    seedDiary({.energyDomains = false, .estimatedBaseline = 40});
    start();
    SettingsPage *p = openSettings();
    ASSERT_NE(p, nullptr);
    // Let go at 320, the knob snaps to the nearest step at 300, which is 30%.
    p->baselineSlider()->release(320);
    EXPECT_EQ(p->baselineSlider()->text(), "30%");
    EXPECT_EQ(p->baselineSlider()->offset(), 300);
    EXPECT_EQ(app->state.estimatedBaseline, 30);
    p->energyDomainsPressed();
    EXPECT_TRUE(p->energyDomainsOn());
    EXPECT_TRUE(app->state.saveEnergyDomain);

    // Left through the menu without saving: the home screen follows the change ...
    app->bottomMenu().menuButtonPressed();
    app->bottomMenu().itemPressed("menu_home");
    flushDeletes();
    ASSERT_NE(screen<HomeScreen>(), nullptr);
    EXPECT_EQ(screen<HomeScreen>()->estimatedPercent(), "30%");
    // The running state already says 30 while the row still holds the seeded 40. The restart below
    // depends on that difference.
    EXPECT_EQ(storedBaselineRow(), "40");

    // ... until the next start, which restores what was stored.
    restart();
    EXPECT_EQ(screen<HomeScreen>()->estimatedPercent(), "40%");
    EXPECT_FALSE(app->state.saveEnergyDomain);
}

TEST_F(SettingsPageTest, SaveStoresBothChoicesUpdatesTheRowAndRecalculates)
{
    seedDiary({.symptoms = {"Exhaustion", "PENE", "Joint Pain", "Nausea"}, .ownSymptoms = {"Nausea"},
               .energyDomains = true, .sleepPerNight = 8, .estimatedBaseline = 40});
    seedAWeek();
    start();
    // The seeded estimate of 40 counts as 4 and the week's activity also gives 4, so their mean is
    // 4.
    EXPECT_EQ(app->state.calculatedBaseline, 4);
    // Taken before anything is changed, to compare the untouched keys after the save.
    const SettingsStore before = storedSettings();
    SettingsPage *p = openSettings();
    ASSERT_NE(p, nullptr);

    // 1000 is the end of the track, so this chooses 100%.
    p->baselineSlider()->release(1000);
    p->energyDomainsPressed();
    EXPECT_EQ(app->state.calculatedBaseline, 4);   // nothing is worked out before "Save"
    p->savePressed();
    EXPECT_EQ(p->saveText(), "Saved");
    EXPECT_FALSE(app->popups().isOpen());
    EXPECT_EQ(app->state.calculatedBaseline, 7);   // (100 / 10 + 4) / 2
    EXPECT_EQ(storedBaselineRow(), "100");
    const SettingsStore after = storedSettings();
    EXPECT_EQ(after.intValue("estimatedBaseline"), 100);
    EXPECT_EQ(after.boolValue("saveEnergyDomain"), false);
    // Nothing else of the set-up changes.
    for (const char *key : {"start_date", "diaryNumber", "currentDiaryDuration", "saveSymptoms", "sleepPerNight",
                            "additionalSymptoms", "disclaimerShown"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(after.values().at(key), before.values().at(key));
    }
    // Saving updates the existing diary: no second start date appears, and the symptoms and the
    // seven day records stay as they were.
    EXPECT_EQ(DiaryDatabase(paths.databaseFile()).startDateRows().size(), 1u);
    EXPECT_EQ(DiaryDatabase(paths.databaseFile()).savedSymptoms(1), "Exhaustion,PENE,Joint Pain,Nausea");
    EXPECT_EQ(DiaryDatabase(paths.databaseFile()).dayRecordsInStoredOrder(1).size(), 7u);

    // It stays "Saved" after a further change; a further press saves again.
    p->baselineSlider()->release(180);
    EXPECT_EQ(p->saveText(), "Saved");
    p->savePressed();
    EXPECT_EQ(storedBaselineRow(), "20");
    EXPECT_EQ(app->state.calculatedBaseline, 3);   // (2 + 4) / 2

    // The next start shows what was saved, on the home screen and on the page.
    restart();
    ASSERT_NE(screen<HomeScreen>(), nullptr);
    EXPECT_EQ(screen<HomeScreen>()->estimatedPercent(), "20%");
    EXPECT_EQ(app->state.calculatedBaseline, 3);
    // The page from before the restart is not used again; a new one is opened. Its button starts
    // at "Save", as "Saved" belongs only to the page where the press was made.
    SettingsPage *again = openSettings();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->baselineSlider()->offset(), 200);
    EXPECT_EQ(again->baselineSlider()->text(), "20%");
    EXPECT_FALSE(again->energyDomainsOn());
    EXPECT_EQ(again->saveText(), "Save");
}

TEST_F(SettingsPageTest, ASaveThatFailsTellsTheUserAndLeavesStoreAndRowAgreeing)
{
    seedDiary({.energyDomains = false, .estimatedBaseline = 40});
    start();
    // auto makes a copy, which is needed because the store it comes from is a temporary.
    const auto storedBefore = storedSettings().values();
    SettingsPage *p = openSettings();
    ASSERT_NE(p, nullptr);
    p->baselineSlider()->release(800);
    p->energyDomainsPressed();

    // Each case breaks one of the two places a save writes to and then repairs it, so the same
    // checks can follow both.
    struct Case {
        const char *name;
        std::function<void()> breakIt;
        std::function<void()> mendIt;
    };
    // Declared before the cases because their functions refer to it. The pointer lets one function
    // begin the limit and another end it.
    std::unique_ptr<FileSizeLimit> full;
    const Case cases[] = {
        {"the store cannot be written", [&] { full = std::make_unique<FileSizeLimit>(64); }, [&] { full.reset(); }},
        {"the database refuses the row",
         [&] {
             // The trigger aborts each update of the settings table while the settings file can
             // still be written. The file must therefore not be left holding values the row never
             // received.
             app->db().raw().exec("CREATE TRIGGER refuse BEFORE UPDATE ON vaylo_settings "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END");
         },
         [&] { app->db().raw().exec("DROP TRIGGER refuse"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.breakIt();
        p->savePressed();
        // Repaired before the checks, so that they read under normal conditions and the next case
        // starts with only its own fault.
        c.mendIt();
        ASSERT_TRUE(app->popups().isOpen());
        EXPECT_EQ(app->popups().textElement(), "failureText");
        EXPECT_TRUE(app->popups().message().contains("Save again"));
        EXPECT_EQ(p->saveText(), "Save");
        EXPECT_EQ(storedBaselineRow(), "40");
        EXPECT_FALSE(storedSettings().damaged());
        // The file and the app's own store must both still hold the old values. If only the file
        // did, the two would disagree for the rest of the run.
        EXPECT_EQ(storedSettings().values(), storedBefore);
        EXPECT_EQ(app->settings().values(), storedBefore);
        // The change still counts in this run.
        EXPECT_EQ(app->state.estimatedBaseline, 80);
        EXPECT_TRUE(app->state.saveEnergyDomain);
        // The pop-up is closed in each round, so that finding one open in the next round proves it
        // came from that save.
        app->popups().closePressed();
        EXPECT_EQ(screen<SettingsPage>(), p);
    }

    // With both faults gone, the same page saves the change it kept, without the slider being
    // moved again.
    p->savePressed();
    EXPECT_EQ(p->saveText(), "Saved");
    EXPECT_EQ(storedBaselineRow(), "80");
    EXPECT_EQ(storedSettings().intValue("estimatedBaseline"), 80);
    EXPECT_EQ(storedSettings().boolValue("saveEnergyDomain"), true);
}
