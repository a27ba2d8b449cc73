// Every write the app's screens make, against failing I/O: the app runs over tests/support/FaultVfs,
// the n-th write or sync of the database fails (n = 1, 2, 3 ... until the write gets through), and
// for the writes that flush the settings store, the store's folder cannot take the file. Each failing
// press tells the user (the failure pop-up), stays on its page with what the user entered, leaves no
// part of the write and loses nothing stored before; the next press, once the device works again,
// makes the write.

#include "app/HomeScreen.h"
#include "platform/ScreenCapture.h"
#include "screens/archive/ArchiveScreen.h"
#include "screens/archive/NewDiaryPage.h"
#include "screens/recording/DayFlowScreen.h"
#include "screens/reports/ReportsScreen.h"
#include "screens/setup/SettingsPage.h"
#include "screens/setup/SetupWizard.h"
#include "storage/Encodings.h"
#include "tests/stress/StoredRows.h"
#include "tests/support/AppFixture.h"
#include "tests/support/FaultVfs.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace vaylo;
using namespace vaylo::test;

namespace {

using VfsOp = FaultVfs::Operation;

struct FaultKind {
    const char *name;
    VfsOp operation;
    int error;
    bool persistent;
};

const FaultKind kFaults[] = {
    {"one write fails", VfsOp::Write, SQLITE_IOERR_WRITE, false},
    {"one sync fails", VfsOp::Sync, SQLITE_IOERR_FSYNC, false},
    {"the disk is full", VfsOp::Write, SQLITE_FULL, true},
    {"syncing stops working", VfsOp::Sync, SQLITE_IOERR_FSYNC, true},
};

// Far more writes and syncs than any one press makes.
constexpr int kMaxCalls = 400;

QString segmentsText(const QString &level, int recorded = 48)
{
    QStringList l;
    for (int i = 0; i < 48; ++i)
        l << (i < recorded ? level : QStringLiteral("none"));
    return l.join(',');
}

// A comment long enough to spill over several database pages, so that a write near it touches many.
QString longComment(const QString &words)
{
    return words.repeated(20 * 1024 / int(words.size()) + 1);
}

// Until released, the settings store cannot be written: a folder stands where its file goes
// (a rename onto a folder fails for every user, root too).
class StoreBlocked {
public:
    explicit StoreBlocked(const QString &file) : m_file(file), m_aside(file + ".aside")
    {
        QFile::rename(m_file, m_aside);
        QDir().mkpath(m_file);
    }
    ~StoreBlocked()
    {
        QDir(m_file).removeRecursively();
        QFile::rename(m_aside, m_file);
    }
    StoreBlocked(const StoreBlocked &) = delete;
    StoreBlocked &operator=(const StoreBlocked &) = delete;

private:
    QString m_file, m_aside;
};

class FlowFaults;

// One write of the app: how to reach it, the press that makes it, and what shows that the press
// left the user where they were (`stayed`) or took them on (`movedOn`).
struct FlowWrite {
    const char *name;
    bool writesDatabase;
    bool flushesStore;
    std::function<void(FlowFaults &)> seed;       // into the fixture's files, before start
    std::function<void(FlowFaults &)> reach;      // from start-up to the press, input entered
    std::function<void(FlowFaults &)> press;
    std::function<void(FlowFaults &)> stayed;
    std::function<void(FlowFaults &)> movedOn;
};

void PrintTo(const FlowWrite &w, std::ostream *os)
{
    *os << w.name;
}

class FlowFaults : public AppFixture, public ::testing::WithParamInterface<FlowWrite> {
public:
    using AppFixture::app;
    ~FlowFaults() override { stop(); }   // every connection through the fault VFS closes before it goes

    // A new run over a fresh copy of the seeded files, the app started and led to the press.
    void freshRun()
    {
        stop();
        paths.storageDir = folder.file("run");
        QDir(paths.storageDir).removeRecursively();
        QDir().mkpath(paths.storageDir);
        for (const QString name : {QStringLiteral("vaylodiary.db"), QStringLiteral("brenlow.json")}) {
            if (QFile::exists(seedDir() + "/" + name))
                QFile::copy(seedDir() + "/" + name, paths.storageDir + "/" + name);
        }
        QFile::setPermissions(paths.databaseFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        start();
        GetParam().reach(*this);
        flushDeletes();
    }
    QString seedDir() const { return folder.file("seed"); }

    // What is stored, as a connection of the test's own (not through the fault VFS) sees it,
    // and the settings store as the next start would load it.
    Rows rowsOnDisk() const
    {
        SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READONLY);
        return storedRows(db);
    }
    std::string integrity() const
    {
        SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READONLY);
        return integrityOf(db);
    }
    std::map<QString, SettingsStore::Value> storeOnDisk() const { return SettingsStore(paths.settingsFile()).values(); }

    void pressed()
    {
        GetParam().press(*this);
        flushDeletes();
    }

    // The failure pop-up is open; it closes with its close icon.
    void expectFailureShownAndClose()
    {
        EXPECT_TRUE(app->popups().isOpen());
        EXPECT_EQ(app->popups().textElement(), "failureText");
        EXPECT_FALSE(app->popups().message().isEmpty());
        app->popups().closePressed();
        EXPECT_FALSE(app->popups().isOpen());
    }

    // After a failed press: the page as the user left it, nothing of the write, nothing lost; then
    // the same press, with the device working again, makes the write.
    void expectFailedThenRetried(const Rows &before, const std::map<QString, SettingsStore::Value> &storeBefore,
                                 const std::function<void()> &deviceWorksAgain)
    {
        const FlowWrite &w = GetParam();
        expectFailureShownAndClose();
        w.stayed(*this);
        EXPECT_EQ(app->settings().values(), storeBefore) << "the app's store claims what was not saved";
        deviceWorksAgain();
        // The app's own connection sees what was there before, as does a second one, and the next
        // start would load the store as it was.
        EXPECT_FALSE(sqlite3_get_autocommit(app->db().raw().getHandle()) == 0) << "a transaction was left open";
        EXPECT_EQ(storedRows(app->db().raw()), before);
        EXPECT_EQ(integrity(), "ok");
        EXPECT_EQ(rowsOnDisk(), before);
        EXPECT_EQ(storeOnDisk(), storeBefore);

        pressed();
        EXPECT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();
        w.movedOn(*this);
        EXPECT_EQ(rowsOnDisk(), rowsAfter);
        EXPECT_EQ(storeOnDisk(), storeAfter);
    }

    // A set-up diary `number` with a few days, one of them with a long comment, as the wizard and
    // the recording flow leave it.
    void seedSetUpDiary(int number, bool current, int days)
    {
        DiarySetup d;
        d.diaryNumber = number;
        d.start = at(2024, 3, 1 + 7 * (number - 1), 9, 15);
        d.energyDomains = true;
        d.estimatedBaseline = 30 + 10 * number;
        if (current)
            seedDiary(d);
        else {
            ensureDatabase();
            DiaryDatabase db(paths.databaseFile());
            db.insertDiarySettings(number, encodings::formatStartDate(d.start.date()), d.symptoms.join(','),
                                   QString::number(d.estimatedBaseline));
        }
        for (int day = 1; day <= days; ++day)
            seedDay(number, day, segmentsText("low", day == days ? 30 : 48), QStringLiteral("%1,2,0").arg(day),
                    "20,40,10,30", longComment(QStringLiteral("day %1 of diary %2. ").arg(day).arg(number)));
        if (current)
            clock.set(d.start.addDays(days + 1));
    }
    // The store as the new-diary page leaves it for diary `number`.
    void seedNewDiaryStore(int number)
    {
        SettingsStore store(paths.settingsFile());
        store.clear();
        store.setInt("diaryNumber", number);
        store.setBool("disclaimerShown", true);
        store.flush();
    }

    template <typename T>
    T &on()
    {
        flushDeletes();
        T *s = screen<T>();
        if (!s)
            throw std::runtime_error("not on the expected screen");
        return *s;
    }
    DayFlowScreen &flow() { return on<DayFlowScreen>(); }
    void menuTo(const char *item)
    {
        app->bottomMenu().menuButtonPressed();
        app->bottomMenu().itemPressed(QString::fromLatin1(item));
        flushDeletes();
    }

    FaultVfs vfs;
    Rows rowsAfter;
    std::map<QString, SettingsStore::Value> storeAfter;
};

// --- the writes

const QStringList kPainted = [] {
    QStringList l = segmentsText("none").split(',');
    for (int i = 0; i < 20; ++i)
        l[i] = i < 14 ? "sleep" : "medium";
    return l;
}();

// The editing screen, day `day` opened and 20 circles painted.
void reachActivity(FlowFaults &f, int day)
{
    f.menuTo("menu_edit_date");
    DayFlowScreen &s = f.flow();
    s.dayPressed(day);
    ActivityPage *page = s.activity();
    ASSERT_TRUE(page);
    page->levelPressed("sleep");
    for (int i = 0; i < 14; ++i)
        page->circlePressed(i);
    page->levelPressed("medium");
    for (int i = 14; i < 20; ++i)
        page->circlePressed(i);
    for (int i = 20; i < 48; ++i)
        page->circlePressed(i);   // over what the day had: medium from here on
}
void stayedOnActivity(FlowFaults &f)
{
    DayFlowScreen &s = f.flow();
    ASSERT_EQ(s.currentPage(), DayFlowScreen::Page::Activity);
    QStringList states = kPainted;
    for (int i = 20; i < 48; ++i)
        states[i] = "medium";
    EXPECT_EQ(s.activity()->circleStates(), states);
    EXPECT_EQ(s.activity()->activeButton(), "medium");
}

void reachSymptoms(FlowFaults &f)
{
    reachActivity(f, 2);
    f.flow().nextPressed01();
    SymptomsPage *page = f.flow().symptoms();
    ASSERT_TRUE(page);
    const int scores[] = {7, 3, 9};
    for (int i = 0; i < 3; ++i)
        page->sliders()[i]->setValueByUser(scores[i]);
}

void reachEnergy(FlowFaults &f)
{
    reachSymptoms(f);
    f.flow().nextPressed02();
    EnergyPage *page = f.flow().energy();
    ASSERT_TRUE(page);
    const int split[] = {10, 50, 0, 30};
    for (int i = 0; i < 4; ++i)
        page->sliders()[std::size_t(i)]->setValueByUser(split[i]);
}

const QString kComment = QStringLiteral("Walked to the shop \U0001F6B6, then rested; \u05E0\u05D7\u05EA\u05D9 '); --");

void reachComment(FlowFaults &f)
{
    reachEnergy(f);
    f.flow().nextPressedEnergy();
    CommentBox *box = f.flow().commentBox();
    ASSERT_TRUE(box);
    box->focusGained();
    box->setText(kComment);
}

const std::vector<FlowWrite> &flowWrites()
{
    static const std::vector<FlowWrite> all = {
        {"wizardAllDone", true, true,
         [](FlowFaults &f) {
             f.seedSetUpDiary(1, false, 2);
             f.seedNewDiaryStore(2);
         },
         [](FlowFaults &f) {
             f.on<HomeScreen>().mainButtonPressed();
             SetupWizard &w = f.on<SetupWizard>();
             w.durationPressed(3);
             w.symptomPressed(4);
             w.symptomPressed(6);
             w.ownFocusGained(1);
             w.ownTextEdited(1, QStringLiteral("Tinnitus \U0001F442"));
             w.ownFocusLost(1);
             w.nextPagePressed();
             w.energyDomainsPressed();
             w.hourPressed(7);
             w.baselineSlider()->setValueByUser(60);
         },
         [](FlowFaults &f) { f.on<SetupWizard>().donePressed(); },
         [](FlowFaults &f) {
             SetupWizard &w = f.on<SetupWizard>();
             EXPECT_EQ(w.page(), 2);
             EXPECT_EQ(w.durationSelected(), 3);
             EXPECT_EQ(w.symptomStates(), QStringList({"selected", "selected", "deselected", "selected", "deselected",
                                                       "selected", "deselected", "deselected"}));
             EXPECT_EQ(w.ownTexts().front(), QStringLiteral("Tinnitus \U0001F442"));
             EXPECT_TRUE(w.energyDomainsOn());
             EXPECT_EQ(w.sleepPerNight(), 7);
             EXPECT_EQ(w.baselineSlider()->value(), 60);
             EXPECT_EQ(f.app->state.estimatedBaseline, 60);
             EXPECT_EQ(f.app->state.diaryNumber, 2);
         },
         [](FlowFaults &f) {
             EXPECT_FALSE(f.on<HomeScreen>().firstRun());
             EXPECT_EQ(f.app->state.diaryNumber, 2);
         }},

        {"settingsPageSave", true, true, [](FlowFaults &f) { f.seedSetUpDiary(1, true, 3); },
         [](FlowFaults &f) {
             f.menuTo("menu_settings");
             SettingsPage &p = f.on<SettingsPage>();
             p.energyDomainsPressed();
             p.baselineSlider()->setValueByUser(70);
         },
         [](FlowFaults &f) { f.on<SettingsPage>().savePressed(); },
         [](FlowFaults &f) {
             SettingsPage &p = f.on<SettingsPage>();
             EXPECT_FALSE(p.energyDomainsOn());
             EXPECT_EQ(p.baselineSlider()->value(), 70);
             EXPECT_EQ(p.saveText(), "Save");
             EXPECT_EQ(f.app->state.estimatedBaseline, 70);
         },
         [](FlowFaults &f) { EXPECT_EQ(f.on<SettingsPage>().saveText(), "Saved"); }},

        {"activityNextInserts", true, false, [](FlowFaults &f) { f.seedSetUpDiary(1, true, 3); },
         [](FlowFaults &f) { reachActivity(f, 4); },
         [](FlowFaults &f) { f.flow().nextPressed01(); }, stayedOnActivity,
         [](FlowFaults &f) { EXPECT_EQ(f.flow().currentPage(), DayFlowScreen::Page::Symptoms); }},

        {"activityNextUpdates", true, false, [](FlowFaults &f) { f.seedSetUpDiary(1, true, 3); },
         [](FlowFaults &f) { reachActivity(f, 2); },
         [](FlowFaults &f) { f.flow().nextPressed01(); }, stayedOnActivity,
         [](FlowFaults &f) { EXPECT_EQ(f.flow().currentPage(), DayFlowScreen::Page::Symptoms); }},

        {"symptomsNext", true, false, [](FlowFaults &f) { f.seedSetUpDiary(1, true, 3); }, reachSymptoms,
         [](FlowFaults &f) { f.flow().nextPressed02(); },
         [](FlowFaults &f) {
             ASSERT_EQ(f.flow().currentPage(), DayFlowScreen::Page::Symptoms);
             EXPECT_EQ(f.flow().symptoms()->scoresText(), "7,3,9");
         },
         [](FlowFaults &f) { EXPECT_EQ(f.flow().currentPage(), DayFlowScreen::Page::Energy); }},

        {"energyNext", true, false, [](FlowFaults &f) { f.seedSetUpDiary(1, true, 3); }, reachEnergy,
         [](FlowFaults &f) { f.flow().nextPressedEnergy(); },
         [](FlowFaults &f) {
             ASSERT_EQ(f.flow().currentPage(), DayFlowScreen::Page::Energy);
             EXPECT_EQ(f.flow().energy()->split(), (std::array<int, 4>{10, 50, 0, 30}));
         },
         [](FlowFaults &f) { EXPECT_EQ(f.flow().currentPage(), DayFlowScreen::Page::Comments); }},

        {"commentSave", true, false, [](FlowFaults &f) { f.seedSetUpDiary(1, true, 3); }, reachComment,
         [](FlowFaults &f) { f.flow().commentBox()->savePressed(); },
         [](FlowFaults &f) {
             ASSERT_EQ(f.flow().currentPage(), DayFlowScreen::Page::Comments);
             EXPECT_EQ(f.flow().commentBox()->text(), kComment);
             EXPECT_EQ(f.flow().commentBox()->saveLabel(), "SAVE");
         },
         [](FlowFaults &f) { EXPECT_EQ(f.flow().commentBox()->saveLabel(), "SAVED"); }},

        // New Diary begins the next diary at its wizard's All Done; the backup made first writes
        // through the database's file layer too.
        {"newDiaryAllDone", true, true, [](FlowFaults &f) { f.seedSetUpDiary(1, true, 3); },
         [](FlowFaults &f) {
             f.menuTo("menu_new_diary");
             f.on<NewDiaryPage>().newDiaryPressed();
             SetupWizard &w = f.on<SetupWizard>();
             w.durationPressed(2);
             w.symptomPressed(5);
             w.nextPagePressed();
             w.hourPressed(9);
             w.baselineSlider()->setValueByUser(50);
         },
         [](FlowFaults &f) { f.on<SetupWizard>().donePressed(); },
         [](FlowFaults &f) {
             EXPECT_EQ(f.on<SetupWizard>().page(), 2);
             EXPECT_EQ(f.on<SetupWizard>().sleepPerNight(), 9);
             EXPECT_EQ(f.app->state.diaryNumber, 1);
         },
         [](FlowFaults &f) {
             EXPECT_FALSE(f.on<HomeScreen>().firstRun());
             EXPECT_EQ(f.app->state.diaryNumber, 2);
         }},

        {"deleteDiary", true, true,
         [](FlowFaults &f) {
             f.seedSetUpDiary(1, false, 2);
             f.seedSetUpDiary(2, true, 3);
         },
         [](FlowFaults &f) { f.menuTo("menu_new_diary"); },
         [](FlowFaults &f) {
             f.on<NewDiaryPage>().deleteDiaryPressed();
             ASSERT_EQ(f.app->popups().firstButtonName(), "confirmDelete");
             f.app->popups().firstPressed();
         },
         [](FlowFaults &f) {
             f.on<NewDiaryPage>();
             EXPECT_EQ(f.app->state.diaryNumber, 2);
         },
         [](FlowFaults &f) {
             f.on<SetupWizard>();
             EXPECT_EQ(f.app->state.diaryNumber, 3);
         }},
    };
    return all;
}

} // namespace

class FlowUnderFailingIo : public FlowFaults {
protected:
    void SetUp() override
    {
        paths.databaseVfs = FaultVfs::name();
        paths.storageDir = seedDir();
        QDir().mkpath(paths.storageDir);
        GetParam().seed(*this);
        // What the press leaves when nothing fails.
        freshRun();
        ASSERT_FALSE(HasFatalFailure());
        before = rowsOnDisk();
        storeBefore = storeOnDisk();
        pressed();
        ASSERT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();
        GetParam().movedOn(*this);
        rowsAfter = rowsOnDisk();
        storeAfter = storeOnDisk();
        ASSERT_TRUE(rowsAfter != before || storeAfter != storeBefore);
    }

    Rows before;
    std::map<QString, SettingsStore::Value> storeBefore;
};

TEST_P(FlowUnderFailingIo, AFailedWriteIsToldKeepsThePageAndWhatWasStoredAndTheNextTryMakesIt)
{
    const FlowWrite &write = GetParam();
    if (!write.writesDatabase) {
        // Nothing of this press goes to the database: no fault there can reach it.
        freshRun();
        vfs.arm({VfsOp::Write, 1, SQLITE_IOERR_WRITE, true});
        pressed();
        EXPECT_EQ(vfs.calls(VfsOp::Write), 0);
        EXPECT_FALSE(app->popups().isOpen());
        vfs.disarm();
        return;
    }
    for (const FaultKind &kind : kFaults) {
        int failures = 0;
        int n = 1;
        for (; n <= kMaxCalls; ++n) {
            SCOPED_TRACE(std::string(kind.name) + ", call " + std::to_string(n));
            freshRun();
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_EQ(rowsOnDisk(), before);
            vfs.arm({kind.operation, n, kind.error, kind.persistent});
            pressed();
            const bool fired = vfs.fired();
            if (app->popups().isOpen()) {
                ++failures;
                EXPECT_TRUE(fired) << "the press failed without a fault";
                expectFailedThenRetried(before, storeBefore, [&] { vfs.disarm(); });
            } else {
                vfs.disarm();
                // A press that reports success has stored everything, fault or not.
                write.movedOn(*this);
                EXPECT_EQ(rowsOnDisk(), rowsAfter);
                EXPECT_EQ(storeOnDisk(), storeAfter);
                if (!fired)
                    break;   // the fault lay beyond the press's last call
            }
            if (HasFailure())
                return;
        }
        EXPECT_LE(n, kMaxCalls) << kind.name << ": the press never got through";
        EXPECT_GE(failures, 1) << kind.name << ": no fault reached the press";
    }
}

// The writes that flush the settings store, with its folder refusing the file.
class FlowUnderFailingStore : public FlowUnderFailingIo {};

TEST_P(FlowUnderFailingStore, AStoreThatCannotBeWrittenIsToldAndChangesNothing)
{
    freshRun();
    ASSERT_FALSE(HasFatalFailure());
    auto blocked = std::make_unique<StoreBlocked>(paths.settingsFile());
    pressed();
    ASSERT_TRUE(app->popups().isOpen()) << "the failed flush was not told";
    expectFailedThenRetried(before, storeBefore, [&] { blocked.reset(); });
}

const auto kWriteName = [](const auto &info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(EveryFlowWrite, FlowUnderFailingIo, ::testing::ValuesIn(flowWrites()), kWriteName);

INSTANTIATE_TEST_SUITE_P(EveryStoreFlush, FlowUnderFailingStore, ::testing::ValuesIn([] {
                             std::vector<FlowWrite> flushing;
                             for (const FlowWrite &w : flowWrites())
                                 if (w.flushesStore)
                                     flushing.push_back(w);
                             return flushing;
                         }()),
                         kWriteName);

namespace {

class FixedPicture final : public ScreenCapture {
public:
    QImage capture() override
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
};

} // namespace

// The reports and the archive only read: with every write and every sync of the database failing,
// each report, the comments viewer, both exports, the archive and an archived diary's reports
// work as ever, and none of them touches the file.
class ReadingFlows : public FlowFaults {};

TEST_F(ReadingFlows, TheReportsAndTheArchiveWriteNothing)
{
    paths.databaseVfs = FaultVfs::name();
    seedSetUpDiary(1, false, 3);
    seedSetUpDiary(2, true, 4);
    start();
    FixedPicture picture;
    app->setScreenCapture(&picture);
    const Rows before = rowsOnDisk();
    vfs.arm({VfsOp::Write, 1, SQLITE_IOERR_WRITE, true});
    const auto everyReport = [&](ReportsScreen &s) {
        for (const auto &press : std::initializer_list<std::function<void()>>{
                 [&] { s.activityPieChartButtonPressed(); }, [&] { s.symptomPieChartButtonPressed(); },
                 [&] { s.energyPieChartButtonPressed(); }, [&] { s.activityBarChartButtonPressed(); },
                 [&] { s.symptomLineChartButtonPressed(); }, [&] { s.activityLineChartButtonPressed(); },
                 [&] { s.initGrid(); }, [&] { s.commentsPressed(); }}) {
            press();
            ASSERT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();
        }
        ASSERT_FALSE(s.comments().empty());
        s.dateButtonPressed(0);
        app->popups().firstPressed();
        s.emailAllPressed();
        app->popups().nextPressed();
        EXPECT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();
        s.downloadReportPressed();
        photos.completeAll(true);
        EXPECT_EQ(app->popups().textElement(), "popupText");
        app->popups().nextPressed();
    };

    menuTo("menu_reports");
    ASSERT_NE(screen<ReportsScreen>(), nullptr);
    everyReport(*screen<ReportsScreen>());
    menuTo("menu_archive");
    ArchiveScreen &archive = on<ArchiveScreen>();
    ASSERT_EQ(archive.buttons().size(), 1u);
    archive.archiveButtonPressed(0);
    flushDeletes();
    ASSERT_NE(screen<ReportsScreen>(), nullptr);
    everyReport(*screen<ReportsScreen>());

    EXPECT_EQ(vfs.calls(VfsOp::Write), 0);
    EXPECT_EQ(vfs.calls(VfsOp::Sync), 0);
    EXPECT_FALSE(vfs.fired());
    vfs.disarm();
    EXPECT_EQ(launcher.opened.size(), 2u);
    EXPECT_EQ(rowsOnDisk(), before);
}
