// The backups screen through the real window: from the settings page, Back up now, Save backup
// file and the restore question. With VAYLO_SCREENSHOT_DIR set, each step is saved as backups-*.png
// at the window's first size and at the design size.
#include "app/DiaryApplication.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>

#include <sys/stat.h>

using namespace vaylo;
using namespace vaylo::test;

namespace {

// Each test seeds a diary, calls launch() to run the whole application on the fixture's paths and
// clock, and then works through UiDriver, which finds items by object name. Texts are read from
// the accessibility interface, so what is checked is what a screen reader would say. TearDown()
// takes the window and application down before the fixture's own members go.
class BackupsUi : public AppFixture {
protected:
    BackupsUi() { paths.documentsDir = documents.path(); }

    void launch()
    {
        // The application gets pointers to the fixture's clock, launcher and photos, so a test can
        // move the clock while the window is open.
        diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, &launcher, &photos});
        ASSERT_TRUE(diary->start());
        ui = std::make_unique<UiDriver>(diary->window());
        ui->settle();
    }
    void TearDown() override
    {
        // The driver works on the application's window, so it goes first; deletions still pending
        // are carried out last.
        ui.reset();
        diary.reset();
        flushDeletes();
    }

    void shot(const QString &name)
    {
        // Without the variable nothing is grabbed or resized, so an ordinary run keeps the window
        // at its first size throughout.
        if (qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR"))
            return;
        const QString dir = qEnvironmentVariable("VAYLO_SCREENSHOT_DIR");
        ui->grab().save(dir + "/backups-" + name + ".png");
        const QSize first = diary->window()->size();
        diary->window()->resize(2048, 1536);
        ui->grab().save(dir + "/backups-" + name + "-design.png");
        // The first size is put back and settled, so the taps that follow meet the same layout as
        // in a run without screenshots.
        diary->window()->resize(first);
        ui->settle();
    }

    QString nameOf(const QString &objectName) const
    {
        // An item without an accessible interface gives an empty name, which fails the comparison
        // in the test and does not crash.
        QAccessibleInterface *a = accessible(ui->find(objectName));
        return a ? a->text(QAccessible::Name) : QString();
    }

    TempFolder documents;
    std::unique_ptr<DiaryApplication> diary;
    std::unique_ptr<UiDriver> ui;
};

} // namespace

TEST_F(BackupsUi, FromSettingsBackUpSaveAFileAndAnswerTheRestoreQuestion)
{
    seedDiary({});
    for (int day = 1; day <= 3; ++day)
        seedDay(1, day, segments(16, "sleep", "low"), "5,0,0");
    launch();
    ASSERT_TRUE(ui->tap("menu_button"));
    ASSERT_TRUE(ui->tap("menu_settings"));
    ASSERT_TRUE(ui->isShown("backupsButton"));
    EXPECT_EQ(nameOf("backupsButton"), "Backups");
    shot("settings");
    ASSERT_TRUE(ui->tap("backupsButton"));
    ASSERT_TRUE(ui->isShown("backupsTitle"));
    EXPECT_TRUE(ui->isShown("menu_button"));

    // Enough backups that the list scrolls, each a minute after the one before.
    for (int k = 0; k < 7; ++k) {
        // Labels show minutes, so a step of 60,000 ms gives each of the seven backups a label of
        // its own.
        clock.advanceMs(60'000);
        ASSERT_TRUE(ui->tap("backUpNow"));
    }
    ui->settle();
    EXPECT_FALSE(ui->isShown("noBackupsText"));
    ASSERT_TRUE(ui->isShown("backupButton0"));
    // Day and time follow the clock while the month is written out, so the clock has to stay
    // within March 2024.
    const QString newest = "Backup of " + QString::number(clock.now().date().day()) + " March 2024, "
                           + clock.now().toString("HH:mm");
    EXPECT_EQ(nameOf("backupButton0"), newest);
    // The label is the button's name and its contents are the description, so a screen reader can
    // tell them apart.
    EXPECT_EQ(accessible(ui->find("backupButton0"))->text(QAccessible::Description), "1 diary, 3 days recorded");
    EXPECT_TRUE(ui->isShown("backupScrollMark"));
    EXPECT_EQ(nameOf("backUpNow"), "Back up now");
    EXPECT_EQ(nameOf("saveBackupFile"), "Save backup file");
    expectEveryButtonNamed(diary->window()->contentItem());
    shot("list");

    ASSERT_TRUE(ui->tap("saveBackupFile"));
    ASSERT_TRUE(ui->isShown("backupFileText"));
    const QStringList saved = QDir(documents.path()).entryList(QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(nameOf("backupFileText").contains(QString::fromUtf8("Documents \u203A Vaylo Diary \u203A ") + saved[0]));
    shot("file-saved");
    ASSERT_TRUE(ui->tap("closeIcon"));
    EXPECT_FALSE(ui->isShown("backupFileText"));

    ASSERT_TRUE(ui->tap("backupButton1"));
    ASSERT_TRUE(ui->isShown("restoreText"));
    EXPECT_EQ(nameOf("confirmRestore"), "Restore");
    EXPECT_EQ(nameOf("keepCurrent"), "Keep current");
    expectEveryButtonNamed(diary->window()->contentItem());
    shot("restore-question");
    ASSERT_TRUE(ui->tap("keepCurrent"));
    EXPECT_FALSE(ui->isShown("restoreText"));
    EXPECT_TRUE(ui->isShown("backupsTitle"));

    // Back through the menu to the settings page.
    ASSERT_TRUE(ui->tap("menu_button"));
    ASSERT_TRUE(ui->tap("menu_settings"));
    EXPECT_TRUE(ui->isShown("saveButton"));
}

TEST_F(BackupsUi, NoBackupYetSaysSo)
{
    seedDiary({});
    launch();
    // The daily backup of the first start, gone.
    diary->app().backups().waitForDaily();
    ASSERT_TRUE(QDir(diary->app().backups().folder()).removeRecursively());
    // The screen is entered only after the removal, so its list is built from a folder that no
    // longer exists.
    diary->app().enter(Operation::Backups);
    ui->settle();
    // The title proves the right page is open; otherwise the items expected to be hidden below
    // could be missing for another reason.
    ASSERT_TRUE(ui->isShown("backupsTitle"));
    EXPECT_TRUE(ui->isShown("noBackupsText"));
    EXPECT_FALSE(ui->isShown("backupButton0"));
    EXPECT_FALSE(ui->isShown("backupScrollMark"));
    shot("none");
}

// Files named as backups that are none (a FIFO, a text) are counted in one line, a button a
// screen reader names with its words and presses to hear why.
TEST_F(BackupsUi, FilesThatAreNoBackupsAreCountedInOneLineThatTellsWhy)
{
    seedDiary({});
    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would hang; the
    // app has to see what it is without waiting on it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(documents.file("pipe.vaylobackup")).constData(), 0600), 0);
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement.
    ASSERT_TRUE(QFile(documents.file("notes.vaylobackup")).open(QIODevice::WriteOnly));
    launch();
    diary->app().enter(Operation::Backups);
    ui->settle();
    ASSERT_TRUE(ui->isShown("skippedFiles"));
    // The folder is told by its last two names: for a path ending in a/b the line reads "2 files
    // in a › b could not be read as backups".
    const QString line = QString("2 files in %1 \u203A %2 could not be read as backups")
                             .arg(QDir(QFileInfo(documents.path()).absolutePath()).dirName(),
                                  QDir(documents.path()).dirName());
    EXPECT_EQ(nameOf("skippedFiles"), line);
    QAccessibleInterface *a = accessible(ui->find("skippedFiles"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    expectEveryButtonNamed(diary->window()->contentItem());
    shot("skipped");
    // Pressed through the accessibility action, as a screen reader does it; the tap further down
    // must open the same notice.
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ui->settle();
    ASSERT_TRUE(ui->isShown("noticeText"));
    // The notice gives each file its own reason, so the pipe and the text file must not share one
    // general message.
    EXPECT_TRUE(nameOf("noticeText").contains("pipe.vaylobackup: not a file that can be read"));
    EXPECT_TRUE(nameOf("noticeText").contains("notes.vaylobackup: not a Vaylo Diary backup"));
    shot("skipped-why");
    ASSERT_TRUE(ui->tap("closeIcon"));
    ASSERT_TRUE(ui->tap("skippedFiles"));
    EXPECT_TRUE(ui->isShown("noticeText"));
}
