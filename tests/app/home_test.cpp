/*
 * Exercises the home screen at three levels: the lookup that turns a figure into a badge, the
 * screen's own methods without a window, and the complete QML application. The window-less tests
 * write a diary and its days to storage, start the app, press buttons by calling methods, then
 * read back the screen, the pop-up layer and the app state. Stored records are in place before a
 * start, or are followed by a restart before the screen is read again. Two tests build a
 * DiaryApplication on the same folders, clock and launcher, and drive it through taps,
 * accessibility and drawn frames.
 */
#include "analysis/BaselineExplained.h"
#include "app/Baselines.h"
#include "app/DiaryApplication.h"
#include "app/HomeScreen.h"
#include "screens/setup/BackupsScreen.h"
#include "storage/DiaryDatabase.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

#include <QAccessible>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QQuickWindow>

#include <functional>
#include <memory>

using namespace vaylo;
using namespace vaylo::test;

TEST(BadgeLook, ElevenStatesForTenthsAndPercent)
{
    // The index is the number of tenths, so the order matters. The words are compared letter by
    // letter, "fourty" included, and the home screen tests expect the same strings.
    const char *states[] = {"zero", "ten", "twenty", "thirty", "fourty", "fifty",
                            "sixty", "seventy", "eighty", "ninety", "oneHundred"};
    // Both lookups must agree: 4 tenths and 40 percent each give "fourty", and the percent text is
    // "40%". ASSERT_TRUE comes first because the next lines dereference the result.
    for (int t = 0; t <= 10; ++t) {
        ASSERT_TRUE(badgeForTenths(t));
        EXPECT_EQ(badgeForTenths(t)->state, states[t]);
        EXPECT_EQ(badgeForTenths(t)->percent, QString::number(t * 10) + "%");
        EXPECT_EQ(badgeForPercent(t * 10)->state, states[t]);
    }
    for (int bad : {-1, 11, 12, 999})
        EXPECT_FALSE(badgeForTenths(bad)) << bad;
    // A percentage has a badge only when it is a whole ten from 0 to 100, so 5 is refused rather
    // than rounded, and -10 and 110 fall off either end.
    for (int bad : {5, 999, -10, 110})
        EXPECT_FALSE(badgeForPercent(bad)) << bad;
}

class Home : public AppFixture {};

TEST_F(Home, ContinueStateShowsTheBadgesAndTheMenu)
{
    DiarySetup d;
    d.estimatedBaseline = 40;
    seedDiary(d);
    // Seven steady days: the calculated baseline is 4 (40 %).
    for (int day = 1; day <= 7; ++day)
        seedDay(1, day, segments(16, "sleep", "low"), "5,0,0");
    clock.set(d.start.addDays(7));
    start();
    auto *home = screen<HomeScreen>();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->firstRun());
    EXPECT_EQ(home->mainButtonText(), "CONTINUE DIARY");
    EXPECT_EQ(home->estimatedState(), "fourty");
    EXPECT_EQ(home->estimatedPercent(), "40%");
    EXPECT_TRUE(home->showCalculated());
    EXPECT_EQ(home->calculatedState(), "fourty");
    EXPECT_EQ(home->calculatedPercent(), "40%");
    EXPECT_TRUE(app->bottomMenu().shown());
    EXPECT_EQ(app->bottomMenu().ownItem(), "menu_home");
}

// The calculated badge needs seven recorded days. Six leave it hidden, and the seventh, written
// straight to storage, is looked for after a restart.
TEST_F(Home, SixRecordsShowOnlyTheEstimate)
{
    seedDiary({});
    for (int day = 1; day <= 6; ++day)
        seedDay(1, day, segments(16, "sleep", "low"), "5,0,0");
    start();
    EXPECT_FALSE(screen<HomeScreen>()->showCalculated());
    seedDay(1, 7, segments(16, "sleep", "low"), "5,0,0");
    restart();
    EXPECT_TRUE(screen<HomeScreen>()->showCalculated());
}

// A calculation may end below the lowest badge. Here it gives -1, which would be -10 %, and the
// badge lookup has no state for that. The screen still shows the calculated part but reports the
// value as not known.
TEST_F(Home, CalculatedValueOutsideTheBadgeStatesKeepsTheDrawnLook)
{
    DiarySetup d;
    d.sleepPerNight = 16;
    d.estimatedBaseline = 0;
    seedDiary(d);
    for (int day = 1; day <= 7; ++day)
        seedDay(1, day, segments(0, "none", "none"));
    start();
    EXPECT_EQ(app->state.calculatedBaseline, -1);
    auto *home = screen<HomeScreen>();
    EXPECT_TRUE(home->showCalculated());
    EXPECT_FALSE(home->calculatedKnown());
}

// No diary is seeded, so the first start opens the disclaimer. Accepting it must both set the
// state of the running app and reach the settings, which the restart proves by not opening it
// again.
TEST_F(Home, DisclaimerIsDismissedOnceAndForAll)
{
    start();
    ASSERT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().controlsName(), "next");
    // Nothing closes it but its go-on arrow; the main button waits behind it.
    app->popups().coverPressed();
    screen<HomeScreen>()->mainButtonPressed();
    EXPECT_TRUE(app->popups().isOpen());
    app->popups().nextPressed();
    EXPECT_FALSE(app->popups().isOpen());
    EXPECT_TRUE(app->state.disclaimerShown);
    restart();
    EXPECT_FALSE(app->popups().isOpen());
    EXPECT_TRUE(app->settings().boolValue("disclaimerShown").value_or(false));
}

TEST_F(Home, DisclaimerThatCannotBeSavedSaysSo)
{
    start();
    // Put a folder where the store's file goes: the flush cannot replace it.
    QDir().mkpath(paths.settingsFile());
    // The acceptance counts for the running app even though the save fails, and the failure
    // message then takes the place of the disclaimer. The folder trick needs a path without a
    // settings file, since mkpath cannot make a folder over a file.
    app->popups().nextPressed();
    EXPECT_TRUE(app->state.disclaimerShown);
    ASSERT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().textElement(), "failureText");
    EXPECT_TRUE(app->popups().message().contains("could not save"));
    app->popups().closePressed();
    EXPECT_NE(screen<HomeScreen>(), nullptr);
}

TEST_F(Home, OutsideLinksOpenTheConfiguredSiteAndStayOnTheScreen)
{
    seedDiary({});
    start();
    auto *home = screen<HomeScreen>();
    home->feedbackPressed();
    home->userGuidePressed();
    ASSERT_EQ(launcher.opened.size(), 2u);
    EXPECT_EQ(launcher.opened[0], QUrl("https://" VAYLO_SITE_HOST "/contact-us/"));
    EXPECT_EQ(launcher.opened[1], QUrl("https://" VAYLO_SITE_HOST "/instructions/"));
    // The same pointer shows that the screen was neither left nor built anew while the links were
    // opened.
    EXPECT_EQ(screen<HomeScreen>(), home);

    // With the launcher reporting failure, the press must end in a message to the user instead of
    // nothing.
    launcher.succeed = false;
    home->feedbackPressed();
    ASSERT_TRUE(app->popups().isOpen());
    EXPECT_TRUE(app->popups().message().contains("web browser"));
}

// A new device: the documents folder holds a backup file saved on the old one.
class HomeOnANewDevice : public AppFixture {
protected:
    // Members are constructed before this body runs, so the folder already exists when its path is
    // taken.
    HomeOnANewDevice() { paths.documentsDir = documents.path(); }

    // Two diaries on the old device (two days, then three), saved as a backup file; then the
    // app's data folder is the new device's, empty.
    void bringBackupFile()
    {
        // The app must not be running while the diaries are seeded, and a caller may have started
        // it already.
        stop();
        seedDiary({});
        for (int day = 1; day <= 2; ++day)
            seedDay(1, day, segments(16, "sleep", "low"), "5,0,0");
        DiarySetup second;
        second.diaryNumber = 2;
        second.start = at(2024, 4, 2, 10, 0);
        seedDiary(second);
        for (int day = 1; day <= 3; ++day)
            seedDay(2, day, segments(20, "sleep", "medium"), "4,1,0");
        // This time becomes the label of the backup, "Backup of 5 April 2024, 20:15", which the
        // restore test compares.
        clock.set(at(2024, 4, 5, 20, 15));
        start();
        app->backups().saveBackupFile();
        stop();
        // Only the storage folder changes. The documents folder stays, so the next start finds no
        // diary but does find the backup file. The switch comes after stop(), so the app that made
        // the backup has ended on the old folder.
        paths.storageDir = newDevice.path();
    }

    TempFolder documents, newDevice;
};

// Three cases in turn: a first run without a file offers nothing, a first run with one offers the
// restore, and a set-up diary withdraws the offer although the file is still there.
TEST_F(HomeOnANewDevice, RestoreBackupIsOfferedOnlyOnAFirstRunWithABackupFile)
{
    start();
    EXPECT_FALSE(screen<HomeScreen>()->offerRestore());

    bringBackupFile();
    start();
    EXPECT_TRUE(screen<HomeScreen>()->offerRestore());

    // Once a diary is set up, the backups are reached from the settings page instead.
    stop();
    seedDiary({});
    start();
    ASSERT_FALSE(screen<HomeScreen>()->firstRun());
    EXPECT_FALSE(screen<HomeScreen>()->offerRestore());
}

TEST_F(HomeOnANewDevice, RestoreBackupContinuesTheDiaryWithEveryDayOfEveryDiary)
{
    bringBackupFile();
    start();
    app->popups().nextPressed();   // the disclaimer
    screen<HomeScreen>()->restoreBackupPressed();
    // The screen that was left is deleted later, not during the press. Flushing here completes the
    // change before the new screen is looked up, and pointers to the earlier screen must not be
    // used afterwards.
    flushDeletes();
    auto *backups = screen<BackupsScreen>();
    ASSERT_NE(backups, nullptr);
    // Like the first-run home screen: no menu, nothing of its own to back up, a way back.
    EXPECT_FALSE(backups->hasDiary());
    EXPECT_FALSE(app->bottomMenu().shown());
    // The daily backup has to be finished before counting, or it could change the number between
    // the two counts and be mistaken for the work of the buttons.
    app->backups().waitForDaily();
    const size_t backupsBefore = app->backups().all().size();
    backups->backUpNowPressed();
    backups->saveBackupFilePressed();
    EXPECT_FALSE(app->popups().isOpen());
    EXPECT_EQ(app->backups().all().size(), backupsBefore);
    backups->backPressed();
    flushDeletes();
    ASSERT_NE(screen<HomeScreen>(), nullptr);

    screen<HomeScreen>()->restoreBackupPressed();
    flushDeletes();
    backups = screen<BackupsScreen>();
    ASSERT_EQ(backups->buttons().size(), 1u);
    EXPECT_EQ(backups->buttons()[0].label, "Backup of 5 April 2024, 20:15");
    // The figures are sums over the whole file: two diaries, and 2 + 3 = 5 days.
    EXPECT_EQ(backups->buttons()[0].holds, "2 diaries, 5 days recorded, a file in your documents");
    backups->backupPressed(0);
    // Choosing a backup only asks. The restore goes ahead with the first answer of the pop-up.
    app->popups().firstPressed();
    flushDeletes();

    auto *home = screen<HomeScreen>();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->firstRun());
    EXPECT_EQ(home->mainButtonText(), "CONTINUE DIARY");
    EXPECT_TRUE(app->bottomMenu().shown());
    // The second diary is the one carried on with, while the days of the first are restored beside
    // it.
    EXPECT_EQ(app->state.diaryNumber, 2);
    EXPECT_EQ(app->db().dayRecordsByDay(1).size(), 2u);
    EXPECT_EQ(app->db().dayRecordsByDay(2).size(), 3u);
    EXPECT_EQ(app->popups().textElement(), "restoredText");
}

TEST_F(Home, CalculatedBadgeExplainsItselfWithTheCalculationsFigures)
{
    DiarySetup d;
    d.estimatedBaseline = 40;
    seedDiary(d);
    // Six steady days, then a busier last day: the trend raises the figure.
    for (int day = 1; day <= 6; ++day)
        seedDay(1, day, segments(16, "sleep", "low"), "5,0,0");
    // With 16 taken off a day's points and the rest divided by 32, as in the sums below, a low day
    // gives (144 - 16) / 32 = 4 and this one (208 - 16) / 32 = 6.
    seedDay(1, 7, segments(16, "sleep", "medium"), "6,0,0");
    clock.set(d.start.addDays(7));
    start();
    auto *home = screen<HomeScreen>();
    ASSERT_TRUE(home->showCalculated());

    // The figures are worked out again from the stored days and the same set-up values, apart from
    // the running app. The app's baseline and the pop-up's text must both match them, so the
    // explanation cannot drift from the calculation.
    BaselineInput in;
    in.days = baselineDays(DiaryDatabase(paths.databaseFile()).dayRecordsInStoredOrder(1));
    in.sleepPerNight = d.sleepPerNight;
    in.estimatedBaseline = d.estimatedBaseline;
    const BaselineFigures figures = baselineFigures(in);
    ASSERT_TRUE(figures.result);
    EXPECT_EQ(*figures.result, app->state.calculatedBaseline);

    home->calculatedBadgePressed();
    const PopupLayer &popup = app->popups();
    ASSERT_TRUE(popup.isOpen());
    EXPECT_EQ(popup.titleElement(), "baselineExplainedTitle");
    EXPECT_EQ(popup.textElement(), "popupText");
    EXPECT_EQ(popup.message(), baselineExplanation(figures));
    // By hand: six days of 144 points (awake average 4), a last day of 208 (6); all seven
    // (6 * 144 + 208 - 7 * 16) / (7 * 32) = 4.29; the trend (6 - 4) / 10 = 0.2 moves it to 4.71;
    // exhaustion 30, then 36 with the last day: 20 %, factor 1; (4 + 4.71) / 2 = 4.36, so 40 %.
    EXPECT_TRUE(popup.message().contains("your activity averaged 4.29 out of 10. Your last day averaged 6 and the day "
                                         "before it 4; that change moved the figure to 4.71."));
    EXPECT_TRUE(popup.message().contains("a change of 20%"));
    EXPECT_TRUE(popup.message().endsWith(QStringLiteral("which rounds to 4: %1.").arg(home->calculatedPercent())));
    app->popups().closePressed();
    EXPECT_FALSE(app->popups().isOpen());
}

TEST_F(Home, CalculatedBadgeIsAButtonInTheWindow)
{
    DiarySetup d;
    d.estimatedBaseline = 40;
    seedDiary(d);
    for (int day = 1; day <= 7; ++day)
        seedDay(1, day, segments(16, "sleep", "low"), "5,0,0");
    clock.set(d.start.addDays(7));

    // The fixture's own app is not started here. This one gets the fixture's folders, clock,
    // launcher and photos, so the seeded diary is what its window shows.
    DiaryApplication diary({paths, &clock, &launcher, &photos});
    ASSERT_TRUE(diary.start());
    UiDriver ui(diary.window());
    QQuickItem *badge = ui.find("actualCircle");
    ASSERT_NE(badge, nullptr);
    QAccessibleInterface *a = accessible(badge);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), "calculated baseline 40%");
    EXPECT_EQ(accessible(ui.find("estimatedCircle"))->role(), QAccessible::StaticText);
    ASSERT_TRUE(ui.tapItem(badge));
    ASSERT_TRUE(ui.isShown("baselineExplainedTitle"));
    const QImage shot = ui.grab();
    // The picture is written only when the variable names a folder. An ordinary run leaves no file
    // behind.
    if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR"))
        shot.save(qEnvironmentVariable("VAYLO_SCREENSHOT_DIR") + "/home-baseline-explained.png");
    // The words are readable by a screen reader while the pop-up is open.
    QQuickItem *loader = ui.find("popupText");
    ASSERT_NE(loader, nullptr);
    // The named element is a loader. The text a screen reader meets belongs to the item it has
    // loaded, so that item is asked for its role and name.
    auto *words = loader->property("item").value<QQuickItem *>();
    ASSERT_NE(words, nullptr);
    QAccessibleInterface *said = accessible(words);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->role(), QAccessible::StaticText);
    EXPECT_TRUE(said->text(QAccessible::Name).endsWith("which rounds to 4: 40%."));
    ASSERT_TRUE(ui.tap("closeIcon"));
    EXPECT_FALSE(diary.app().popups().isOpen());
    // A screen reader's press opens it too.
    a = accessible(ui.find("actualCircle"));
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ui.settle();
    EXPECT_TRUE(diary.app().popups().isOpen());
}

// Leaving a screen takes its view off at once; the view is destroyed, then its screen, only once
// the next screen's first frame is out, and without a word from QML in between.
TEST_F(Home, ALeavingScreensViewGoesAtOnceAndIsDestroyedAfterTheNextFrame)
{
    seedDiary({});
    DiaryApplication diary({paths, &clock, &launcher, &photos});
    ASSERT_TRUE(diary.start());
    UiDriver ui(diary.window());
    ui.settle();
    auto *area = diary.window()->findChild<QQuickItem *>(QStringLiteral("screenArea"));
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->childItems().size(), 1);
    // These pointers turn null by themselves when their objects are destroyed, which lets the test
    // ask about the old view and screen after the change without touching freed memory.
    QPointer<QQuickItem> homeView = area->childItems().first();
    QPointer<ScreenController> home = diary.app().screen();
    bool screenOutlivedView = false;
    // Runs while the view is being destroyed. If the screen were already gone its pointer would be
    // null, and the order asserted at the end would be wrong.
    QObject::connect(homeView, &QObject::destroyed, [&] { screenOutlivedView = !home.isNull(); });

    QtMessages said;
    // The message catcher and the frame spy are set up before the change of screen, so that
    // nothing said or drawn during it is missed.
    QSignalSpy frames(diary.window(), &QQuickWindow::frameSwapped);
    diary.app().reports();
    // Checked before any event is processed: the area holds one view, and it is no longer the home
    // screen's.
    EXPECT_EQ(area->childItems().size(), 1);
    EXPECT_NE(area->childItems().first(), homeView.data());
    EXPECT_FALSE(ui.isShown("yellowButton"));
    // Carries out deletions already queued with deleteLater(). A view queued at the moment of
    // leaving would be destroyed here, so its survival shows that the deletion waits for the
    // frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(homeView.isNull());   // not before the next screen is drawn
    EXPECT_FALSE(home.isNull());
    ASSERT_TRUE(frames.wait(2000));
    // The deletion follows the frame through the event loop, so events are processed until both
    // pointers are null, for at most two seconds.
    EXPECT_TRUE(processEventsUntil([&] { return homeView.isNull() && home.isNull(); }, 2000));
    EXPECT_TRUE(screenOutlivedView);
    EXPECT_EQ(QtMessages::taken(), QStringList());
    EXPECT_TRUE(ui.isShown("noReportsWarning"));   // the reports of a diary without a day
}

