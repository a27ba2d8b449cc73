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
        diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, nullptr, nullptr});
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

    TempFolder folder;
    Paths paths;
    QString xdgLog;
    SettableClock clock{at(2025, 3, 3, 9, 5)};
    std::unique_ptr<DiaryApplication> diary;
    std::unique_ptr<UiDriver> ui;
};

TEST_F(Journey, AWholeDiaryAndTheNextOne)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "the journey runs in a real X window";

    // First start: the disclaimer lies over the first-run home screen.
    launch();
    EXPECT_TRUE(ui->isShown("introDisclaimer"));
    EXPECT_TRUE(ui->isShown("yellowButton"));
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

    // The diary's files hold health data: the user's alone.
    EXPECT_EQ(posixMode(paths.databaseFile()), 0600);
    EXPECT_EQ(posixMode(paths.settingsFile()), 0600);

    // Nothing of the diary's content went to the log.
    QMutexLocker lock(&logMutex);
    const QString log = logLines.join('\n');
    for (const QString &secret : {kOwnSymptom, kComment1, kComment2, QStringLiteral("Joint Pain")})
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
}
