// The reports at every window size: each report of a four-week diary, its buttons and its chart,
// on a phone upright, a tablet either way and a desktop window.
#include "app/DiaryApplication.h"
#include "tests/reports/ReportsFixture.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WindowSizes.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

using namespace vaylo;
using namespace vaylo::test;

namespace {

class ReportsSizes : public ReportsFixture {
protected:
    void launch()
    {
        diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, &launcher, &photos});
        ASSERT_TRUE(diary->start());
        ui = std::make_unique<UiDriver>(diary->window());
        ui->settle();
        ASSERT_TRUE(ui->tap("menu_button"));
        ASSERT_TRUE(ui->tap("menu_reports"));
        ASSERT_NE(reports(), nullptr);
    }
    ReportsScreen *reports() const { return dynamic_cast<ReportsScreen *>(diary->app().screen()); }
    QQuickWindow &window() { return *diary->window(); }
    void TearDown() override
    {
        ui.reset();
        diary.reset();
        flushDeletes();
    }
    std::unique_ptr<DiaryApplication> diary;
    std::unique_ptr<UiDriver> ui;
};

struct Shown {
    const char *button;
    const char *report;
};

const Shown kReports[] = {
    {"activityGridButton", "grid"},
    {"activityPieChartButton", "activityPie"},
    {"symptomPieChartButton", "symptomPie"},
    {"energyPieButton", "energyPie"},
    {"activityExhaustionBarChartButton", "activityBar"},
    {"activityLineChartButton", "activityLine"},
    {"symptomLineChartButton", "symptomLine"},
    {"commentsButton", "comments"},
};

} // namespace

TEST_F(ReportsSizes, EveryReportFitsEveryWindow)
{
    DiarySetup d = richDiary();
    launch();
    for (const Shown &s : kReports) {
        SCOPED_TRACE(s.report);
        ASSERT_TRUE(ui->tap(s.button)) << s.button;
        ASSERT_EQ(reports()->currentReport(), s.report);
        checkScreenAtEverySize(window(), QStringLiteral("reports-%1").arg(s.report));
    }
}
