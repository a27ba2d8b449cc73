// The reports through the real QML: what the window shows of the grid, the report switching by
// taps, the picture of the screen, and what a screen reader finds. With VAYLO_SCREENSHOT_DIR set,
// every report's screen is saved there as reports-*.png.
#include "app/DiaryApplication.h"
#include "tests/reports/ReportsFixture.h"
#include "tests/support/UiDriver.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

using namespace vaylo;
using namespace vaylo::test;

namespace {

QAccessibleInterface *accessible(QQuickItem *item)
{
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

} // namespace

class ReportsUi : public ReportsFixture {
protected:
    std::unique_ptr<DiaryApplication> diary;
    std::unique_ptr<UiDriver> ui;

    void launch()
    {
        diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, &launcher, &photos});
        ASSERT_TRUE(diary->start());
        ui = std::make_unique<UiDriver>(diary->window());
        ui->settle();
    }
    void openReports()
    {
        ASSERT_TRUE(ui->tap("menu_button"));
        ASSERT_TRUE(ui->tap("menu_reports"));
        ASSERT_NE(reports(), nullptr);
    }
    ReportsScreen *reports() const { return dynamic_cast<ReportsScreen *>(diary->app().screen()); }
    void shot(const QString &name)
    {
        const QImage image = ui->grab();
        if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR"))
            image.save(qEnvironmentVariable("VAYLO_SCREENSHOT_DIR") + "/reports-" + name + ".png");
    }
    void TearDown() override
    {
        ui.reset();
        diary.reset();
        flushDeletes();
    }
};

TEST_F(ReportsUi, EveryReportByItsButtonWithItsTextAlternative)
{
    richDiary();
    launch();
    openReports();
    shot("grid");

    struct Step {
        const char *button;
        const char *report;
        const char *surface;   // the element that carries the chart and its text alternative
    };
    const Step steps[] = {
        {"activityPieChartButton", "activityPie", "activityPieSurface"},
        {"symptomPieChartButton", "symptomPie", "pieSurface"},
        {"energyPieButton", "energyPie", "pieSurface"},
        {"activityExhaustionBarChartButton", "activityBar", "acExBarHolder"},
        {"activityLineChartButton", "activityLine", "symptomLineGraphHolder"},
        {"symptomLineChartButton", "symptomLine", "symptomLineGraphHolder"},
        {"commentsButton", "comments", "labelsHolder2"},
        {"activityGridButton", "grid", "activityGridHolder"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.button);
        QQuickItem *button = ui->find(s.button);
        ASSERT_NE(button, nullptr);
        QAccessibleInterface *a = accessible(button);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name), reportButtonLabel(*reportFromName(s.report)));
        ASSERT_TRUE(ui->tapItem(button));
        EXPECT_EQ(reports()->currentReport(), s.report);
        QQuickItem *surface = ui->find(s.surface);
        ASSERT_NE(surface, nullptr);
        if (QString(s.report) != "comments")
            EXPECT_FALSE(accessible(surface)->text(QAccessible::Description).isEmpty());
        shot(s.report);
    }
}

TEST_F(ReportsUi, GridCellShowsItsLevelColour)
{
    DiarySetup d;
    seedDiary(d);
    // Day 1: 16 sleep, then 32 high; day 2 not recorded; day 3 all medium.
    seedDay(1, 1, day({{"sleep", 16}, {"high", 32}}), "5,0,0");
    seedDay(1, 3, day({{"medium", 48}}), "5,0,0");
    clock.set(d.start.addDays(2));
    launch();
    openReports();
    const QImage shot = ui->grab();
    QQuickItem *grid = ui->find("activityGridHolder");
    ASSERT_NE(grid, nullptr);
    // The centre of cell j on line L, in window pixels (the drawing's origin is 90 units in).
    auto pixelOf = [&](int line, int cell) {
        const QPointF p = grid->mapToScene(QPointF(90 + 22 * cell + 10, 50 * line + 22));
        return shot.pixelColor(p.toPoint());
    };
    EXPECT_EQ(pixelOf(0, 3), QColor(0x0A, 0x49, 0x7B));    // sleep
    EXPECT_EQ(pixelOf(0, 30), QColor(0xCE, 0x45, 0x50));   // high
    EXPECT_EQ(pixelOf(1, 10), QColor(0xE5, 0xE5, 0xE5));   // not recorded
    EXPECT_EQ(pixelOf(2, 40), QColor(0xF7, 0xCC, 0x15));   // medium
}

TEST_F(ReportsUi, PictureIsTheScreenWithoutThePopup)
{
    richDiary();
    launch();
    openReports();
    ASSERT_TRUE(ui->tap("activityExhaustionBarChartButton"));
    const QImage before = ui->grab();
    ASSERT_TRUE(ui->tap("downloadButton"));
    ASSERT_EQ(photos.images.size(), 1u);
    EXPECT_EQ(photos.images[0].size(), before.size());
    EXPECT_TRUE(photos.images[0].convertToFormat(QImage::Format_RGB32) == before.convertToFormat(QImage::Format_RGB32));

    // Until the library answers, the pop-up has no control and nothing beneath can be pressed.
    EXPECT_TRUE(ui->isShown("popupText"));
    EXPECT_FALSE(ui->isShown("next_page"));
    ui->tap("activityGridButton");
    EXPECT_EQ(reports()->currentReport(), "activityBar");
    shot("picture-saving");
    photos.completeAll(true);
    ui->settle();
    ASSERT_TRUE(ui->isShown("next_page"));
    shot("picture-saved");
    ASSERT_TRUE(ui->tap("next_page"));
    EXPECT_FALSE(ui->isShown("popupText"));
}

TEST_F(ReportsUi, CommentPopupReadsOutAndClosesWithDone)
{
    richDiary();
    launch();
    openReports();
    ASSERT_TRUE(ui->tap("commentsButton"));
    ASSERT_TRUE(ui->tap("mediumYellowButton2"));   // day 7
    QQuickItem *box = ui->find("displayComment");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(accessible(box)->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible(box)->text(QAccessible::Name), "Day 7: walked to the shop, rested after lunch.");
    QQuickItem *done = ui->find("largeYellowButton");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(accessible(done)->role(), QAccessible::Button);
    EXPECT_EQ(accessible(done)->text(QAccessible::Name), "Done");
    shot("comment");
    ui->tap("whiteBackgroundCover");
    EXPECT_TRUE(ui->isShown("displayComment"));
    ASSERT_TRUE(ui->tapItem(done));
    EXPECT_FALSE(ui->isShown("displayComment"));
    EXPECT_TRUE(ui->isShown("mediumYellowButton2"));
}

TEST_F(ReportsUi, NoDataShowsTheNoteAndTheMenuOnly)
{
    seedDiary({});
    launch();
    openReports();
    EXPECT_TRUE(ui->isShown("noReportsWarning"));
    EXPECT_FALSE(ui->isShown("reportsTitle"));
    EXPECT_FALSE(ui->isShown("activityGridButton"));
    EXPECT_FALSE(ui->isShown("downloadButton"));
    EXPECT_TRUE(ui->isShown("menu_button"));
    shot("no-data");
}
