// One person's journey through the real app in a real window: first start, the disclaimer, the
// set-up, days recorded across several clock days, reports, the e-mail export, a picture of a
// report, a new diary, the archive and the archived reports. Input goes through Qt's test helpers
// into the window; the browser and mail composer are the desktop's own (a recording xdg-open is
// first on PATH).

#include "app/DiaryApplication.h"
#include "storage/DiaryDatabase.h"
#include "storage/SettingsStore.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UiDriver.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vaylo;
using namespace vaylo::test;

namespace {

// Everything the app logs during the journey.
QMutex logMutex;
QStringList logLines;
void captureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&logMutex);
    logLines << message;
}

int posixMode(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return int(st.st_mode & 0777);
}

const QString kOwnSymptom = QStringLiteral("Ringing Ears");
const QString kComment1 = QStringLiteral("Walked to the corner shop and rested after");
const QString kComment2 = QStringLiteral("Headache in the evening");

} // namespace

class Journey : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("TZ", "Europe/London");
        paths.storageDir = folder.path();
        xdgLog = folder.file("xdg-open.log");
        qputenv("VAYLO_XDG_LOG", xdgLog.toLocal8Bit());
        qInstallMessageHandler(captureLog);
    }
    void TearDown() override
    {
        qInstallMessageHandler(nullptr);
        ui.reset();
        diary.reset();
    }

    void launch()
    {
        // The desktop's own launcher and photo library; the pictures go to this test's folder.
        diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, nullptr, &photos});
        ASSERT_TRUE(diary->start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(diary->window()));
        ui = std::make_unique<UiDriver>(diary->window());
        ui->settle();
    }

    // Saves what the window shows when a folder for pictures is given.
    QImage look(const char *name)
    {
        const QImage image = ui->grab();
        const QString dir = qEnvironmentVariable("VAYLO_JOURNEY_LOG_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            image.save(dir + "/journey-" + name + ".png");
        }
        return image;
    }

    void tap(const QString &name)
    {
        ASSERT_TRUE(ui->tap(name)) << "not on screen: " << name.toStdString();
    }

    void type(const QString &text)
    {
        for (QChar c : text)
            QTest::keyClick(ui->window(), c.toLatin1());
        ui->settle();
    }

    // The child of `parent` named `name` (depth first).
    static QQuickItem *child(QQuickItem *parent, const QString &name)
    {
        for (QQuickItem *c : parent->childItems()) {
            if (c->objectName() == name)
                return c;
            if (QQuickItem *hit = child(c, name))
                return hit;
        }
        return nullptr;
    }

    // Drags the ball of a slider control by `units` design units.
    void dragBall(const QString &control, const QString &ballName, double units)
    {
        QQuickItem *c = ui->find(control);
        ASSERT_NE(c, nullptr) << control.toStdString();
        QQuickItem *ball = child(c, ballName);
        ASSERT_NE(ball, nullptr) << ballName.toStdString();
        const QPointF from = ui->centreOf(ball);
        const QPointF to = c->mapToScene(c->mapFromScene(from) + QPointF(units, 0));
        ui->drag(from, to, 20);
    }

    QPointF circle(int i) { return ui->centreOf(ui->find(QStringLiteral("activityCircle%1").arg(i))); }

    // One day through the four pages: a night of sleep, a morning of rest, a low afternoon.
    void recordDay(int day, int exhaustionUnits, const QString &comment)
    {
        tap("yellowButton");   // CONTINUE DIARY
        tap(QStringLiteral("mediumYellowButton%1").arg(day));
        tap("activityButtonSleep");
        ui->drag(circle(0), circle(14), 8);    // 00:00 to 07:00, upper row
        ui->drag(circle(1), circle(15), 8);    // lower row
        tap("activityButtonRest");
        ui->drag(circle(16), circle(22), 4);
        ui->drag(circle(17), circle(23), 4);
        tap("activityButtonLow");
        ui->drag(circle(24), circle(46), 12);
        ui->drag(circle(25), circle(47), 12);
        tap("next_page");
        dragBall("symptomSlider0", "symptomSliderBall", exhaustionUnits);
        dragBall("symptomSlider1", "symptomSliderBall", 159);
        tap("next_page");
        dragBall("cogSlider", "estimatedBaselineBall", 300);
        dragBall("physSlider", "estimatedBaselineBall", 400);
        tap("next_page");
        tap("input");
        type(comment);
        tap("saveButton");
        tap("largeYellowButton");   // Complete
    }

    // How many pixels of the picture, within `rect`, have exactly this colour.
    static int pixelsOf(const QImage &image, const QRect &rect, QColor colour)
    {
        int n = 0;
        const QRect r = rect.intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += image.pixelColor(x, y).rgb() == colour.rgb();
        return n;
    }

    QRect sceneRect(const QString &name)
    {
        QQuickItem *item = ui->find(name);
        if (!item)
            return {};
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    }

    void throughMenu(const QString &item)
    {
        tap("menu_button");
        tap(item);
    }

    QString xdgOpened()
    {
        QFile f(xdgLog);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    TempFolder folder;
    TempFolder pictures;
    DesktopPhotoLibrary photos{pictures.path()};
    Paths paths;
    QString xdgLog;
    SettableClock clock{at(2025, 3, 3, 9, 5)};
    std::unique_ptr<DiaryApplication> diary;
    std::unique_ptr<UiDriver> ui;
};

TEST_F(Journey, AWholeDiaryAndTheNextOne)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "the journey runs in a real X window";

    // First start: the disclaimer lies over the first-run home screen, hidden beneath it.
    launch();
    EXPECT_TRUE(ui->isShown("introDisclaimer"));
    EXPECT_FALSE(ui->isShown("yellowButton"));
    look("01-disclaimer");
    tap("next_page");
    EXPECT_FALSE(ui->isShown("introDisclaimer"));
    EXPECT_EQ(ui->textOf("buttonText"), "CREATE NEW DIARY");

    // Set-up: two weeks, two listed symptoms and one of the user's own; energy domains, 8 hours, 40 %.
    tap("yellowButton");
    tap("duration2");
    tap("symptom5");   // Joint Pain
    tap("symptom6");   // Sleep Problems
    tap("addMore");
    tap("symptom9");
    type(kOwnSymptom);
    tap("addMore");
    look("02-setup-page1");
    tap("nextPage");
    tap("energyDomains");
    tap("hour8");
    dragBall("baselineSlider", "ball", 400);
    look("03-setup-page2");
    tap("done");
    ASSERT_TRUE(ui->isShown("estimatedCircle"));
    EXPECT_EQ(ui->find("estimatedCircle")->state(), "fourty");
    look("04-home");

    // Three days, each on its own clock day.
    recordDay(1, 265, kComment1);
    clock.set(at(2025, 3, 4, 20, 30));
    recordDay(2, 371, kComment2);
    clock.set(at(2025, 3, 5, 21, 0));
    recordDay(3, 212, QStringLiteral("Quiet day"));
    look("05-home-after-three-days");

    {
        DiaryDatabase db(paths.databaseFile());
        const auto records = db.dayRecordsByDay(1);
        ASSERT_EQ(records.size(), 3u);
        EXPECT_EQ(records[0].dayComplete, "yes");
        EXPECT_TRUE(records[0].segments.startsWith("sleep,sleep,"));
        EXPECT_EQ(records[0].symptoms, QString("5,3,0,0,0"));
        EXPECT_EQ(records[1].symptoms, QString("7,3,0,0,0"));
        EXPECT_EQ(records[0].energyDomains, QString("30,40,0,0"));
        EXPECT_EQ(records[0].comments, kComment1);
        EXPECT_EQ(db.savedSymptoms(1), "Exhaustion,PENE,Joint Pain,Sleep Problems," + kOwnSymptom);
    }

    // Reports: the grid shows the three days in their levels' colours.
    throughMenu("menu_reports");
    ASSERT_TRUE(ui->isShown("activityGridHolder"));
    {
        const QImage grid = look("06-reports-grid");
        const QRect area = sceneRect("activityGridHolder");
        EXPECT_GT(pixelsOf(grid, area, QColor("#0A497B")), 200) << "sleep cells";
        EXPECT_GT(pixelsOf(grid, area, QColor("#80C341")), 200) << "low cells";
        EXPECT_GT(pixelsOf(grid, area, QColor("#4EC7E5")), 50) << "rest cells";
    }
    for (const char *report : {"activityPieChartButton", "symptomPieChartButton", "energyPieButton",
                               "activityExhaustionBarChartButton", "symptomLineChartButton",
                               "activityLineChartButton"}) {
        tap(report);
        look((std::string("07-") + report).c_str());
    }
    EXPECT_TRUE(ui->isShown("activityLineChartButton"));

    // The comments by date; a day's comment in its pop-up.
    tap("commentsButton");
    look("08-comments");
    {
        QQuickItem *first = ui->find("mediumYellowButton");   // the first day with a comment
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(ui->tapItem(first));
        ASSERT_TRUE(ui->isShown("displayComment"));
        EXPECT_EQ(ui->find("displayComment")->property("message").toString(), kComment1);
        look("09-comment");
        tap("largeYellowButton");   // Done
        EXPECT_FALSE(ui->isShown("displayComment"));
    }

    // The e-mail export: a confirmation, then the desktop's mail composer with the data.
    tap("activityGridButton");
    tap("emailButton");
    ASSERT_TRUE(ui->isShown("emailText"));
    look("10-email-confirm");
    tap("next_page");
    ASSERT_TRUE(processEventsUntil([&] { return xdgOpened().contains("mailto:"); }, 10000))
        << "xdg-open was not asked to open a mailto: address";
    {
        const QString opened = xdgOpened().trimmed();
        EXPECT_TRUE(opened.startsWith("mailto:?subject=Your%20data%20from%20the%20Vaylo%20Diary%20App&body="))
            << opened.left(120).toStdString();
        const QUrl url = QUrl::fromEncoded(opened.toUtf8(), QUrl::StrictMode);
        const QString body = QUrlQuery(url).queryItemValue("body", QUrl::FullyDecoded);
        EXPECT_TRUE(body.contains(kComment1));
        EXPECT_TRUE(body.contains(kOwnSymptom));
        EXPECT_TRUE(body.startsWith("Date,Exhaustion,PENE,Joint Pain,Sleep Problems," + kOwnSymptom));
    }

    // A picture of the report as shown goes to the photo library.
    const QImage shown = ui->grab();
    tap("downloadButton");
    ASSERT_TRUE(processEventsUntil([&] { return ui->isShown("next_page"); }, 10000));
    look("11-picture-saved");
    ASSERT_FALSE(photos.lastSavedPath().isEmpty());
    {
        QImage saved(photos.lastSavedPath());
        ASSERT_FALSE(saved.isNull());
        EXPECT_EQ(saved.size(), shown.size());
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32))
            << "the picture is the screen without the pop-up";
    }
    tap("next_page");

    // A new diary: the first one goes to the archive.
    clock.set(at(2025, 3, 20, 10, 0));
    throughMenu("menu_new_diary");
    tap("newDiaryButton");
    tap("duration3");
    tap("symptom4");   // Muscle Pain
    tap("nextPage");
    tap("hour7");
    dragBall("baselineSlider", "ball", 600);
    tap("done");
    ASSERT_TRUE(ui->isShown("estimatedCircle"));
    EXPECT_EQ(ui->find("estimatedCircle")->state(), "sixty");
    EXPECT_FALSE(ui->isShown("introDisclaimer"));

    // The archive lists the first diary by its start date; its reports carry its own baselines.
    throughMenu("menu_archive");
    ASSERT_TRUE(ui->isShown("archiveButton0"));
    EXPECT_EQ(ui->textOf("archiveButton0"), "3 March 2025");
    look("12-archive");
    tap("archiveButton0");
    ASSERT_TRUE(ui->isShown("activityGridHolder"));
    EXPECT_TRUE(ui->isShown("baselineDisplayBg"));
    EXPECT_TRUE(ui->isShown("actualBaseline"));
    look("13-archived-grid");
    tap("symptomLineChartButton");
    look("14-archived-symptoms");
    throughMenu("menu_archive");
    EXPECT_TRUE(ui->isShown("archiveButton0"));

    {
        DiaryDatabase db(paths.databaseFile());
        EXPECT_EQ(db.dayRecordsByDay(1).size(), 3u);   // the first diary is kept whole
        EXPECT_EQ(db.startDateRows().size(), 2u);
    }

    // The diary's files hold health data: the user's alone.
    EXPECT_EQ(posixMode(paths.databaseFile()), 0600);
    EXPECT_EQ(posixMode(paths.settingsFile()), 0600);

    // Nothing of the diary's content went to the log.
    QMutexLocker lock(&logMutex);
    const QString log = logLines.join('\n');
    for (const QString &secret : {kOwnSymptom, kComment1, kComment2, QStringLiteral("Joint Pain")})
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
}
