// New Diary's set-up wizard over real files: nothing changes until its "All Done", "Cancel" goes
// back to the current diary as it was, a quit anywhere before "All Done" starts the next run on
// the current diary, and "All Done" backs up the diary that ends and the one that begins.

#include "app/HomeScreen.h"
#include "screens/archive/ArchiveScreen.h"
#include "screens/archive/NewDiaryPage.h"
#include "screens/setup/SetupWizard.h"
#include "storage/Backups.h"
#include "storage/StoredSetup.h"
#include "tests/archive/ArchiveFixture.h"
#include "tests/storage/DiaryFiles.h"

#include <QProcess>

#include <functional>
#include <memory>
#include <vector>

using namespace vaylo;
using namespace vaylo::test;

namespace {

// The current diary of every test: three weeks, energy domains, 7 hours of sleep, an own symptom.
DiarySetup currentDiary()
{
    DiarySetup d;
    d.weeks = 3;
    d.energyDomains = true;
    d.sleepPerNight = 7;
    d.symptoms = {"Exhaustion", "PENE", "Joint Pain", "Tinnitus"};
    d.ownSymptoms = {"Tinnitus"};
    d.estimatedBaseline = 40;
    return d;
}

// Everything of the diary on disk: the database, the settings file and the backups' names.
struct DiskState {
    QByteArray database;
    QByteArray store;
    QStringList backups;
    bool operator==(const DiskState &) const = default;
};

} // namespace

class NewDiaryWizard : public ArchiveFixture {
protected:
    void SetUp() override
    {
        seedDiary(currentDiary());
        for (int day = 1; day <= 3; ++day)
            seedDay(1, day, segments(16, "sleep", "low"), "5,1,2,3", "20,40,10,30", QString("day %1").arg(day));
        clock.set(at(2024, 3, 7, 10, 0));
    }

    DiskState onDisk() const
    {
        return {bytesOf(paths.databaseFile()), bytesOf(paths.settingsFile()),
                QDir(backupsFolder()).entryList(QDir::Files, QDir::Name)};
    }
    QString backupsFolder() const { return QDir(paths.storageDir).filePath("backups"); }
    std::vector<std::unique_ptr<TempFolder>> runs;   // the folders of the crash test's runs

    // The new-diary page's "New Diary": the wizard.
    SetupWizard *openWizard()
    {
        app->newDiaryPage();
        flushDeletes();
        if (auto *page = screen<NewDiaryPage>())
            page->newDiaryPressed();
        flushDeletes();
        return screen<SetupWizard>();
    }
    // Page 1 of the next diary filled in: four weeks, Muscle Pain, an own symptom typed.
    static void fillPageOne(SetupWizard &w)
    {
        w.durationPressed(4);
        w.symptomPressed(4);
        w.addMorePressed();
        w.ownFocusGained(2);
        w.ownTextEdited(2, "Nausea");
        w.ownFocusLost(2);
    }
    // Page 2 filled in: energy domains left off, 9 hours, 60 %.
    static void fillPageTwo(SetupWizard &w)
    {
        w.hourPressed(9);
        w.baselineSlider()->release(600);
    }

    // The current diary's continue home, with everything of its set-up, as before New Diary.
    void expectCurrentDiaryHome()
    {
        auto *home = screen<HomeScreen>();
        ASSERT_NE(home, nullptr);
        EXPECT_FALSE(home->firstRun());
        EXPECT_EQ(home->mainButtonText(), "CONTINUE DIARY");
        EXPECT_EQ(home->estimatedPercent(), "40%");
        EXPECT_TRUE(app->bottomMenu().shown());
        const DiarySetup d = currentDiary();
        const AppState &s = app->state;
        EXPECT_EQ(s.diaryNumber, 1);
        EXPECT_EQ(s.start_date, d.start);
        EXPECT_EQ(s.dayNumber, 3);
        EXPECT_EQ(s.currentDiaryDuration, 3);
        EXPECT_EQ(s.saveSymptoms, d.symptoms);
        EXPECT_EQ(s.additionalSymptoms, d.ownSymptoms);
        EXPECT_TRUE(s.saveEnergyDomain);
        EXPECT_EQ(s.sleepPerNight, 7);
        EXPECT_EQ(s.estimatedBaseline, 40);
    }
};

TEST_F(NewDiaryWizard, CancelGoesBackToTheCurrentDiaryWithNothingChanged)
{
    start();
    const DiskState before = onDisk();
    for (const bool filled : {false, true}) {
        SCOPED_TRACE(filled ? "page 1 filled in" : "page 1 as entered");
        SetupWizard *w = openWizard();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->canCancel());
        EXPECT_EQ(w->ownTexts().front(), "Tinnitus");   // the current diary's own symptom offered again
        if (filled)
            fillPageOne(*w);
        w->cancelPressed();
        flushDeletes();
        expectCurrentDiaryHome();
        EXPECT_FALSE(app->popups().isOpen());
        EXPECT_EQ(onDisk(), before);
    }

    // Page 2 has no way back: a press meant for page 1 does nothing there.
    SetupWizard *w = openWizard();
    ASSERT_NE(w, nullptr);
    fillPageOne(*w);
    w->nextPagePressed();
    ASSERT_EQ(w->page(), 2);
    w->cancelPressed();
    flushDeletes();
    EXPECT_EQ(screen<SetupWizard>(), w);

    restart();
    expectCurrentDiaryHome();
    EXPECT_EQ(onDisk(), before);
}

// The first set-up and the one after a deleted diary have no current diary to go back to.
TEST_F(NewDiaryWizard, AWizardWithNothingToGoBackToHasNoCancel)
{
    const std::pair<const char *, std::function<SetupWizard *()>> ways[] = {
        {"first start",
         [this] {
             QFile::remove(paths.databaseFile());
             QFile::remove(paths.settingsFile());
             start();
             app->popups().nextPressed();   // the disclaimer
             screen<HomeScreen>()->mainButtonPressed();
             flushDeletes();
             return screen<SetupWizard>();
         }},
        {"after a delete",
         [this] {
             start();
             app->newDiaryPage();
             flushDeletes();
             screen<NewDiaryPage>()->deleteDiaryPressed();
             app->popups().firstPressed();
             flushDeletes();
             return screen<SetupWizard>();
         }},
    };
    for (const auto &[name, open] : ways) {
        SCOPED_TRACE(name);
        SetupWizard *w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->canCancel());
        w->cancelPressed();
        flushDeletes();
        EXPECT_EQ(screen<SetupWizard>(), w);
    }
}

// The app object destroyed anywhere before "All Done" (a quit), then started again over the
// same files: the current diary, as before New Diary was pressed.
TEST_F(NewDiaryWizard, AQuitBeforeAllDoneStartsOnTheCurrentDiary)
{
    const std::pair<const char *, std::function<void(SetupWizard &)>> stages[] = {
        {"page 1 as entered", [](SetupWizard &) {}},
        {"page 1 filled in", [](SetupWizard &w) { fillPageOne(w); }},
        {"page 2 as entered",
         [](SetupWizard &w) {
             fillPageOne(w);
             w.nextPagePressed();
         }},
        {"page 2 filled in",
         [](SetupWizard &w) {
             fillPageOne(w);
             w.nextPagePressed();
             fillPageTwo(w);
         }},
    };
    start();
    const DiskState before = onDisk();
    for (const auto &[name, reach] : stages) {
        SCOPED_TRACE(name);
        SetupWizard *w = openWizard();
        ASSERT_NE(w, nullptr);
        reach(*w);
        stop();
        EXPECT_EQ(onDisk(), before);
        start();
        expectCurrentDiaryHome();
        EXPECT_FALSE(app->popups().isOpen());
        EXPECT_EQ(onDisk(), before);
    }
}

TEST_F(NewDiaryWizard, AllDoneBeginsTheNextDiaryAndBacksUpTheDiaryThatEndsAndTheOneThatBegins)
{
    start();
    const DiskState before = onDisk();
    const QByteArray storeBefore = before.store;
    SetupWizard *w = openWizard();
    ASSERT_NE(w, nullptr);
    fillPageOne(*w);
    w->nextPagePressed();
    fillPageTwo(*w);
    clock.set(at(2024, 3, 7, 10, 5));
    w->donePressed();
    flushDeletes();

    auto *home = screen<HomeScreen>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->mainButtonText(), "CONTINUE DIARY");
    EXPECT_EQ(home->estimatedPercent(), "60%");
    EXPECT_EQ(app->state.diaryNumber, 2);
    EXPECT_EQ(app->state.start_date, at(2024, 3, 7, 10, 0));   // when the wizard was entered
    const StoredSetup stored = StoredSetup::read(SettingsStore(paths.settingsFile()));
    EXPECT_EQ(stored.namedDiary, 2);
    EXPECT_EQ(stored.weeks, 4);
    EXPECT_EQ(stored.sleepPerNight, 9);
    EXPECT_EQ(stored.energyDomains, false);
    EXPECT_EQ(stored.symptoms, (QStringList{"Exhaustion", "PENE", "Muscle Pain", "Tinnitus", "Nausea"}));
    EXPECT_EQ(stored.disclaimerShown, true);
    EXPECT_EQ(rowsOf(1, "vaylo_diary_data"), 3);
    EXPECT_EQ(rowsOf(1, "vaylo_settings"), 3);
    EXPECT_EQ(rowsOf(2, "vaylo_settings"), 3);

    // Made at "All Done": the diary that ends with its settings, then the new set-up.
    std::optional<BackupInfo> ended, begun;
    for (const BackupInfo &b : backups::list(backupsFolder())) {
        if (before.backups.contains(QFileInfo(b.file).fileName()))
            continue;
        (b.reason == BackupReason::BeforeNewDiary ? ended : begun) = b;
        EXPECT_TRUE(b.reason == BackupReason::BeforeNewDiary || b.reason == BackupReason::AfterSetUp);
    }
    ASSERT_TRUE(ended && begun);
    EXPECT_EQ(ended->settings, storeBefore);
    EXPECT_EQ(begun->settings, bytesOf(paths.settingsFile()));
    EXPECT_EQ(begun->diaries, 2);

    // The diary that ended is in the archive.
    app->archive();
    flushDeletes();
    auto *archive = screen<ArchiveScreen>();
    ASSERT_NE(archive, nullptr);
    ASSERT_EQ(archive->buttons().size(), 1u);
    EXPECT_EQ(archive->buttons()[0].diaryNumber, 1);
}

// "All Done" that cannot store the next diary: the user is told, stays on page 2 with the
// choices made, the current diary is whole on disk and in the app, and the next press makes it.
TEST_F(NewDiaryWizard, AllDoneThatCannotBeStoredKeepsTheCurrentDiary)
{
    struct Case {
        const char *name;
        std::function<std::function<void()>()> block;   // returns the release
        const char *words;
    };
    const Case cases[] = {
        {"no backup can be made first",
         [this]() -> std::function<void()> {
             // A file stands where the backups folder goes.
             QDir(backupsFolder()).removeRecursively();
             writeBytes(backupsFolder(), "not a folder");
             return [this] { QFile::remove(backupsFolder()); };
         },
         "a backup of your diary could not be made"},
        {"the settings file cannot be written",
         [this]() -> std::function<void()> {
             auto blocked = std::make_shared<StoreBlocked>(paths);
             return [blocked]() mutable { blocked.reset(); };
         },
         "could not store its settings"},
        {"the database refuses the rows",
         [this]() -> std::function<void()> {
             app->db().raw().exec("CREATE TRIGGER refuse BEFORE INSERT ON vaylo_settings BEGIN SELECT RAISE(ABORT, 'refused'); END");
             return [this] { app->db().raw().exec("DROP TRIGGER refuse"); };
         },
         "could not be written"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder caseFolder;
        paths.storageDir = caseFolder.path();
        SetUp();
        start();
        SetupWizard *w = openWizard();
        ASSERT_NE(w, nullptr);
        fillPageOne(*w);
        w->nextPagePressed();
        fillPageTwo(*w);
        const auto storeInMemory = app->settings().values();
        const QByteArray storeFile = bytesOf(paths.settingsFile());
        std::function<void()> release = c.block();
        w->donePressed();
        flushDeletes();
        ASSERT_EQ(screen<SetupWizard>(), w);
        EXPECT_EQ(w->page(), 2);
        ASSERT_TRUE(app->popups().isOpen());
        EXPECT_EQ(app->popups().textElement(), "failureText");
        EXPECT_TRUE(app->popups().message().contains(c.words)) << app->popups().message().toStdString();
        EXPECT_TRUE(app->popups().message().contains("All Done again"));
        EXPECT_EQ(app->state.diaryNumber, 1);
        EXPECT_EQ(app->state.sleepPerNight, 9);   // the choices are still there
        EXPECT_EQ(app->settings().values(), storeInMemory);
        EXPECT_EQ(rowsOf(1), 6);
        EXPECT_EQ(rowsOf(2), 0);
        release();
        EXPECT_EQ(bytesOf(paths.settingsFile()), storeFile);

        app->popups().closePressed();
        w->donePressed();
        flushDeletes();
        ASSERT_NE(screen<HomeScreen>(), nullptr);
        EXPECT_EQ(app->state.diaryNumber, 2);
        EXPECT_EQ(rowsOf(2, "vaylo_settings"), 3);
        stop();
    }
}

// The app in a process of its own, killed in the wizard (tests/archive/new_diary_child.cpp):
// on either page, and right before each write to a database file that "All Done" makes, one
// kill after the other until "All Done" gets through. The next start is always on a whole diary
// at its continue home without a question: the current one, as before New Diary, or, once the
// new diary's rows are written, the new one.
TEST_F(NewDiaryWizard, ACrashAnywhereInTheWizardStartsOnAWholeDiary)
{
    start();   // the day's backup is made, as on any day the user opens the diary
    stop();
    const QString seeded = paths.storageDir;
    const DiskState before = onDisk();
    const auto runChild = [&](const QStringList &args, int &exitCode) {
        TempFolder *run = new TempFolder;
        runs.emplace_back(run);
        paths.storageDir = run->path();
        for (const QString &name : QDir(seeded).entryList(QDir::Files))
            QFile::copy(QDir(seeded).filePath(name), QDir(paths.storageDir).filePath(name));
        QDir().mkpath(backupsFolder());
        for (const QString &name : QDir(QDir(seeded).filePath("backups")).entryList(QDir::Files))
            QFile::copy(QDir(QDir(seeded).filePath("backups")).filePath(name), QDir(backupsFolder()).filePath(name));
        QProcess child;
        child.start(QStringLiteral(VAYLO_NEW_DIARY_CHILD), QStringList{paths.storageDir} + args);
        EXPECT_TRUE(child.waitForFinished(60000));
        const QByteArray out = child.readAllStandardOutput();
        EXPECT_FALSE(out.contains("fail")) << out.toStdString();
        exitCode = child.exitStatus() == QProcess::CrashExit ? -1 : child.exitCode();
        return out;
    };

    for (const char *stage : {"page1", "page2"}) {
        SCOPED_TRACE(stage);
        int exitCode = 0;
        const QByteArray out = runChild({stage}, exitCode);
        ASSERT_TRUE(out.contains("ready")) << out.toStdString();
        EXPECT_EQ(exitCode, -1);
        EXPECT_EQ(onDisk(), before);
        start();
        expectCurrentDiaryHome();
        EXPECT_FALSE(app->popups().isOpen());
        stop();
    }

    int kills = 0, onCurrent = 0, onNew = 0;
    for (int n = 1; n <= 400; ++n) {
        SCOPED_TRACE("killed before write " + std::to_string(n));
        int exitCode = 0;
        const QByteArray out = runChild({"done", QString::number(n)}, exitCode);
        const bool finished = out.contains("done");
        EXPECT_EQ(exitCode, finished ? 0 : -1);
        kills += !finished;
        start();
        auto *home = screen<HomeScreen>();
        ASSERT_NE(home, nullptr) << "asked after a crash at All Done";
        ASSERT_FALSE(home->firstRun());
        EXPECT_EQ(rowsOf(1), 6);   // the current diary is whole, whichever diary goes on
        if (app->state.diaryNumber == 1) {
            ++onCurrent;
            EXPECT_FALSE(finished);
            expectCurrentDiaryHome();
        } else {
            ++onNew;
            EXPECT_EQ(app->state.diaryNumber, 2);
            EXPECT_EQ(app->state.currentDiaryDuration, 4);
            EXPECT_EQ(app->state.sleepPerNight, 9);
            EXPECT_EQ(app->state.estimatedBaseline, 60);
            EXPECT_EQ(rowsOf(2, "vaylo_settings"), 3);
        }
        stop();
        if (finished || HasFailure())
            break;
    }
    EXPECT_GE(kills, 3);
    EXPECT_GE(onCurrent, 1);
    EXPECT_GE(onNew, 1);
}
