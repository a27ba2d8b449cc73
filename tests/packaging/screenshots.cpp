// The screenshots software centres show (packaging/screenshots/), taken from the real window over
// a diary three weeks in. Not a test: packaging/screenshots/take builds and runs it.
//   packaging_screenshots   (VAYLO_SCREENSHOT_DIR: the folder the PNGs go to)
#include "app/DiaryApplication.h"
#include "tests/reports/ReportsFixture.h"
#include "tests/support/UiDriver.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

using namespace vaylo;
using namespace vaylo::test;

class Screenshots : public ReportsFixture {
protected:
    // Twenty days recorded of a four-week diary; today is day 21, not recorded yet.
    void seedThreeWeeks()
    {
        DiarySetup d;
        d.symptoms = {"Exhaustion", "PENE", "Joint Pain", "Sleep Problems"};
        d.energyDomains = true;
        d.estimatedBaseline = 40;
        seedDiary(d);
        for (int n = 1; n <= 20; ++n) {
            const int busy = n % 4;
            const QString segments = day({{"sleep", 15}, {"rest", 3 + busy}, {"low", 9 - busy}, {"medium", 5},
                                          {"high", busy * 2}, {"rest", 6 - busy}, {"low", 5}, {"sleep", 5}});
            const QString scores = QStringLiteral("%1,%2,%3,%4").arg(3 + n % 5 + (busy == 3 ? 2 : 0)).arg(busy * 2).arg(4 + n % 3).arg(5 - n % 4);
            seedDay(1, n, segments, scores, QStringLiteral("%1,%2,25,15").arg(20 + busy * 5).arg(40 - busy * 5));
        }
        clock.set(d.start.addDays(20).addSecs(5 * 3600));
    }
    void save(UiDriver &ui, const char *name)
    {
        const QString dir = qEnvironmentVariable("VAYLO_SCREENSHOT_DIR", QDir::currentPath());
        ASSERT_TRUE(ui.grab().save(dir + "/" + name + ".png")) << name;
    }
};

TEST_F(Screenshots, HomeActivityAndReports)
{
    seedThreeWeeks();
    DiaryApplication diary({paths, &clock, &launcher, &photos});
    ASSERT_TRUE(diary.start());
    diary.window()->resize(1440, 1080);
    UiDriver ui(diary.window());
    ui.settle();
    ASSERT_TRUE(ui.isShown("actualCircle"));
    save(ui, "home");

    // The reports, through the menu: the activity grid.
    ASSERT_TRUE(ui.tap("menu_button"));
    ASSERT_TRUE(ui.tap("menu_reports"));
    ASSERT_TRUE(ui.isShown("activityGridHolder"));
    save(ui, "report");
    ASSERT_TRUE(ui.tap("menu_button"));
    ASSERT_TRUE(ui.tap("menu_home"));

    // Today, painted as a day is: a night's sleep, a slow morning, a busier afternoon.
    ASSERT_TRUE(ui.tap("yellowButton"));
    ASSERT_TRUE(ui.tap("mediumYellowButton21"));
    ASSERT_TRUE(ui.isShown("continueDiaryTitle"));
    const auto circle = [&](int i) { return ui.centreOf(ui.find(QStringLiteral("activityCircle%1").arg(i))); };
    // The half-hours first to last, in one block of twelve hours, with one level: a stroke along
    // each row of circles.
    const auto paint = [&](const char *button, int first, int last) {
        ASSERT_TRUE(ui.tap(button));
        ui.drag(circle(first), circle(last - 1), last - first + 2);
        ui.drag(circle(first + 1), circle(last), last - first + 2);
    };
    paint("activityButtonSleep", 0, 15);
    paint("activityButtonRest", 16, 19);
    paint("activityButtonLow", 20, 23);
    paint("activityButtonLow", 24, 27);
    paint("activityButtonMedium", 28, 31);
    paint("activityButtonHigh", 32, 33);
    paint("activityButtonRest", 34, 37);
    paint("activityButtonLow", 38, 39);
    save(ui, "activity");
}
