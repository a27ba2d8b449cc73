/*
 * Runs the whole app over real files to check how it starts, how it counts diary days and how the
 * bottom menu and popups react to presses. Tests put the database, settings and clock in place
 * first, then call start(), because the app's state is built from them at that point. The results
 * are read from the app's state, the current screen and the files on disk. Where files are
 * compared afterwards, it is to show that starting does not rewrite a diary or a file that is not
 * one.
 */
#include "app/HomeScreen.h"
#include "app/StartupProblemScreen.h"
#include "tests/support/AppFixture.h"

#include <QPointer>
#include <ctime>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace vaylo;
using namespace vaylo::test;

namespace {

QByteArray fileHash(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Only the permission bits are kept, without the file type. The struct starts zeroed, so if stat
// fails the result is 0, which cannot pass for 0600.
int posixMode(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return int(st.st_mode & 0777);
}

} // namespace

class StartUp : public AppFixture {};

TEST_F(StartUp, FirstStartProvisionsTheTemplateAndShowsTheFirstRunHome)
{
    ASSERT_FALSE(QFileInfo::exists(paths.databaseFile()));
    start();
    ASSERT_TRUE(QFileInfo::exists(paths.databaseFile()));
    EXPECT_EQ(posixMode(paths.databaseFile()), 0600);
    EXPECT_EQ(app->state.diaryNumber, 1);
    // 999 is the baseline the app holds before any set-up; tests elsewhere use it to recognise a
    // fresh start.
    EXPECT_EQ(app->state.estimatedBaseline, 999);
    EXPECT_EQ(app->state.dayNumber, 1);
    EXPECT_FALSE(app->state.displayBaseline);
    auto *home = screen<HomeScreen>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->firstRun());
    EXPECT_EQ(home->mainButtonText(), "CREATE NEW DIARY");
    EXPECT_FALSE(app->bottomMenu().shown());
    EXPECT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().textElement(), "introDisclaimer");
    // Nothing was stored by starting.
    EXPECT_FALSE(QFileInfo::exists(paths.settingsFile()));
}

TEST_F(StartUp, LaterStartLeavesTheDatabaseFileAsItIs)
{
    seedDiary({});
    seedDay(1, 1, segments(16, "sleep", "low"), "5,1,1");
    const QByteArray before = fileHash(paths.databaseFile());
    // The hash alone would miss a rewrite with the same bytes, so the modification time is
    // compared too.
    const QDateTime mtime = QFileInfo(paths.databaseFile()).lastModified();
    start();
    restart();
    EXPECT_EQ(fileHash(paths.databaseFile()), before);
    EXPECT_EQ(QFileInfo(paths.databaseFile()).lastModified(), mtime);
    auto *home = screen<HomeScreen>();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->firstRun());
}

TEST_F(StartUp, RestoresTheDiaryFromTheStore)
{
    DiarySetup d;
    d.diaryNumber = 3;
    d.symptoms = {"Exhaustion", "PENE", "Muscle Pain", "Tinnitus"};
    d.ownSymptoms = {"Tinnitus"};
    d.energyDomains = true;
    d.sleepPerNight = 9;
    d.estimatedBaseline = 60;
    d.weeks = 3;
    seedDiary(d);
    // Days count from 1 on the day of set-up, so four days after the start is day 5.
    clock.set(d.start.addDays(4));
    start();
    const AppState &s = app->state;
    EXPECT_EQ(s.diaryNumber, 3);
    EXPECT_EQ(s.start_date, d.start);
    EXPECT_EQ(s.currentDiaryDuration, 3);
    EXPECT_EQ(s.dayNumber, 5);
    EXPECT_EQ(s.saveSymptoms, d.symptoms);
    EXPECT_EQ(s.additionalSymptoms, d.ownSymptoms);
    EXPECT_TRUE(s.saveEnergyDomain);
    EXPECT_EQ(s.sleepPerNight, 9);
    EXPECT_EQ(s.estimatedBaseline, 60);
    EXPECT_TRUE(s.disclaimerShown);
    EXPECT_FALSE(app->popups().isOpen());
}

TEST_F(StartUp, StoreWithoutASetUpStartsThatDiaryInTheFirstRunState)
{
    // What a new diary leaves until its set-up wizard finishes.
    SettingsStore store(paths.settingsFile());
    store.setInt("diaryNumber", 4);
    store.setBool("disclaimerShown", true);
    store.setDateTime("start_date", at(2020, 1, 1));   // not read without "estimatedBaseline"
    store.setInt("currentDiaryDuration", 2);
    // The app reads the settings from the file, so the values have to be on disk before start().
    store.flush();
    clock.set(at(2024, 3, 5));
    start();
    // Only the diary number and the disclaimer flag are taken over. The stored duration of 2 is
    // ignored along with the start date, which leaves 0 and day 1.
    EXPECT_EQ(app->state.diaryNumber, 4);
    EXPECT_FALSE(app->state.start_date.isValid());
    EXPECT_EQ(app->state.currentDiaryDuration, 0);
    EXPECT_EQ(app->state.dayNumber, 1);
    ASSERT_NE(screen<HomeScreen>(), nullptr);
    EXPECT_TRUE(screen<HomeScreen>()->firstRun());
    EXPECT_FALSE(app->popups().isOpen());
}

TEST_F(StartUp, DamagedOrForeignDatabaseGetsItsOwnScreenAndIsLeftAsItIs)
{
    struct Case { const char *name; QByteArray bytes; };
    // SQLite itself accepts an empty file as a new, empty database, so that case shows the app
    // refuses it on its own account.
    const Case cases[] = {
        {"random bytes", QByteArray(8192, '\x5a')},
        {"text", QByteArray("these are my notes, not a diary\n")},
        {"empty", QByteArray()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile f(paths.databaseFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        start();
        auto *problem = screen<StartupProblemScreen>();
        ASSERT_NE(problem, nullptr);
        EXPECT_EQ(problem->title(), "Your diary could not be opened");
        EXPECT_FALSE(app->bottomMenu().shown());
        // The app is stopped before the file is read back, so the comparison also covers anything
        // written while closing. A leftover journal would mean that SQLite had begun to write.
        stop();
        QFile back(paths.databaseFile());
        ASSERT_TRUE(back.open(QIODevice::ReadOnly));
        EXPECT_EQ(back.readAll(), c.bytes);
        EXPECT_FALSE(QFileInfo::exists(paths.databaseFile() + "-journal"));
    }
}

TEST_F(StartUp, ForeignSqliteDatabaseIsNotTouched)
{
    // This file opens as SQLite without complaint, so the refusal has to come from the tables it
    // contains.
    DiaryDatabase::createFromSchema(paths.databaseFile(), "CREATE TABLE photos (id INTEGER, name TEXT);");
    const QByteArray before = fileHash(paths.databaseFile());
    start();
    ASSERT_NE(screen<StartupProblemScreen>(), nullptr);
    stop();
    EXPECT_EQ(fileHash(paths.databaseFile()), before);
}

struct DayNumberCase {
    const char *name;
    QDateTime setUp;
    QDateTime now;
    int want;
};

// GoogleTest finds this overload through the argument's type and uses it to show the case by name
// instead of dumping its bytes.
void PrintTo(const DayNumberCase &c, std::ostream *os)
{
    *os << c.name;
}

class DayNumber : public AppFixture, public ::testing::WithParamInterface<DayNumberCase> {};

// The day number is the real time since set-up, rounded to whole days, plus one. From 10:00, 11 h
// 59 min rounds to 0 and gives day 1, 12 hours give day 2 and 36 hours give day 3. A clock 48
// hours before the set-up also gives day 3, so the distance counts without its sign. In the autumn
// case 35 hours on the clock are 36 real hours, hence day 3.
TEST_P(DayNumber, ChangesTwelveHoursAfterTheSetUpTimeOfDay)
{
    // London: clocks go forward on 31 March 2024 and back on 27 October 2024.
    qputenv("TZ", "Europe/London");
    // The C library picks up a changed TZ only for certain after tzset(), so this has to come
    // before the app works with local times.
    tzset();
    const auto &c = GetParam();
    DiarySetup d;
    d.start = c.setUp;
    seedDiary(d);
    clock.set(c.now);
    start();
    EXPECT_EQ(app->state.dayNumber, c.want);
    EXPECT_EQ(app->state.todays_date, c.now);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, DayNumber,
    ::testing::Values(
        DayNumberCase{"sameDayBeforeTheTurn", at(2024, 6, 3, 10, 0), at(2024, 6, 3, 21, 59), 1},
        DayNumberCase{"sameDayAtTheTurn", at(2024, 6, 3, 10, 0), at(2024, 6, 3, 22, 0), 2},
        DayNumberCase{"nextDayAtTheTurn", at(2024, 6, 3, 10, 0), at(2024, 6, 4, 22, 0), 3},
        DayNumberCase{"lateSetUpAfterMidnight", at(2024, 3, 1, 23, 50), at(2024, 3, 2, 0, 10), 1},
        DayNumberCase{"lateSetUpNextNoon", at(2024, 3, 1, 23, 50), at(2024, 3, 2, 11, 50), 2},
        DayNumberCase{"clockBeforeSetUp", at(2024, 6, 3, 10, 0), at(2024, 6, 1, 10, 0), 3},
        // Across the spring change a day is 23 hours long on the clock: 35.5 real hours.
        DayNumberCase{"springForwardBefore", at(2024, 3, 30, 10, 0), at(2024, 3, 31, 22, 30), 2},
        DayNumberCase{"springForwardAfter", at(2024, 3, 30, 10, 0), at(2024, 3, 31, 23, 0), 3},
        DayNumberCase{"autumnBack", at(2024, 10, 26, 10, 0), at(2024, 10, 27, 21, 0), 3}),
    [](const auto &info) { return std::string(info.param.name); });

// A screen the menu can lead to in these tests.
class OtherScreen : public ScreenController {
public:
    OtherScreen(VayloDiary &app, Destination own) : ScreenController(app), m_own(own) { showClosedMenu(); }
    QUrl viewUrl() const override { return {}; }
    std::optional<Destination> ownMenuItem() const override { return m_own; }
    void tidyUp() override { ++tidyUps; }
    // Static, so the count outlives the screen: tidyUp() runs as the screen is being left, and the
    // test reads the result after it has been replaced.
    static inline int tidyUps = 0;

private:
    Destination m_own;
};

class Menu : public AppFixture {
protected:
    void SetUp() override
    {
        // Has to be set before start(). With only the Reports screen added afterwards, the archive
        // item has nowhere to lead, which the tests use to check inert items.
        registerAllScreens = false;
        seedDiary({});
        start();
        app->registerScreen(Operation::Reports, [](VayloDiary &a) { return std::make_unique<OtherScreen>(a, Destination::Reports); });
        // The counter is shared by all tests in the process, so each one starts it again from
        // zero.
        OtherScreen::tidyUps = 0;
    }
};

TEST_F(Menu, ButtonOpensAndClosesAndOwnItemDoesNothing)
{
    BottomMenu &menu = app->bottomMenu();
    ASSERT_NE(screen<HomeScreen>(), nullptr);
    EXPECT_EQ(menu.state(), BottomMenu::State::Closed);
    EXPECT_EQ(menu.buttonText(), "MENU");
    EXPECT_FALSE(app->state.menuOpen);

    menu.menuButtonPressed();
    EXPECT_EQ(menu.state(), BottomMenu::State::Open);
    EXPECT_EQ(menu.buttonText(), "CLOSE");
    EXPECT_TRUE(app->state.menuOpen);
    menu.menuButtonPressed();
    EXPECT_EQ(menu.state(), BottomMenu::State::Closed);
    EXPECT_EQ(menu.buttonText(), "MENU");
    EXPECT_FALSE(app->state.menuOpen);

    auto *home = screen<HomeScreen>();
    menu.menuButtonPressed();
    menu.itemPressed("menu_home");   // its own item
    EXPECT_EQ(screen<HomeScreen>(), home);
    EXPECT_TRUE(menu.open());
    menu.itemPressed("menu_archive");   // no archive screen in this build of the test: inert
    EXPECT_EQ(screen<HomeScreen>(), home);
    // Neither the screen's own item nor one without a registered screen counts as active, so
    // Reports is the only one left.
    EXPECT_EQ(menu.activeItems(), QStringList{"menu_reports"});
    EXPECT_EQ(menu.ownItem(), "menu_home");
}

TEST_F(Menu, LeavingThroughAnOpenMenuTidiesUpAndTheNextScreenShowsItClosed)
{
    BottomMenu &menu = app->bottomMenu();
    menu.itemPressed("menu_reports");   // closed menu: items are not on screen
    ASSERT_NE(screen<HomeScreen>(), nullptr);

    menu.menuButtonPressed();
    // A QPointer turns null when its object is destroyed. Pending deletes are flushed before the
    // check, so a screen that is merely waiting for deletion is not taken for a leak.
    QPointer<ScreenController> home = app->screen();
    menu.itemPressed("menu_reports");
    ASSERT_NE(screen<OtherScreen>(), nullptr);
    EXPECT_EQ(menu.state(), BottomMenu::State::Closed);
    EXPECT_EQ(menu.buttonText(), "MENU");
    EXPECT_FALSE(app->state.menuOpen);
    flushDeletes();
    EXPECT_TRUE(home.isNull());   // nothing of the home screen survives

    menu.menuButtonPressed();
    menu.itemPressed("menu_home");
    EXPECT_EQ(OtherScreen::tidyUps, 1);
    ASSERT_NE(screen<HomeScreen>(), nullptr);
    EXPECT_EQ(menu.state(), BottomMenu::State::Closed);
}

TEST_F(Menu, APopupTakesEveryPressBeneathIt)
{
    // The popup offers only a close control and is set not to close on its cover, so neither the
    // cover nor the next button may dismiss it.
    app->popups().show({"failureText", "failureTitle", "x", PopupLayer::Controls::Close, false});
    // The view puts the cover over the menu; in the controller the cover only closes when told to.
    app->popups().coverPressed();
    EXPECT_TRUE(app->popups().isOpen());
    app->popups().nextPressed();   // not one of its controls
    EXPECT_TRUE(app->popups().isOpen());
    app->popups().closePressed();
    EXPECT_FALSE(app->popups().isOpen());
}
