// A lost, damaged or wrong settings file at start-up: the current diary goes on from the
// database (and the newest backup), the user is told, and no diary number is used twice.

#include "screens/archive/NewDiaryPage.h"
#include "screens/setup/RecoveryPage.h"
#include "screens/setup/SettingsPage.h"
#include "screens/setup/SetupWizard.h"
#include "tests/storage/DiaryFiles.h"
#include "tests/stress/StoredRows.h"
#include "tests/support/AppFixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>

namespace vaylo::test {
namespace {

enum class StoreLoss { Deleted, Garbage, ClaimsMissingDiary };

struct RecoveryCase {
    const char *name;
    StoreLoss loss;
    bool withBackup;
};

class Recovery : public AppFixture, public ::testing::WithParamInterface<RecoveryCase> {
protected:
    // Two diaries as a user leaves them: the first with three days, then New Diary and a second
    // one of three weeks, 7 hours of sleep and energy domains, with two days.
    void seedTwoDiaries()
    {
        DiarySetup first;
        seedDiary(first);
        for (int day = 1; day <= 3; ++day)
            seedDay(1, day, segments(16, "sleep", "low"), QString("3,4,5"), std::nullopt, QString("first %1").arg(day));
        second.diaryNumber = 2;
        second.start = at(2024, 4, 2, 9, 15);
        second.weeks = 3;
        second.sleepPerNight = 7;
        second.energyDomains = true;
        second.symptoms = {"Exhaustion", "PENE", "Muscle Pain", "Tinnitus"};
        second.ownSymptoms = {"Tinnitus"};
        second.estimatedBaseline = 30;
        seedDiary(second);
        seedDay(2, 1, segments(14, "sleep", "rest"), QString("6,2,1,0"), QString("40,20,20,20"));
        seedDay(2, 2, segments(14, "sleep", "medium"), QString("5,2,1,0"));
    }

    // New Diary, its wizard filled in and "All Done" pressed; the new diary's number.
    int newDiaryThroughItsWizard()
    {
        app->newDiaryPage();
        flushDeletes();
        screen<NewDiaryPage>()->newDiaryPressed();
        flushDeletes();
        SetupWizard *w = screen<SetupWizard>();
        if (!w) {
            ADD_FAILURE() << "no wizard";
            return 0;
        }
        w->durationPressed(2);
        w->symptomPressed(3);
        w->nextPagePressed();
        w->hourPressed(8);
        w->baselineSlider()->setValueByUser(40);
        w->donePressed();
        flushDeletes();
        EXPECT_NE(screen<HomeScreen>(), nullptr) << app->popups().message().toStdString();
        return app->state.diaryNumber;
    }

    Rows rowsOnDisk()
    {
        SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READONLY);
        return storedRows(db);
    }

    void loseStore(StoreLoss loss)
    {
        switch (loss) {
        case StoreLoss::Deleted:
            QFile::remove(paths.settingsFile());
            break;
        case StoreLoss::Garbage:
            writeBytes(paths.settingsFile(), "{\"values\": 12, garbage");
            break;
        case StoreLoss::ClaimsMissingDiary: {
            DiarySetup ghost = second;
            ghost.diaryNumber = 5;
            writeStore(ghost);
            break;
        }
        }
    }

    DiarySetup second;
};

TEST_P(Recovery, TheCurrentDiaryContinuesTheUserIsToldAndNothingIsUsedTwice)
{
    const RecoveryCase &c = GetParam();
    clock.set(at(2024, 4, 3, 10, 0));
    seedTwoDiaries();
    if (c.withBackup) {
        start();
        app->backups().backUpNow();
        stop();
    }
    const Rows before = rowsOnDisk();
    loseStore(c.loss);

    start();
    EXPECT_EQ(app->state.diaryNumber, 2);
    EXPECT_EQ(app->state.saveSymptoms, second.symptoms);
    EXPECT_EQ(app->state.additionalSymptoms, second.ownSymptoms);
    EXPECT_EQ(app->state.estimatedBaseline, 30);
    EXPECT_EQ(app->state.start_date.date(), second.start.date());
    EXPECT_TRUE(app->state.disclaimerShown);
    EXPECT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().titleElement(), "recoveredTitle");
    EXPECT_TRUE(app->popups().message().contains("2 April 2024")) << app->popups().message().toStdString();

    if (c.withBackup) {
        // What only the store held comes from the backup, start moment included.
        ASSERT_NE(screen<HomeScreen>(), nullptr);
        EXPECT_EQ(app->state.start_date, second.start);
        EXPECT_TRUE(app->popups().message().contains("backup of 3 April 2024, 10:00"));
    } else {
        // Asked once, with what the records suggest chosen: two weeks cover day 2, energy domains
        // were recorded, and 14 half-hours of sleep are 7 hours.
        RecoveryPage *page = screen<RecoveryPage>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->durationSelected(), 2);
        EXPECT_TRUE(page->energyDomainsOn());
        EXPECT_EQ(page->sleepPerNight(), 7);
        app->popups().closePressed();
        page->durationPressed(3);
        page->continuePressed();
        flushDeletes();
        ASSERT_NE(screen<HomeScreen>(), nullptr);
    }
    EXPECT_EQ(app->state.currentDiaryDuration, 3);
    EXPECT_EQ(app->state.sleepPerNight, 7);
    EXPECT_TRUE(app->state.saveEnergyDomain);
    EXPECT_EQ(rowsOnDisk(), before);

    // Not asked again: the store now holds the diary.
    restart();
    EXPECT_NE(screen<HomeScreen>(), nullptr);
    EXPECT_FALSE(app->popups().isOpen());
    EXPECT_EQ(app->state.diaryNumber, 2);
    EXPECT_EQ(app->state.currentDiaryDuration, 3);

    // The next diary gets a number no diary has used, and nothing before it changes.
    EXPECT_EQ(newDiaryThroughItsWizard(), 3);
    Rows after = rowsOnDisk();
    ASSERT_EQ(after.size(), before.size() + 3);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
}

INSTANTIATE_TEST_SUITE_P(
    StoreLost, Recovery,
    ::testing::Values(RecoveryCase{"deleted", StoreLoss::Deleted, false},
                      RecoveryCase{"deletedWithBackup", StoreLoss::Deleted, true},
                      RecoveryCase{"garbage", StoreLoss::Garbage, false},
                      RecoveryCase{"garbageWithBackup", StoreLoss::Garbage, true},
                      RecoveryCase{"claimsMissingDiary", StoreLoss::ClaimsMissingDiary, false},
                      RecoveryCase{"claimsMissingDiaryWithBackup", StoreLoss::ClaimsMissingDiary, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Recovery, ADamagedStoreIsKeptAsideAndAnEmptyDiaryFileStartsAfreshWithWordsSaidOnce)
{
    ensureDatabase();
    writeBytes(paths.settingsFile(), "not a store");
    start();
    EXPECT_TRUE(app->popups().isOpen());
    EXPECT_TRUE(app->popups().message().contains("nothing recorded is lost"));
    EXPECT_EQ(app->state.estimatedBaseline, 999);
    EXPECT_TRUE(app->state.disclaimerShown);
    const QStringList aside = QDir(paths.storageDir).entryList({"brenlow.json.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(bytesOf(QDir(paths.storageDir).filePath(aside.first())), "not a store");
    restart();
    EXPECT_FALSE(app->popups().isOpen());
}

TEST_F(Recovery, AFirstStartOnANewDeviceIsNotARecovery)
{
    start();
    EXPECT_EQ(app->popups().titleElement(), "disclaimerTitle");
    EXPECT_FALSE(app->state.disclaimerShown);
}

TEST_F(Recovery, TheSetUpWizardNeverGivesANewDiaryANumberTheDatabaseUses)
{
    // A store that names diary 1 without a set-up, as a new diary begun over a lost store would,
    // while the database holds diary 1 and day records of a diary 4 without settings rows.
    DiarySetup first;
    seedDiary(first);
    seedDay(1, 1, segments(16, "sleep", "low"));
    seedDay(4, 1, segments(16, "sleep", "low"));
    SettingsStore store(paths.settingsFile());
    store.clear();
    store.setInt("diaryNumber", 1);
    store.setBool("disclaimerShown", true);
    store.flush();
    const Rows before = rowsOnDisk();

    start();
    ASSERT_EQ(app->state.estimatedBaseline, 999);
    app->firstNewDiary();
    flushDeletes();
    SetupWizard *w = screen<SetupWizard>();
    ASSERT_NE(w, nullptr);
    w->durationPressed(2);
    w->symptomPressed(3);
    w->nextPagePressed();
    w->hourPressed(8);
    w->baselineSlider()->setValueByUser(40);
    w->donePressed();
    flushDeletes();
    ASSERT_NE(screen<HomeScreen>(), nullptr) << app->popups().message().toStdString();
    EXPECT_EQ(app->state.diaryNumber, 5);
    Rows after = rowsOnDisk();
    ASSERT_EQ(after.size(), before.size() + 3);
    EXPECT_TRUE(std::equal(before.begin(), before.end() - 3, after.begin()));
}

} // namespace
} // namespace vaylo::test

namespace vaylo::test {
namespace {

TEST_F(Recovery, ANewDiaryNeverTakesTheNumberOfDayRecordsWithoutASetUp)
{
    DiarySetup first;
    seedDiary(first);
    seedDay(7, 1, segments(16, "sleep", "low"));   // left by a damaged file: no settings rows
    start();
    EXPECT_EQ(newDiaryThroughItsWizard(), 8);
}

} // namespace
} // namespace vaylo::test

namespace vaylo::test {
namespace {

// A change of the current diary's set-up, made from its home screen through the screens.
struct SetUpChange {
    const char *name;
    StoreLoss loss;
    void (*change)(AppFixture &, VayloDiary &);
    // What only the settings file held after the change.
    int diaryNumber, weeks, sleepPerNight;
    bool energyDomains;
    int estimatedBaseline;
    QDateTime start;
};

void PrintTo(const SetUpChange &c, std::ostream *os)
{
    *os << c.name;
}

const QDateTime kFirstSetUp = at(2024, 4, 2, 9, 15);
const QDateTime kChanged = at(2024, 4, 2, 11, 40);

class SetUpBackedUp : public AppFixture, public ::testing::WithParamInterface<SetUpChange> {
public:
    template <typename T>
    T *current() const
    {
        return screen<T>();
    }
    using AppFixture::clock;
    static void flush() { flushDeletes(); }
};

// Each change of a set-up is in a backup the moment it is made: a settings file lost or damaged
// right after it brings back the set-up from that backup, and the user is asked nothing.
TEST_P(SetUpBackedUp, ALostSettingsFileRightAfterASetUpChangeAsksNothing)
{
    const SetUpChange &c = GetParam();
    // A first diary, set up in the wizard: three weeks, energy domains, 7 hours, 30 %.
    clock.set(kFirstSetUp);
    start();
    app->popups().nextPressed();   // the disclaimer
    screen<HomeScreen>()->mainButtonPressed();
    flushDeletes();
    SetupWizard *w = screen<SetupWizard>();
    ASSERT_NE(w, nullptr);
    w->durationPressed(3);
    w->symptomPressed(4);
    w->nextPagePressed();
    w->energyDomainsPressed();
    w->hourPressed(7);
    w->baselineSlider()->setValueByUser(30);
    w->donePressed();
    flushDeletes();
    ASSERT_NE(screen<HomeScreen>(), nullptr);
    clock.set(kChanged);
    c.change(*this, *app);
    ASSERT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();
    stop();

    switch (c.loss) {
    case StoreLoss::Deleted: QFile::remove(paths.settingsFile()); break;
    default: writeBytes(paths.settingsFile(), "{\"values\": 12, garbage"); break;
    }
    clock.set(kChanged.addSecs(600));
    start();
    auto *home = screen<HomeScreen>();
    ASSERT_NE(home, nullptr) << "asked again what only the settings file held";
    EXPECT_FALSE(home->firstRun());
    EXPECT_EQ(home->mainButtonText(), "CONTINUE DIARY");
    ASSERT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().titleElement(), "recoveredTitle");
    EXPECT_TRUE(app->popups().message().contains("from your backup of 2 April 2024, 11:40"))
        << app->popups().message().toStdString();
    EXPECT_FALSE(app->popups().message().contains("0 recorded days"));
    const AppState &s = app->state;
    EXPECT_EQ(s.diaryNumber, c.diaryNumber);
    EXPECT_EQ(s.currentDiaryDuration, c.weeks);
    EXPECT_EQ(s.sleepPerNight, c.sleepPerNight);
    EXPECT_EQ(s.saveEnergyDomain, c.energyDomains);
    EXPECT_EQ(s.estimatedBaseline, c.estimatedBaseline);
    EXPECT_EQ(s.start_date, c.start);

    restart();
    EXPECT_NE(screen<HomeScreen>(), nullptr);
    EXPECT_FALSE(app->popups().isOpen());
    EXPECT_EQ(app->state.diaryNumber, c.diaryNumber);
}

void newDiarySameDay(AppFixture &f, VayloDiary &app)
{
    auto &t = static_cast<SetUpBackedUp &>(f);
    app.newDiaryPage();
    SetUpBackedUp::flush();
    t.current<NewDiaryPage>()->newDiaryPressed();
    SetUpBackedUp::flush();
    SetupWizard *w = t.current<SetupWizard>();
    ASSERT_NE(w, nullptr);
    w->durationPressed(4);
    w->symptomPressed(5);
    w->nextPagePressed();
    w->hourPressed(9);
    w->baselineSlider()->setValueByUser(60);
    w->donePressed();
    SetUpBackedUp::flush();
    ASSERT_NE(t.current<HomeScreen>(), nullptr);
}

void savedSettingsPage(AppFixture &f, VayloDiary &app)
{
    auto &t = static_cast<SetUpBackedUp &>(f);
    app.settingsPage();
    SetUpBackedUp::flush();
    SettingsPage *page = t.current<SettingsPage>();
    ASSERT_NE(page, nullptr);
    page->energyDomainsPressed();
    page->baselineSlider()->setValueByUser(70);
    page->savePressed();
    EXPECT_EQ(page->saveText(), "Saved");
    app.main();
    SetUpBackedUp::flush();
}

INSTANTIATE_TEST_SUITE_P(
    EveryChange, SetUpBackedUp,
    ::testing::Values(
        SetUpChange{"newDiarySameDayDeleted", StoreLoss::Deleted, newDiarySameDay, 2, 4, 9, false, 60, kChanged},
        SetUpChange{"newDiarySameDayDamaged", StoreLoss::Garbage, newDiarySameDay, 2, 4, 9, false, 60, kChanged},
        SetUpChange{"settingsPageDeleted", StoreLoss::Deleted, savedSettingsPage, 1, 3, 7, false, 70, kFirstSetUp},
        SetUpChange{"settingsPageDamaged", StoreLoss::Garbage, savedSettingsPage, 1, 3, 7, false, 70, kFirstSetUp}),
    [](const auto &info) { return std::string(info.param.name); });

// The store's JSON with one value changed by `edit` ("values" of the store).
void editStore(const QString &file, const std::function<void(QJsonObject &values)> &edit)
{
    QJsonObject root = QJsonDocument::fromJson(bytesOf(file)).object();
    QJsonObject values = root["values"].toObject();
    edit(values);
    root["values"] = values;
    writeBytes(file, QJsonDocument(root).toJson());
}

QJsonObject typed(const char *type, const QJsonValue &value)
{
    return QJsonObject{{"type", type}, {"value", value}};
}

struct HostileValue {
    const char *name;
    std::function<void(QJsonObject &)> edit;
};

// A settings store whose values this app could not have written is damaged, whatever the JSON
// around them: the current diary goes on from the database, the user is told, the file is kept
// aside, and the disclaimer is not shown again.
TEST_F(Recovery, AStoreValueOfTheWrongTypeOrRangeIsRecoveredFromLikeADamagedFile)
{
    const std::vector<HostileValue> cases = {
        {"diaryNumber a bool", [](QJsonObject &v) { v["diaryNumber"] = typed("bool", true); }},
        {"diaryNumber missing", [](QJsonObject &v) { v.remove("diaryNumber"); }},
        {"diaryNumber 0", [](QJsonObject &v) { v["diaryNumber"] = typed("int", 0); }},
        {"diaryNumber a fraction", [](QJsonObject &v) { v["diaryNumber"] = typed("int", 1.5); }},
        {"diaryNumber beyond an int", [](QJsonObject &v) { v["diaryNumber"] = typed("int", 1e300); }},
        {"estimatedBaseline missing", [](QJsonObject &v) { v.remove("estimatedBaseline"); }},
        {"estimatedBaseline a bool", [](QJsonObject &v) { v["estimatedBaseline"] = typed("bool", false); }},
        {"estimatedBaseline 999", [](QJsonObject &v) { v["estimatedBaseline"] = typed("int", 999); }},
        {"disclaimerShown a number", [](QJsonObject &v) { v["disclaimerShown"] = typed("int", 1); }},
        {"sleepPerNight 0", [](QJsonObject &v) { v["sleepPerNight"] = typed("int", 0); }},
        {"sleepPerNight 25", [](QJsonObject &v) { v["sleepPerNight"] = typed("int", 25); }},
        {"currentDiaryDuration negative", [](QJsonObject &v) { v["currentDiaryDuration"] = typed("int", -2); }},
        {"saveSymptoms a text", [](QJsonObject &v) { v["saveSymptoms"] = typed("textList", "Exhaustion"); }},
        {"saveEnergyDomain missing", [](QJsonObject &v) { v.remove("saveEnergyDomain"); }},
        {"start_date a list", [](QJsonObject &v) { v["start_date"] = typed("textList", QJsonArray{"1"}); }},
        {"lowLight a number", [](QJsonObject &v) { v["lowLight"] = typed("int", 1); }},
    };
    clock.set(at(2024, 4, 3, 10, 0));
    seedTwoDiaries();
    const Rows before = rowsOnDisk();
    for (const HostileValue &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString &aside : QDir(paths.storageDir).entryList({"brenlow.json.damaged-*"}))
            QFile::remove(QDir(paths.storageDir).filePath(aside));
        DiarySetup hostile = second;
        hostile.disclaimerShown = false;   // not shown again all the same
        writeStore(hostile);
        editStore(paths.settingsFile(), c.edit);
        const QByteArray written = bytesOf(paths.settingsFile());

        start();
        EXPECT_EQ(app->state.diaryNumber, 2);
        EXPECT_EQ(app->state.estimatedBaseline, 30);
        EXPECT_EQ(app->state.start_date.date(), second.start.date());
        EXPECT_TRUE(app->state.disclaimerShown);
        EXPECT_EQ(app->popups().titleElement(), "recoveredTitle");
        EXPECT_TRUE(app->popups().message().contains("could not be read")) << app->popups().message().toStdString();
        const QStringList aside = QDir(paths.storageDir).entryList({"brenlow.json.damaged-*"});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(bytesOf(QDir(paths.storageDir).filePath(aside.first())), written);
        EXPECT_EQ(rowsOnDisk(), before);
        stop();
    }
}

// A start moment no day can be counted from takes the diary's start date row: the day is counted
// from it, and the store keeps it from then on; nothing else is asked or told.
TEST_F(Recovery, AStartMomentNoDayCanBeCountedFromFallsBackToTheStartDateRow)
{
    const std::vector<HostileValue> cases = {
        {"1e300", [](QJsonObject &v) { v["start_date"] = typed("dateTime", 1e300); }},
        {"-1e300", [](QJsonObject &v) { v["start_date"] = typed("dateTime", -1e300); }},
        {"the year 1", [](QJsonObject &v) { v["start_date"] = typed("dateTime", -62135596800000.0); }},
        {"missing", [](QJsonObject &v) { v.remove("start_date"); }},
    };
    clock.set(at(2024, 4, 3, 10, 0));
    seedTwoDiaries();
    for (const HostileValue &c : cases) {
        SCOPED_TRACE(c.name);
        writeStore(second);
        editStore(paths.settingsFile(), c.edit);
        start();
        EXPECT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();
        EXPECT_EQ(app->state.diaryNumber, 2);
        EXPECT_EQ(app->state.start_date, QDateTime(QDate(2024, 4, 2), QTime(12, 0)));
        EXPECT_EQ(app->state.dayNumber, 2);
        EXPECT_EQ(app->state.currentDiaryDuration, 3);
        restart();
        EXPECT_EQ(app->state.start_date, QDateTime(QDate(2024, 4, 2), QTime(12, 0)));
        EXPECT_TRUE(QDir(paths.storageDir).entryList({"brenlow.json.damaged-*"}).isEmpty());
        stop();
    }
}

// A settings file that is no regular file (a FIFO, a folder) is damaged, and start-up never waits on it.
TEST_F(Recovery, ASettingsFileThatIsAFifoIsDamagedAndStartUpGoesOn)
{
    clock.set(at(2024, 4, 3, 10, 0));
    seedTwoDiaries();
    QFile::remove(paths.settingsFile());
    ASSERT_EQ(::mkfifo(QFile::encodeName(paths.settingsFile()).constData(), 0600), 0);
    start();
    EXPECT_EQ(app->state.diaryNumber, 2);
    EXPECT_EQ(app->popups().titleElement(), "recoveredTitle");
}

} // namespace
} // namespace vaylo::test
