// The set-up as the settings store keeps it: written and read back through the one place that
// names its keys, a new diary forgetting the old set-up but not the theme chosen.
#include "storage/SettingsStore.h"
#include "storage/StoredSetup.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace vaylo;
using namespace vaylo::test;

TEST(StoredSetup, AFinishedSetUpReadsBackFromTheFileAndANewDiaryKeepsOnlyTheAppWideChoices)
{
    TempFolder folder;
    const QString file = folder.path() + "/brenlow";
    const FinishedSetup setup{3, QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0, 125)), 4, {"Exhaustion", "PENE"}, true, 9, 40,
                              {"Tinnitus"}};
    {
        SettingsStore store(file);
        storedSetup::writeFinished(store, setup);
        storedSetup::writeDisclaimerShown(store);
        storedSetup::writeLowLight(store, true);
        store.flush();
    }
    SettingsStore store(file);
    StoredSetup read = StoredSetup::read(store);
    EXPECT_TRUE(read.finished);
    EXPECT_EQ(read.diaryNumber, 3);
    EXPECT_EQ(read.startDate, setup.startDate);
    EXPECT_EQ(read.weeks, 4);
    EXPECT_EQ(read.symptoms, setup.symptoms);
    EXPECT_EQ(read.energyDomains, true);
    EXPECT_EQ(read.sleepPerNight, 9);
    EXPECT_EQ(read.estimatedBaseline, 40);
    EXPECT_EQ(read.ownSymptoms, setup.ownSymptoms);
    EXPECT_EQ(read.disclaimerShown, true);
    // A backup's copy of the bytes reads the same.
    EXPECT_EQ(StoredSetup::fromValues(*SettingsStore::parse(store.serialized())).startDate, setup.startDate);

    storedSetup::writeSettings(store, false, 60);
    read = StoredSetup::read(store);
    EXPECT_EQ(read.energyDomains, false);
    EXPECT_EQ(read.estimatedBaseline, 60);

    storedSetup::beginAnew(store, 4);
    read = StoredSetup::read(store);
    EXPECT_FALSE(read.finished);
    EXPECT_EQ(read.diaryNumber, 4);
    EXPECT_FALSE(read.startDate || read.weeks || read.symptoms || read.energyDomains || read.sleepPerNight
                 || read.ownSymptoms);
    EXPECT_EQ(read.disclaimerShown, true);
    EXPECT_EQ(storedSetup::lowLight(store), true);   // the theme outlasts the diary

    // An empty store: diary 1, nothing set up, no theme chosen.
    SettingsStore empty(folder.path() + "/none");
    read = StoredSetup::read(empty);
    EXPECT_EQ(read.diaryNumber, 1);
    EXPECT_FALSE(read.namedDiary || read.finished || read.disclaimerShown);
    EXPECT_FALSE(storedSetup::lowLight(empty));
}
