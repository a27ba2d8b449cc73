// The reports through the real QML: what the window shows of the grid, the report switching by
// taps, the picture of the screen, and what a screen reader finds. With VAYLO_SCREENSHOT_DIR set,
// every report's screen is saved there as reports-*.png.
#include "app/DiaryApplication.h"
#include "tests/reports/ReportsFixture.h"
#include "app/Baselines.h"
#include "assets/Palette.h"
#include "tests/support/UiDriver.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

using namespace vaylo;
using namespace vaylo::test;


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
        EXPECT_TRUE(accessible(button)->state().checked);
        expectEveryButtonNamed(diary->window()->contentItem());
        shot(s.report);
    }
}

// The report buttons and the exports below them are in their places as soon as the screen is
// made, before its first frame: a tap that comes first lands where the user sees them.
TEST_F(ReportsUi, ButtonsAreInPlaceBeforeTheFirstFrame)
{
    richDiary();
    launch();
    diary->app().reports();
    QList<QPointF> made;
    const char *names[] = {"activityGridButton", "commentsButton", "downloadButton", "emailButton", "clinicReportButton"};
    for (const char *name : names) {
        QQuickItem *item = ui->find(name);
        ASSERT_NE(item, nullptr) << name;
        made.append(item->mapToScene(QPointF(0, 0)));
    }
    ui->settle();
    ASSERT_TRUE(ui->grab().width() > 0);
    for (int i = 0; i < int(std::size(names)); ++i)
        EXPECT_EQ(ui->find(names[i])->mapToScene(QPointF(0, 0)), made[i]) << names[i];
    EXPECT_LT(made[0].y(), made[1].y());
    EXPECT_LT(made[1].y(), made[2].y());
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

TEST_F(ReportsUi, PictureLandsInThePicturesFolderAsTheScreenShowed)
{
    richDiary();
    TempFolder pictures;
    DesktopPhotoLibrary library(pictures.path());
    diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, &launcher, &library});
    ASSERT_TRUE(diary->start());
    ui = std::make_unique<UiDriver>(diary->window());
    ui->settle();
    openReports();
    ASSERT_TRUE(ui->tap("activityPieChartButton"));
    const QImage before = ui->grab();
    ASSERT_TRUE(ui->tap("downloadButton"));
    ASSERT_TRUE(processEventsUntil([&] { return ui->isShown("next_page"); }));
    EXPECT_EQ(diary->app().popups().message(), "A picture of this screen is now in your photos.");
    ASSERT_FALSE(library.lastSavedPath().isEmpty());
    EXPECT_TRUE(library.lastSavedPath().startsWith(pictures.path()));
    const QImage saved(library.lastSavedPath());
    ASSERT_FALSE(saved.isNull());
    EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == before.convertToFormat(QImage::Format_RGB32));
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

TEST_F(ReportsUi, ArchivedDiaryShowsItsBadgesBesideTheGridOnly)
{
    DiarySetup old;
    old.diaryNumber = 1;
    old.symptoms = {"Exhaustion", "PENE", "Joint Pain"};
    seedDiary(old);
    for (int n : {1, 2, 5})
        seedDay(1, n, day({{"sleep", 16}, {"low", 20}, {"medium", 12}}), "5,2,6");
    DiarySetup now;
    now.diaryNumber = 2;
    now.start = at(2024, 6, 1, 9, 0);
    seedDiary(now);
    clock.set(at(2024, 6, 3, 9, 0));
    launch();
    diary->app().enterScreen(ReportsScreen::archivedFactory(1, QDate(2024, 3, 5),
                                                             ReportBadges{badgeForPercent(40), badgeForTenths(5)}));
    ui->settle();
    ASSERT_TRUE(ui->isShown("archiveTitle2"));
    EXPECT_EQ(ui->textOf("titleDate"), "5 March 2024");
    QQuickItem *estimated = ui->find("baselineDisplayBg");
    ASSERT_NE(estimated, nullptr);
    ASSERT_TRUE(ui->isShown("actualBaseline"));
    EXPECT_EQ(accessible(estimated)->text(QAccessible::Name), "estimated baseline 40%");
    // Beside the grid, as wide as the design's badge column, clear of the grid's cells.
    const QRectF badge = estimated->mapRectToScene(QRectF(0, 0, estimated->width(), estimated->height()));
    const QRectF grid = ui->find("activityGridHolder")->mapRectToScene(QRectF(0, 0, 1146, 250));
    EXPECT_NEAR(badge.width() / grid.width(), ReportBadges::kWidth / 1146, 0.01);
    EXPECT_GT(badge.left(), grid.right());
    shot("archive-grid");
    // The calculated badge is a button that explains itself.
    QAccessibleInterface *calculated = accessible(ui->find("actualBaseline"));
    ASSERT_NE(calculated, nullptr);
    EXPECT_EQ(calculated->role(), QAccessible::Button);
    EXPECT_EQ(calculated->text(QAccessible::Name), "calculated baseline 50%");
    ASSERT_TRUE(ui->tap("actualBaseline"));
    ASSERT_TRUE(ui->isShown("baselineExplainedTitle"));
    EXPECT_TRUE(diary->app().popups().message().startsWith("It is worked out from all 3 days"));
    shot("archive-baseline-explained");
    ASSERT_TRUE(ui->tap("closeIcon"));
    ASSERT_TRUE(ui->tap("activityExhaustionBarChartButton"));
    EXPECT_FALSE(ui->isShown("baselineDisplayBg"));
    EXPECT_EQ(ui->textOf("mainTitle"), "Archive Activity/Exhaustion Bar Chart");
    shot("archive-bar");
    ASSERT_TRUE(ui->tap("exhaustionAfterActivityButton"));
    EXPECT_EQ(ui->textOf("mainTitle"), "Archive Exhaustion After Activity");
    EXPECT_TRUE(ui->isShown("lagButton0"));
    shot("archive-exhaustion");
    ASSERT_TRUE(ui->tap("activityGridButton"));
    EXPECT_TRUE(ui->isShown("baselineDisplayBg"));
}

// The reports' view is made once and kept between visits: a later visit, here another diary's,
// is shown in it from its own controller, starts at the top of its grid, and QML says nothing,
// nor when the app closes with the view kept.
TEST_F(ReportsUi, ALaterVisitShowsItsOwnDiaryInTheViewKeptFromTheFirst)
{
    DiarySetup old;
    old.diaryNumber = 1;
    seedDiary(old);
    for (int n : {1, 2, 3})
        seedDay(1, n, day({{"sleep", 16}, {"high", 32}}), "5,2");
    DiarySetup now;
    now.diaryNumber = 2;
    now.start = at(2024, 6, 1, 9, 0);
    seedDiary(now);
    for (int n = 1; n <= 45; ++n)
        seedDay(2, n, day({{"sleep", 16}, {"low", 32}}), "1,1");
    clock.set(now.start.addDays(44));
    launch();
    QtMessages said;

    openReports();
    QPointer<ReportsScreen> first = reports();
    QQuickItem *grid = ui->find("activityGridHolder");
    ASSERT_NE(grid, nullptr);
    QPointer<QQuickItem> view = grid->parentItem();
    while (view && view->parentItem() && view->parentItem()->objectName() != "screenArea")
        view = view->parentItem();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(grid->property("contentHeight").toDouble(), 45 * 50);
    const QRectF gridView = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
    ui->drag(gridView.center() + QPointF(0, gridView.height() / 3), gridView.center() - QPointF(0, gridView.height() / 3));
    EXPECT_GT(grid->property("contentY").toDouble(), 0);

    diary->app().main();
    ui->settle();
    EXPECT_FALSE(ui->isShown("activityGridHolder"));
    EXPECT_FALSE(ui->isShown("activityGridButton"));
    diary->app().enterScreen(ReportsScreen::archivedFactory(1, QDate(2024, 3, 5),
                                                             ReportBadges{badgeForPercent(40), badgeForTenths(5)}));
    ui->settle();
    ASSERT_EQ(ui->find("activityGridHolder"), grid);   // the same view, not a new one
    EXPECT_TRUE(view && view->isVisible());
    EXPECT_TRUE(ui->isShown("archiveTitle2"));
    EXPECT_EQ(ui->textOf("titleDate"), "5 March 2024");
    EXPECT_TRUE(ui->isShown("baselineDisplayBg"));
    EXPECT_EQ(grid->property("contentHeight").toDouble(), 3 * 50);
    EXPECT_EQ(grid->property("contentY").toDouble(), 0);
    // The grid shows the archived diary's days: high where the current diary had low.
    const QImage shown = ui->grab();
    EXPECT_EQ(shown.pixelColor(grid->mapToScene(QPointF(90 + 22 * 40 + 10, 22)).toPoint()), QColor(0xCE, 0x45, 0x50));
    EXPECT_TRUE(processEventsUntil([&] { return first.isNull(); }));   // the first visit's controller
    ASSERT_TRUE(ui->tap("activityPieChartButton"));
    EXPECT_EQ(reports()->currentReport(), "activityPie");
    EXPECT_TRUE(ui->textOf("mainTitle").startsWith("Archive"));
    diary->app().main();
    ui->settle();
    ui.reset();
    diary.reset();
    flushDeletes();
    EXPECT_EQ(QtMessages::taken(), QStringList());
}

// The photo library may answer after the reports are left, while their view is kept: the
// answer leaves the pop-up of the screen now shown as it is.
TEST_F(ReportsUi, ALateAnswerOfThePhotoLibraryLeavesTheNextScreensPopUpAlone)
{
    richDiary();
    launch();
    openReports();
    ASSERT_TRUE(ui->tap("downloadButton"));
    ASSERT_EQ(photos.pending.size(), 1u);
    diary->app().popups().close();   // as if the screen went away some other way
    diary->app().main();
    ui->settle();
    PopupLayer::Popup other;
    other.textElement = QStringLiteral("popupText");
    other.titleElement = QStringLiteral("popupTitle");
    other.message = QStringLiteral("Another screen's message");
    other.controls = PopupLayer::Controls::Next;
    diary->app().popups().show(std::move(other));
    photos.completeAll(true);
    EXPECT_EQ(diary->app().popups().message(), "Another screen's message");
}

// A reports screen left while its view is kept draws nothing more: a theme switched to on
// another screen leaves the counts of the shown screen alone.
TEST_F(ReportsUi, AReportsScreenLeftDrawsNothingWhenTheThemeChanges)
{
    richDiary();
    launch();
    openReports();
    diary->app().main();   // left without the screen's own way out
    ui->settle();
    diary->app().state.sleepCounter = -1;
    ThemePalette::instance().setLowLight(true);
    EXPECT_EQ(diary->app().state.sleepCounter, -1);
    ThemePalette::instance().setLowLight(false);
}

TEST_F(ReportsUi, LongListsScrollSoNothingIsOutOfReach)
{
    DiarySetup d;
    d.symptoms = {"Exhaustion", "PENE"};
    for (int i = 3; i <= 16; ++i)
        d.symptoms << QString("Symptom number %1").arg(i);
    seedDiary(d);
    for (int n = 1; n <= 45; ++n)
        seedDay(1, n, day({{"sleep", 16}, {"low", 32}}), QStringList(16, QString::number(n % 11)).join(','),
                std::nullopt, QString("Comment of day %1").arg(n));
    clock.set(d.start.addDays(44));
    launch();
    openReports();
    // The grid's last line and the last comment's button are reached by scrolling.
    QQuickItem *grid = ui->find("activityGridHolder");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->property("contentHeight").toDouble(), 45 * 50);
    EXPECT_LT(grid->height(), 45 * 50);
    shot("grid-45-days");
    const QRectF gridView = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
    for (int i = 0; i < 6; ++i)
        ui->drag(gridView.center() + QPointF(0, gridView.height() / 3), gridView.center() - QPointF(0, gridView.height() / 3));
    const double scrolled = grid->property("contentY").toDouble();
    EXPECT_DOUBLE_EQ(scrolled, 45 * 50 - grid->height());
    // The last line is drawn where it now stands: sleep, then low.
    const QImage end = ui->grab();
    auto cell = [&](int line, int c) {
        return end.pixelColor(grid->mapToScene(QPointF(90 + 22 * c + 10, 50 * line + 22 - scrolled)).toPoint());
    };
    EXPECT_EQ(cell(44, 3), QColor(0x0A, 0x49, 0x7B));
    EXPECT_EQ(cell(44, 40), QColor(0x80, 0xC3, 0x41));
    shot("grid-45-days-end");

    ASSERT_TRUE(ui->tap("symptomLineChartButton"));
    shot("symptom-line-16");
    ASSERT_TRUE(ui->tap("commentsButton"));
    QQuickItem *last = ui->find("mediumYellowButton45");
    ASSERT_NE(last, nullptr);
    QQuickItem *list = ui->find("labelsHolder2");
    ASSERT_NE(list, nullptr);
    const QRectF view = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    EXPECT_GT(ui->centreOf(last).y(), view.bottom());   // below the visible rows at first
    for (int i = 0; i < 4 && ui->centreOf(last).y() > view.bottom(); ++i)
        ui->drag(view.center() + QPointF(0, view.height() / 3), view.center() - QPointF(0, view.height() / 3));
    ASSERT_LT(ui->centreOf(last).y(), view.bottom());
    shot("comments-scrolled");
    ASSERT_TRUE(ui->tapItem(last));
    EXPECT_EQ(ui->textOf("commentsText"), "Comment of day 45");
}

TEST_F(ReportsUi, PieWithNothingToShowAndALongComment)
{
    DiarySetup d;
    d.energyDomains = true;
    seedDiary(d);
    QString comment;
    for (int i = 0; i < 40; ++i)
        comment += QString("Line %1 of a long day: rested, walked a little, rested again.\n").arg(i + 1);
    seedDay(1, 1, day({{"sleep", 16}, {"low", 32}}), "4,2,1", std::nullopt, comment);
    launch();
    openReports();
    ASSERT_TRUE(ui->tap("energyPieButton"));
    EXPECT_TRUE(ui->isShown("nothingToShow"));
    shot("energy-nothing");
    ASSERT_TRUE(ui->tap("commentsButton"));
    ASSERT_TRUE(ui->tap("mediumYellowButton"));
    // The box keeps within the screen and its "Done" stays on it.
    QQuickItem *done = ui->find("largeYellowButton");
    ASSERT_NE(done, nullptr);
    const QRectF doneRect = done->mapRectToScene(QRectF(0, 0, done->width(), done->height()));
    EXPECT_GT(doneRect.top(), 0);
    EXPECT_LT(doneRect.bottom(), diary->window()->height());
    shot("comment-long");
    ASSERT_TRUE(ui->tapItem(done));
}

// The clinic report's button beside the other exports, named for a screen reader, pressed by its
// action as by a tap: the report opens and the pop-up with the arrow says where it is.
TEST_F(ReportsUi, ClinicReportButtonWritesTheReportAndTellsWhere)
{
    richDiary();
    launch();
    openReports();
    shot("with-clinic-button");
    QQuickItem *button = ui->find("clinicReportButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(ui->isShown("clinicReportButton"));
    QAccessibleInterface *a = accessible(button);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), "Clinic report");
    // Inside the screen, clear of the menu bar, below the other two exports.
    const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    const QQuickItem *email = ui->find("emailButton");
    EXPECT_GE(box.top(), email->mapRectToScene(QRectF(0, 0, email->width(), email->height())).bottom());
    EXPECT_LE(box.bottom(), diary->window()->height() * (1536.0 - 136) / 1536);

    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ui->settle();
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_TRUE(QFile::exists(launcher.opened[0].toLocalFile()));
    ASSERT_TRUE(ui->isShown("popupText"));
    ASSERT_TRUE(ui->isShown("next_page"));
    shot("clinic-report-saved");
    ASSERT_TRUE(ui->tap("next_page"));
    EXPECT_FALSE(ui->isShown("popupText"));
}

TEST_F(ReportsUi, ExhaustionAfterActivityChoosesItsLagByButton)
{
    richDiary();
    launch();
    openReports();
    QQuickItem *button = ui->find("exhaustionAfterActivityButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(accessible(button)->text(QAccessible::Name), "Exhaustion After Activity");
    ASSERT_TRUE(ui->tapItem(button));
    EXPECT_EQ(reports()->currentReport(), "exhaustionAfterActivity");
    const char *lags[] = {"Same day", "1 day later", "2 days later", "3 days later"};
    for (int lag = 0; lag < 4; ++lag) {
        SCOPED_TRACE(lag);
        QQuickItem *choice = ui->find(QStringLiteral("lagButton%1").arg(lag));
        ASSERT_NE(choice, nullptr);
        QAccessibleInterface *a = accessible(choice);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name), lags[lag]);
    }
    ASSERT_TRUE(ui->tap("lagButton1"));
    EXPECT_TRUE(accessible(ui->find("lagButton1"))->state().checked);
    EXPECT_FALSE(accessible(ui->find("lagButton0"))->state().checked);
    const QString description = accessible(ui->find("reportSurface"))->text(QAccessible::Description);
    EXPECT_TRUE(description.startsWith("1 day later: each day's activity rating and exhaustion 1 day later."));
    EXPECT_TRUE(description.contains("One day after your most active days, your exhaustion averaged"));
    expectEveryButtonNamed(diary->window()->contentItem());
    shot("exhaustionAfterActivity");

    // Another report leaves no lag button behind.
    ASSERT_TRUE(ui->tap("activityExhaustionBarChartButton"));
    EXPECT_FALSE(ui->isShown("lagButton0"));
}
