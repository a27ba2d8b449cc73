/*
 * Drives the home screen through the application's real window, finding items by object name. Each
 * test puts its data into the fixture's folder first and only then calls launch(), because the
 * state the window opens in depends on what the start finds there. Presses go through the driver,
 * and results are read back from shown items, accessible names, the launcher's list of opened
 * addresses or the database. Screenshots are saved only when VAYLO_SCREENSHOT_DIR is set.
 */
#include "app/DiaryApplication.h"
#include "platform/RoundedBox.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace vaylo;
using namespace vaylo::test;


class HomeUi : public AppFixture {
protected:
    // Owns the window that the driver below is built on, so it has to outlive the driver.
    std::unique_ptr<DiaryApplication> diary;
    std::unique_ptr<UiDriver> ui;

    // Call it after seeding and after any change to paths. The application is handed pointers to
    // the fixture's clock, launcher and photos, so it must be gone before they are.
    void launch()
    {
        diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, &launcher, &photos});
        ASSERT_TRUE(diary->start());
        ui = std::make_unique<UiDriver>(diary->window());
        ui->settle();
    }
    void TearDown() override
    {
        // The driver goes before the application whose window it was given, and deletions are
        // flushed last so that those queued by the application's own teardown are included.
        ui.reset();
        diary.reset();
        flushDeletes();
    }
};

TEST_F(HomeUi, FirstStartDisclaimerThenOnlyTheThreeButtons)
{
    launch();
    ASSERT_TRUE(ui->isShown("introDisclaimer"));
    // A tap on the first-run button goes to the cover, not the button beneath.
    ui->tap("yellowButton2");
    // The tap's result is left unchecked; the empty list is the proof, since the same button opens
    // the contact page further down, once the cover is gone.
    EXPECT_TRUE(launcher.opened.empty());
    EXPECT_TRUE(ui->tap("next_page"));
    EXPECT_FALSE(ui->isShown("introDisclaimer"));
    EXPECT_TRUE(ui->isShown("introText"));
    EXPECT_FALSE(ui->isShown("menu_button"));
    EXPECT_FALSE(ui->isShown("estimatedCircle"));

    EXPECT_TRUE(ui->tap("yellowButton2"));
    EXPECT_TRUE(ui->tap("information"));
    // Fatal on a wrong count, because the next lines index the list; the entries stand in the
    // order of the two taps.
    ASSERT_EQ(launcher.opened.size(), 2u);
    EXPECT_TRUE(launcher.opened[0].toString().endsWith("/contact-us/"));
    EXPECT_TRUE(launcher.opened[1].toString().endsWith("/instructions/"));
    expectEveryButtonNamed(diary->window()->contentItem());
}

TEST_F(HomeUi, ContinueStateBadgesAndMenuThroughTheRealWindow)
{
    DiarySetup d;
    d.estimatedBaseline = 40;
    seedDiary(d);
    launch();
    ASSERT_TRUE(ui->isShown("estimatedCircle"));
    EXPECT_EQ(accessible(ui->find("estimatedCircle"))->text(QAccessible::Name), "estimated baseline 40%");
    // The state's name is matched as spelled, so it has to change together with the item that
    // defines it.
    EXPECT_EQ(ui->find("estimatedCircle")->state(), "fourty");
    EXPECT_FALSE(ui->isShown("actualCircle"));
    EXPECT_FALSE(ui->isShown("introText"));

    EXPECT_EQ(ui->textOf("menuButtonText"), "MENU");
    EXPECT_FALSE(ui->isShown("menu_home"));
    ASSERT_TRUE(ui->tap("menu_button"));
    EXPECT_EQ(ui->textOf("menuButtonText"), "CLOSE");
    ASSERT_TRUE(ui->isShown("menu_settings"));
    EXPECT_EQ(accessible(ui->find("menu_new_diary"))->text(QAccessible::Name), "New Diary");
    expectEveryButtonNamed(diary->window()->contentItem());
    // Choosing Home while already at home leaves the menu open, so it takes a second press of the
    // menu button to close it.
    ui->tap("menu_home");
    EXPECT_TRUE(ui->isShown("menu_home"));
    ASSERT_TRUE(ui->tap("menu_button"));
    EXPECT_EQ(ui->textOf("menuButtonText"), "MENU");
    EXPECT_FALSE(ui->isShown("menu_home"));

    // The pop-up's text is readable while it is open.
    diary->app().showFailure("Your day was not saved.");
    // The failure is raised by a direct call instead of a tap, so the window needs time to show it
    // before it is looked for.
    ui->settle();
    ASSERT_TRUE(ui->isShown("failureText"));
    EXPECT_EQ(accessible(ui->find("failureText"))->text(QAccessible::Name), "Your day was not saved.");
    ui->tap("menu_button");   // beneath the cover
    // Had the press reached the button, the text would have turned to CLOSE.
    EXPECT_EQ(ui->textOf("menuButtonText"), "MENU");
    ui->tap("whiteBackgroundCover");
    EXPECT_FALSE(ui->isShown("failureText"));
    if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR"))
        ui->grab().save(qEnvironmentVariable("VAYLO_SCREENSHOT_DIR") + "/home-continue.png");
}

TEST_F(HomeUi, DamagedDatabaseScreen)
{
    // The file is made first and then overwritten, so the start meets an unreadable database and
    // not a missing one, which would look like a first start.
    ensureDatabase();
    QFile f(paths.databaseFile());
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(QByteArray(4096, 'x'));
    // Closing writes out the buffered bytes before the application opens the same file.
    f.close();
    // launch() asserts that start() succeeds, so a damaged database must still bring up a window.
    launch();
    EXPECT_TRUE(ui->isShown("problemTitle"));
    EXPECT_EQ(ui->textOf("problemTitle"), "Your diary could not be opened");
    if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR"))
        ui->grab().save(qEnvironmentVariable("VAYLO_SCREENSHOT_DIR") + "/problem.png");
}

// A new device: a backup file saved on the old one lies in the documents folder of a fresh data
// folder. The first start offers RESTORE BACKUP, and restoring it continues the diary.
TEST_F(HomeUi, FirstStartWithABackupFileRestoresItAndContinuesTheDiary)
{
    TempFolder documents, newDevice;
    paths.documentsDir = documents.path();
    seedDiary({});
    for (int day = 1; day <= 4; ++day)
        seedDay(1, day, segments(16, "sleep", "low"), "5,0,0");
    // The old device runs without a window, just long enough to write the backup, and is stopped
    // before the storage folder changes.
    start();
    app->backups().saveBackupFile();
    stop();
    // Only the storage folder is swapped; the documents folder stays, which is how the new start
    // finds the backup.
    paths.storageDir = newDevice.path();

    launch();
    ASSERT_TRUE(ui->tap("next_page"));   // the disclaimer
    ASSERT_TRUE(ui->isShown("yellowButton4"));
    EXPECT_EQ(accessible(ui->find("yellowButton4"))->text(QAccessible::Name), "RESTORE BACKUP");
    EXPECT_FALSE(ui->isShown("menu_button"));
    expectEveryButtonNamed(diary->window()->contentItem());
    if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR"))
        ui->grab().save(qEnvironmentVariable("VAYLO_SCREENSHOT_DIR") + "/home-first-run-restore.png");

    ASSERT_TRUE(ui->tap("yellowButton4"));
    ASSERT_TRUE(ui->isShown("backupsTitle"));
    // Reached from a first start, the backups screen offers the way back but neither the menu nor
    // a new backup, as there is no diary yet.
    EXPECT_FALSE(ui->isShown("menu_button"));
    EXPECT_FALSE(ui->isShown("backUpNow"));
    EXPECT_TRUE(ui->isShown("backButton"));
    if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR"))
        ui->grab().save(qEnvironmentVariable("VAYLO_SCREENSHOT_DIR") + "/backups-new-device.png");
    // Row 0 is the one backup saved above.
    ASSERT_TRUE(ui->tap("backupButton0"));
    ASSERT_TRUE(ui->tap("confirmRestore"));

    EXPECT_EQ(ui->textOf("yellowButton"), "CONTINUE DIARY");
    EXPECT_TRUE(ui->isShown("estimatedCircle"));
    ASSERT_TRUE(ui->isShown("restoredText"));
    if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR"))
        ui->grab().save(qEnvironmentVariable("VAYLO_SCREENSHOT_DIR") + "/backups-restored.png");
    // A press on the cover beside the frame closes it.
    QTest::mouseClick(diary->window(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    // The click went straight to the window and not through the driver, so settling is done by
    // hand.
    ui->settle();
    EXPECT_FALSE(ui->isShown("restoredText"));
    EXPECT_TRUE(ui->isShown("menu_button"));
    // The four days seeded on the old device, now read from a storage folder that began empty, so
    // they can only have come from the backup.
    EXPECT_EQ(diary->app().db().dayRecordsByDay(1).size(), 4u);
}
