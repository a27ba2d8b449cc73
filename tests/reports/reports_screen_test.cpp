// The reports screen through its controller: entry and the no-data state, the grid's lines and
// counters, report switching and leaving, each report's data, the comments viewer, the two
// exports, and the same controller over an archived diary.
#include "app/HomeScreen.h"
#include "screens/reports/Export.h"
#include "assets/Palette.h"
#include "screens/archive/ArchivedDiary.h"
#include "tests/reports/ReportsFixture.h"
#include "tests/reports/chart_support.h"

#include <SQLiteCpp/Database.h>

#include <QPointer>
#include <QSet>
#include <QUrlQuery>

#include <cmath>

using namespace vaylo;
using namespace vaylo::test;

namespace {

// What the screen shows whatever the report: the title block, the grid container, the buttons.
const QSet<QString> kFrame = {"reportsTitle", "archiveTitle2", "activityGridHolder",
                              "activityGridButton", "activityPieChartButton", "symptomPieChartButton",
                              "activityExhaustionBarChartButton", "symptomLineChartButton", "energyPieButton",
                              "activityLineChartButton", "exhaustionAfterActivityButton", "commentsButton",
                              "downloadButton", "emailButton", "clinicReportButton"};

// The elements each report adds to the frame.
QSet<QString> reportElements(const QString &report)
{
    // The grid adds nothing to the frame, because its holder activityGridHolder is already listed
    // in kFrame. An empty set here means "the frame alone", not "unknown".
    if (report == "grid")
        return {};
    if (report == "activityPie")
        return {"activityPieSurface", "labelsHolder"};
    // The symptom and energy pies share one surface, so their element sets are equal. What tells
    // them apart in expectOnlyReport is currentReport().
    if (report == "symptomPie" || report == "energyPie")
        return {"pieSurface", "labelsHolder"};
    if (report == "activityBar")
        return {"acExBarBG", "acExBarHolder"};
    if (report == "symptomLine")
        return {"symptomLineGraphBG", "symptomLineGraphHolder"};
    // The activity line is drawn on the symptom line's surface. The two extra labels are the
    // difference, so one of them left behind after a switch to symptomLine fails the comparison.
    if (report == "activityLine")
        return {"symptomLineGraphBG", "symptomLineGraphHolder", "activityLabel", "exhaustionLabel"};
    if (report == "comments")
        return {"labelsHolder2"};
    if (report == "exhaustionAfterActivity")
        return {"reportSurface"};
    // A misspelt report name yields a set that holds a dummy name, so the comparison in
    // expectOnlyReport fails instead of passing as a report without elements.
    return {"?"};
}

// Maps a report's name to the handler its button calls, so that loops over names go through the
// same entry points as a user. The report exhaustionAfterActivity goes through showReport with its
// name instead. An unknown name records a failure and returns, so the rest of the test still runs.
void press(ReportsScreen &r, const QString &report)
{
    if (report == "grid") r.initGrid();
    else if (report == "activityPie") r.activityPieChartButtonPressed();
    else if (report == "symptomPie") r.symptomPieChartButtonPressed();
    else if (report == "energyPie") r.energyPieChartButtonPressed();
    else if (report == "activityBar") r.activityBarChartButtonPressed();
    else if (report == "symptomLine") r.symptomLineChartButtonPressed();
    else if (report == "activityLine") r.activityLineChartButtonPressed();
    else if (report == "comments") r.commentsPressed();
    else if (report == "exhaustionAfterActivity") r.showReport(report);
    else ADD_FAILURE() << report.toStdString();
}

// Exactly the named report is on screen: its elements and its drawing, nothing of another one.
void expectOnlyReport(const ReportsScreen &r, const QString &report)
{
    // This function runs inside nested loops, so the trace is what names the report in a failure
    // message.
    SCOPED_TRACE(report.toStdString());
    EXPECT_EQ(r.currentReport(), report);
    // Frame elements are filtered out before the comparison, so this checks what a report adds and
    // removes. A frame button that is missing goes unnoticed here;
    // EntryShowsTheGridTitlesAndButtonsInTheirOrder checks those.
    QSet<QString> extra;
    for (const QString &e : r.shownElements())
        if (!kFrame.contains(e))
            extra.insert(e);
    EXPECT_EQ(extra, reportElements(report));
    // Two drawings serve two reports apiece: pieDrawing for the symptom and energy pies,
    // lineDrawing for both line charts. The activity pie has a drawing of its own.
    const bool pie = report == "symptomPie" || report == "energyPie";
    const bool line = report == "symptomLine" || report == "activityLine";
    // Comparing two truth values catches both a drawing that is missing and one left over from the
    // last report. It needs a diary that fills each report tested: with no written comment, for
    // example, dateButtons() would be empty on the comments report and the check below would fail.
    EXPECT_EQ(!r.gridDrawing().isEmpty(), report == "grid");
    EXPECT_EQ(!r.activityPieDrawing().isEmpty(), report == "activityPie");
    EXPECT_EQ(!r.pieDrawing().isEmpty(), pie);
    EXPECT_EQ(!r.barDrawing().isEmpty(), report == "activityBar");
    EXPECT_EQ(!r.lineDrawing().isEmpty(), line);
    EXPECT_EQ(r.dateButtons().isEmpty(), report != "comments");
    EXPECT_EQ(r.pieLabels().isEmpty(), report != "activityPie" && !pie);
}

// The names the switching and leaving tests walk through, each understood by press. The report
// exhaustionAfterActivity is not in the list;
// EveryChartOfALongDiaryWithSixteenSymptomsIsSetReadably opens it.
const QStringList kAllReports = {"grid", "activityPie", "symptomPie", "activityBar",
                                 "symptomLine", "energyPie", "activityLine", "comments"};

// A day is 48 half-hours written as level names joined by commas. fullDay("low") gives 48 times
// "low" with 47 commas between them, the form in which seedDay takes a day's activities.
QString fullDay(const QString &level)
{
    return QStringList(48, level).join(',');
}

} // namespace

// An empty subclass, so that these tests form a suite of their own beside ArchivedReports, which
// has the same base but seeds two diaries in its SetUp.
class Reports : public ReportsFixture {};

// --- entry, no data, buttons, titles

TEST_F(Reports, DiaryWithoutRecordsShowsOnlyTheNoteAndTheClosedMenu)
{
    // The diary is set up but no day is seeded, which is what makes noData() true further down.
    seedDiary({});
    start();
    ReportsScreen *r = enterReports();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->noData());
    EXPECT_EQ(r->shownElements(), QStringList{"noReportsWarning"});
    EXPECT_EQ(app->bottomMenu().state(), BottomMenu::State::Closed);
    EXPECT_EQ(app->bottomMenu().ownItem(), "menu_reports");
    // No report and no export can run in this state.
    for (const QString &report : kAllReports)
        press(*r, report);
    // The handlers are called directly although none of their buttons is shown, so the guard must
    // sit in the controller and not just in the view.
    r->emailAllPressed();
    r->downloadReportPressed();
    // A press that got through would show up in one of these three places: an extra element, an
    // open popup, or a picture handed to the photo library.
    EXPECT_EQ(r->shownElements(), QStringList{"noReportsWarning"});
    EXPECT_FALSE(app->popups().isOpen());
    EXPECT_TRUE(photos.images.empty());

    // A QPointer turns null when its object is destroyed. That lets the test see that the screen
    // has emptied itself while it still exists, before flushDeletes() removes it; a raw pointer
    // could not tell.
    QPointer<ReportsScreen> left(r);
    app->bottomMenu().menuButtonPressed();
    app->bottomMenu().itemPressed("menu_home");
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->shownElements().isEmpty());
    flushDeletes();
    EXPECT_NE(screen<HomeScreen>(), nullptr);
    EXPECT_EQ(app->bottomMenu().state(), BottomMenu::State::Closed);
}

TEST_F(Reports, EntryShowsTheGridTitlesAndButtonsInTheirOrder)
{
    DiarySetup d;
    d.start = at(2024, 3, 5, 9, 0);
    seedDiary(d);
    seedDay(1, 1, day({{"sleep", 16}, {"low", 32}}), "5,1,1");
    clock.set(at(2024, 3, 6, 8, 0));
    // The setting is tried both ways over the same records, so the energy button is the one
    // difference expected between the passes.
    for (bool energy : {false, true}) {
        SCOPED_TRACE(energy);
        {
            // The inner block ends the store's life before restart(). The value is flushed by
            // then, and the restarted application reads it from the settings file.
            SettingsStore store(paths.settingsFile());
            store.setBool("saveEnergyDomain", energy);
            store.flush();
        }
        restart();
        ReportsScreen *r = enterReports();
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->noData());
        EXPECT_EQ(r->currentReport(), "grid");
        // On a first entry there is no earlier report, and the current diary names the grid
        // itself. An archived diary gives "archive" at this point.
        EXPECT_EQ(r->previousReport(), "grid");
        // The report buttons in their column's order, then the exports.
        QStringList order{"activityGridHolder", "reportsTitle", "activityGridButton", "activityPieChartButton",
                          "symptomPieChartButton"};
        // The energy button belongs between the symptom pie and the bar chart, so it is inserted
        // here and not appended at the end.
        if (energy)
            order << "energyPieButton";
        order << "activityExhaustionBarChartButton" << "activityLineChartButton" << "symptomLineChartButton"
              << "exhaustionAfterActivityButton" << "commentsButton" << "downloadButton" << "emailButton" << "clinicReportButton";
        // Lists are compared, not sets, so the order of the elements counts as well as their
        // presence.
        EXPECT_EQ(r->shownElements(), order);
        EXPECT_EQ(r->energyButtonShown(), energy);
        EXPECT_EQ(r->mainTitle(), "Reports");
        EXPECT_EQ(r->reportsAdditional(),
                  "Please select which chart or graph you would like to view. The Activity Grid is a visual "
                  "representation of the activity you have used. Each line represents one full day.  You can "
                  "send your data and download your reports from this page.");
        EXPECT_EQ(r->titleDate(), "5 March 2024");
        EXPECT_EQ(app->bottomMenu().state(), BottomMenu::State::Closed);
        // Entering worked out today's day number afresh: 23 hours after set-up is day 2.
        EXPECT_EQ(app->state.dayNumber, 2);
        // Day 2 has no record yet but still gets a line, because the current diary's grid runs to
        // today's day number and not to the last recorded day.
        EXPECT_EQ(r->grid().lineCount(), 2);
    }
}

TEST_F(Reports, EachReportSetsItsTitles)
{
    richDiary();
    start();
    ReportsScreen *r = enterReports();
    // A null additional stands for the grid's long introduction, of which the loop checks just the
    // beginning. The single space expected for the charts is a real value and differs from an
    // empty string.
    struct Case { const char *report, *title, *additional; };
    const Case cases[] = {
        {"activityPie", "Activity Pie Chart", " "},
        {"symptomPie", "Symptom Pie Chart", " "},
        {"activityBar", "Activity/Exhaustion Bar Chart", " "},
        {"symptomLine", "Symptom Line Chart", " "},
        {"energyPie", "Energy Domains Pie Chart", " "},
        {"activityLine", "Activity/Exhaustion Line Chart", " "},
        {"comments", "Comments", "Please select date to view comments."},
        {"grid", "Reports", nullptr},
    };
    // The grid comes last, so its title and introduction have to be restored after the comments
    // report has put its own text there.
    for (const Case &c : cases) {
        press(*r, c.report);
        EXPECT_EQ(r->mainTitle(), c.title);
        if (c.additional)
            EXPECT_EQ(r->reportsAdditional(), c.additional);
        else
            EXPECT_TRUE(r->reportsAdditional().startsWith("Please select which chart"));
        // The date belongs to the diary and not to the report, so it must survive each switch.
        EXPECT_EQ(r->titleDate(), "5 March 2024");
    }
}

// --- the grid

TEST_F(Reports, GridLinesAndCountersOfTheDaysRecorded)
{
    DiarySetup d;
    d.symptoms = {"Exhaustion", "PENE"};
    seedDiary(d);
    // The counts must add up to a full day: 16 + 30 + 2 = 48 half-hours. Day 2 is left out on
    // purpose, to give the grid a line without a record between two recorded ones.
    seedDay(1, 1, day({{"sleep", 16}, {"low", 30}, {"high", 2}}), "5,1");
    seedDay(1, 3, fullDay("sleep"), "2,0");
    clock.set(d.start.addDays(2));   // day 3
    start();
    ReportsScreen *r = enterReports();
    const charts::ActivityGrid &g = r->grid();
    ASSERT_EQ(g.lineCount(), 3);
    // The cells lie in one flat list, line after line: half-hour s of day n is at (n - 1) * 48 +
    // s. Day 2 therefore fills 48 to 95, and the last cell of day 3 is 48 * 2 + 47 = 143.
    ASSERT_EQ(g.reportActivities.size(), 3u * 48);
    for (int s = 0; s < 48; ++s)
        EXPECT_EQ(g.reportActivities[std::size_t(48 + s)], Level::None) << s;   // day 2: grey
    EXPECT_EQ(g.reportActivities[48 * 2 + 47], Level::Sleep);
    EXPECT_EQ(g.dateLabels[0].text, "5 Mar");
    EXPECT_EQ(g.dateLabels[2].text, "7 Mar");
    EXPECT_EQ(g.dateLabels[1].position, QPointF(-charts::kGridDateOffset, 50));

    // The counters in the app state count days 1 and 3; grey cells count nowhere.
    const AppState &s = app->state;
    // The counters add up to 64 + 30 + 2 = 96, which is two recorded days of 48. The 48 grey cells
    // of day 2 would make it 144 if they were counted.
    EXPECT_EQ(s.sleepCounter, 16 + 48);
    EXPECT_EQ(s.restCounter, 0);
    EXPECT_EQ(s.lowCounter, 30);
    EXPECT_EQ(s.mediumCounter, 0);
    EXPECT_EQ(s.highCounter, 2);
    ASSERT_EQ(g.reportActivities.size(), 3u * 48);
    EXPECT_EQ(g.reportActivities[0], Level::Sleep);
    EXPECT_EQ(g.reportActivities[48], Level::None);
    // Three lines of 50 units. Day 2's line takes its full height although it has no record.
    EXPECT_EQ(r->gridHeight(), 150);

    // Every cell is on the drawing, in its level's colour, 22 units apart, lines 50 apart.
    int cells = 0;
    // Rectangles are counted in drawing order, which is the order of the flat cell list, so the
    // running number tells the day and the half-hour.
    for (const DrawCommand &c : r->gridDrawing().commands) {
        if (c.op != DrawCommand::Op::Rectangle)
            continue;
        // Cell 47 is the last half-hour of day 1, one of the two high ones.
        if (cells == 47)
            EXPECT_EQ(c.colour, QColor(0xCE, 0x45, 0x50));
        // Cell 48 opens the second line, so it starts again at the left edge, 50 units down.
        if (cells == 48)
            EXPECT_EQ(c.rect.topLeft(), QPointF(0, 50));
        // Cell 60 is half-hour 12 of day 2, which has no record: it is drawn in grey and not left
        // out.
        if (cells == 60)
            EXPECT_EQ(c.colour, QColor(0xE5, 0xE5, 0xE5));
        ++cells;
    }
    // The total is exact, so a background or a frame drawn as a Rectangle command on this drawing
    // would break the count.
    EXPECT_EQ(cells, 3 * 48);
    // The spoken form of the chart gives one line to a day. Day 1 has 0 not set because its 48
    // half-hours are filled.
    EXPECT_TRUE(r->chartText().startsWith("5 Mar: 16 sleep, 0 rest, 30 low, 0 medium, 2 high, 0 not set\n"));
}

TEST_F(Reports, GridLinesAreDatedAcrossTheMonthEnd)
{
    DiarySetup d;
    d.start = at(2025, 1, 30, 20, 0);
    seedDiary(d);
    seedDay(1, 1, fullDay("rest"));
    clock.set(at(2025, 2, 2, 21, 0));   // day 4
    start();
    ReportsScreen *r = enterReports();
    QStringList labels;
    for (const auto &l : r->grid().dateLabels)
        labels << l.text;
    // Day 2 is 31 January and day 3 rolls over to 1 February. Just day 1 has a record, so the
    // dates have to be worked out from the start date and cannot come from the records.
    EXPECT_EQ(labels, (QStringList{"30 Jan", "31 Jan", "1 Feb", "2 Feb"}));
    EXPECT_EQ(r->titleDate(), "30 January 2025");
}

// --- switching and leaving

TEST_F(Reports, SwitchingLeavesExactlyOneReportOnScreen)
{
    richDiary();
    start();
    ReportsScreen *r = enterReports();
    expectOnlyReport(*r, "grid");
    // Every report after every other, and each one twice in a row.
    QString before = "grid";
    for (const QString &first : kAllReports) {
        // Eight reports after eight, two presses each, make 128 presses. Where first and next are
        // the same, the report is pressed again while it is on screen.
        for (const QString &next : kAllReports) {
            for (const QString &report : {first, next}) {
                press(*r, report);
                // The previous report is the one on screen before the press, even if it is the
                // same one. Pressing the grid on the grid gives "grid" for both, so the handler
                // has to record it on repeated presses too.
                EXPECT_EQ(r->previousReport(), before);
                expectOnlyReport(*r, report);
                before = report;
            }
        }
    }
}

TEST_F(Reports, GridButtonRedrawsTheGridAndClosesTheMenu)
{
    richDiary();
    start();
    ReportsScreen *r = enterReports();
    // Another report and an open menu come first, so that the grid button has both a report to
    // replace and a menu to close.
    r->activityBarChartButtonPressed();
    app->bottomMenu().menuButtonPressed();
    ASSERT_TRUE(app->bottomMenu().open());
    seedDay(1, 9, fullDay("high"), "1,1,1,1,1");   // recorded meanwhile: the grid is read afresh
    r->initGrid();
    expectOnlyReport(*r, "grid");
    EXPECT_EQ(r->mainTitle(), "Reports");
    EXPECT_EQ(app->bottomMenu().state(), BottomMenu::State::Closed);
    // Day 9 is the ninth line, so its first cell is at 8 * 48 = 384. It is High only if the record
    // seeded after the screen was entered has been read.
    EXPECT_EQ(r->grid().reportActivities[8 * 48], Level::High);
    // The pie works from the counts in the app state, so these must be refreshed together with the
    // grid's own.
    EXPECT_EQ(app->state.highCounter, r->grid().counters.highCounter);
}

TEST_F(Reports, LeavingFromAnyReportRemovesEverything)
{
    richDiary();
    start();
    // Each pass ends on the home screen, so the next one enters a new reports screen and no state
    // carries over in the screen object.
    for (const QString &report : kAllReports) {
        SCOPED_TRACE(report.toStdString());
        ReportsScreen *r = enterReports();
        ASSERT_NE(r, nullptr);
        press(*r, report);
        QPointer<ReportsScreen> left(r);
        app->bottomMenu().menuButtonPressed();
        app->bottomMenu().itemPressed("menu_reports");   // its own item does nothing
        EXPECT_EQ(app->screen(), r);
        app->bottomMenu().itemPressed("menu_home");
        ASSERT_TRUE(left);   // deleted later, once the handler has returned
        // The screen is emptied in the course of leaving, not by its destructor: the object is
        // still alive here and its lists and drawings are already empty.
        EXPECT_TRUE(left->shownElements().isEmpty());
        EXPECT_TRUE(left->gridDrawing().isEmpty() && left->activityPieDrawing().isEmpty() &&
                    left->pieDrawing().isEmpty() && left->barDrawing().isEmpty() && left->lineDrawing().isEmpty());
        EXPECT_TRUE(left->dateButtons().isEmpty() && left->pieLabels().isEmpty());
        EXPECT_EQ(app->bottomMenu().state(), BottomMenu::State::Closed);   // the home screen's own
        // Runs the postponed deletion. The QPointer is null after this, which shows that nothing
        // has kept the old screen alive.
        flushDeletes();
        EXPECT_FALSE(left);
        ASSERT_NE(screen<HomeScreen>(), nullptr);
    }
}

// --- the pies

TEST_F(Reports, ActivityPieReadsTheCountsTheGridLeft)
{
    DiarySetup d;
    seedDiary(d);
    // 12 of 48 half-hours are a quarter, so the sleep wedge ends at 360 * 12 / 48 = 90 degrees and
    // the text says 25%. The other 36 give 75%.
    seedDay(1, 1, day({{"sleep", 12}, {"low", 36}}));
    clock.set(d.start);
    start();
    ReportsScreen *r = enterReports();
    r->activityPieChartButtonPressed();
    const charts::PieChart &pie = r->pieChart();
    ASSERT_FALSE(pie.nothingToShow);
    // The five levels keep a wedge each, even with a count of 0, so an index into the list stands
    // for the same level whatever the day holds.
    ASSERT_EQ(pie.wedges.size(), 5u);
    EXPECT_EQ(pie.wedges[0].item.lab, "Sleep");
    EXPECT_DOUBLE_EQ(pie.wedges[0].endAngle, 90);
    // Rest, medium and high have no area; their labels still get a place, and none lies on another.
    ASSERT_EQ(r->pieLabels().size(), 5);
    // Each box is compared with the ones before it, which covers each pair once. 100 by 44 is a
    // nominal size for these short labels; the long-diary test measures the real letters instead.
    QList<QRectF> boxes;
    for (const QVariant &v : r->pieLabels()) {
        const QVariantMap m = v.toMap();
        const QRectF box(m["x"].toDouble(), m["y"].toDouble(), 100, 44);
        for (const QRectF &other : boxes)
            EXPECT_FALSE(box.intersects(other)) << m["text"].toString().toStdString();
        boxes << box;
    }
    // The labels are items of the labels container, not text on the surface.
    for (const DrawCommand &c : r->activityPieDrawing().commands)
        EXPECT_NE(c.op, DrawCommand::Op::Text);
    EXPECT_EQ(r->chartText(), "Sleep: 25%\nRest: 0%\nLow: 75%\nMedium: 0%\nHigh: 0%");
}

TEST_F(Reports, PieWithNothingToShowDrawsNoWedgeAndSaysSo)
{
    DiarySetup d;
    // With energy domains off, the press on the energy pie would be ignored and the loop below
    // would find the pie before it still on screen.
    d.energyDomains = true;
    seedDiary(d);
    // Two ways of having nothing to draw: day 1 has scores that add up to 0, and day 2 has no
    // scores at all. Neither may lead to a division by a zero total.
    seedDay(1, 1, fullDay("none"), "0,0,0");   // scores all 0, no energy split
    seedDay(1, 2, fullDay("none"));
    clock.set(d.start.addDays(1));
    start();
    ReportsScreen *r = enterReports();
    for (const QString &report : {"activityPie", "symptomPie", "energyPie"}) {
        SCOPED_TRACE(report.toStdString());
        press(*r, report);
        EXPECT_TRUE(r->pieChart().nothingToShow);
        EXPECT_TRUE(r->pieLabels().isEmpty());
        EXPECT_TRUE(r->isShown("nothingToShow"));
        // The drawing functions return by value. Binding a reference straight to the member of the
        // returned object keeps that object alive to the end of the loop body; going through a
        // function that returns a reference would not.
        const auto &cmds = (report == "activityPie" ? r->activityPieDrawing() : r->pieDrawing()).commands;
        // The drawing itself may hold other commands. What must be missing is a fill, since a
        // wedge is a filled shape.
        EXPECT_TRUE(std::none_of(cmds.begin(), cmds.end(), [](const DrawCommand &c) { return c.op == DrawCommand::Op::BeginFill; }));
        EXPECT_EQ(r->chartText(), "There is nothing to show in this chart yet.");
    }
    // The note belongs to the empty pie and has to go with it when another report takes over.
    r->initGrid();
    EXPECT_FALSE(r->isShown("nothingToShow"));
}

TEST_F(Reports, SymptomAndEnergyPiesFromTheDiarysRecords)
{
    DiarySetup d;
    d.symptoms = {"Exhaustion", "PENE", "Joint Pain"};
    d.energyDomains = true;
    seedDiary(d);
    seedDay(1, 1, fullDay("low"), "6,3,0", "40,30,20,10");
    seedDay(1, 2, fullDay("low"), "2,1,0");   // no energy split: four zeros
    clock.set(d.start.addDays(1));
    start();
    ReportsScreen *r = enterReports();
    r->symptomPieChartButtonPressed();
    ASSERT_EQ(r->pieChart().wedges.size(), 3u);
    EXPECT_EQ(r->pieChart().wedges[0].item.lab, "Exhaustion");
    // The wedge holds the average over the recorded days: (6 + 2) / 2 = 4 for Exhaustion and (3 +
    // 1) / 2 = 2 for PENE. Joint Pain averages 0 and keeps its wedge, so the wedges stay in step
    // with the symptom list.
    EXPECT_DOUBLE_EQ(r->pieChart().wedges[0].item.val, 4);
    EXPECT_DOUBLE_EQ(r->pieChart().wedges[1].item.val, 2);
    EXPECT_EQ(r->pieChart().wedges[2].item.lab, "Joint Pain");
    EXPECT_DOUBLE_EQ(r->pieChart().wedges[2].item.val, 0);
    r->energyPieChartButtonPressed();
    ASSERT_EQ(r->pieChart().wedges.size(), 4u);
    EXPECT_EQ(r->pieChart().wedges[0].item.lab, "Cognitive Energy");
    // Day 2 counts in the average although it has no split: (40 + 0) / 2 = 20 and (10 + 0) / 2 =
    // 5. Skipping that day would give 40 and 10.
    EXPECT_DOUBLE_EQ(r->pieChart().wedges[0].item.val, 20);
    EXPECT_DOUBLE_EQ(r->pieChart().wedges[3].item.val, 5);
}

TEST_F(Reports, EnergyPieHasNoButtonWithoutEnergyDomains)
{
    DiarySetup d;
    d.energyDomains = false;
    seedDiary(d);
    // The day does have an energy split, so it is the setting and not a lack of data that hides
    // the report.
    seedDay(1, 1, fullDay("low"), "6,3,0", "40,30,20,10");
    start();
    ReportsScreen *r = enterReports();
    EXPECT_FALSE(r->isShown("energyPieButton"));
    // The handler is called although its button is not shown. It has to leave the current report
    // alone and not switch to an empty one.
    r->energyPieChartButtonPressed();
    EXPECT_EQ(r->currentReport(), "grid");
    expectOnlyReport(*r, "grid");
}

// --- the activity and symptom charts

TEST_F(Reports, BarAndLineChartsKeepTheDaysInTheirPlaces)
{
    DiarySetup d;
    d.symptoms = {"Exhaustion", "PENE"};
    // With 8 hours of sleep a day has 32 waking half-hours, and the ratings rest on those. Day 5
    // is high in all 48, so at 10 points each it rates 480 / 32 = 15, above the scale's 10, which
    // is what tests the cap.
    d.sleepPerNight = 8;
    seedDiary(d);
    seedDay(1, 1, day({{"sleep", 16}, {"high", 32}}), "7,1");    // rating 10
    seedDay(1, 2, day({{"sleep", 16}, {"medium", 32}}), "10,2");  // rating 6
    seedDay(1, 5, fullDay("high"));                               // rating 15, no symptoms
    clock.set(d.start.addDays(5));   // day 6
    start();
    ReportsScreen *r = enterReports();

    r->activityBarChartButtonPressed();
    const auto &bars = r->barChart().daySlots;
    // The bars stop at the last recorded day, 5, while the line chart below has 6 days and runs to
    // today.
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_TRUE(bars[0].recorded && bars[1].recorded && bars[4].recorded);
    EXPECT_FALSE(bars[2].recorded || bars[3].recorded);
    // A point is 100 units high and the base line is at 1210: rating 10 gives a bar from 210,
    // rating 6 one from 1210 - 600 = 610. Slots are 30 apart from 180, with the activity bar and
    // the exhaustion bar 15 wide side by side.
    EXPECT_EQ(bars[0].activityBar, QRectF(180, 210, 15, 1000));
    EXPECT_EQ(bars[1].activityBar, QRectF(210, 610, 15, 600));
    EXPECT_EQ(bars[1].exhaustionBar, QRectF(225, 210, 15, 1000));
    EXPECT_EQ(bars[4].activityBar.height(), 1000);   // capped
    EXPECT_EQ(bars[4].exhaustion, 0);
    // Day numbers under every slot of a short diary.
    ASSERT_EQ(r->axisLabels().size(), 5);
    // The number stands at the middle of the pair of bars: 180 + 15 = 195, and then 30 further for
    // each day.
    EXPECT_EQ(r->axisLabels()[0].toMap()["x"].toDouble(), 195);
    EXPECT_EQ(r->axisLabels()[4].toMap()["x"].toDouble(), 195 + 4 * 30);

    r->activityLineChartButtonPressed();
    const auto &line = r->activityLineChart().days;
    // Days without a record stay in the line as 0, so the index is the day number less one:
    // days[2] is day 3, and days[5] is today, not yet recorded.
    ASSERT_EQ(line.size(), 6u);
    EXPECT_EQ(line[4].rating, 15);   // not capped on the line
    EXPECT_EQ(line[2].rating, 0);
    EXPECT_EQ(line[5].rating, 0);
    EXPECT_EQ(r->axisLabels().size(), 6);
    EXPECT_TRUE(r->isShown("activityLabel") && r->isShown("exhaustionLabel"));

    r->symptomLineChartButtonPressed();
    const auto &lines = r->symptomLineChart();
    // Unlike the other two charts this one has a point for recorded days only, so days 3 and 4
    // take no room. Day 5 has a record without scores and counts as 0.
    EXPECT_EQ(lines.recordDays, (std::vector<int>{1, 2, 5}));
    ASSERT_EQ(lines.lines.size(), 2u);
    EXPECT_EQ(lines.lines[0].values, (std::vector<int>{7, 10, 0}));
    EXPECT_EQ(lines.legend.size(), 2u);
    QStringList axis;
    for (const QVariant &v : r->axisLabels())
        axis << v.toMap()["text"].toString();
    // The points are not evenly spaced in time, so the axis has to name the recorded days and not
    // number the points 1, 2, 3.
    EXPECT_EQ(axis, (QStringList{"1", "2", "5"}));
}

TEST_F(Reports, DayNumbersUnderAFourWeekChartAreWeekly)
{
    richDiary();
    start();
    ReportsScreen *r = enterReports();
    r->activityBarChartButtonPressed();
    QStringList days;
    for (const QVariant &v : r->axisLabels())
        days << v.toMap()["text"].toString();
    EXPECT_EQ(days, (QStringList{"1", "7", "14", "21", "28"}));
    // Drawn with the bars, as text of the chart's drawing.
    const auto &cmds = r->barDrawing().commands;
    // Five texts for five day numbers, so the bar chart's drawing holds no other text.
    EXPECT_EQ(std::count_if(cmds.begin(), cmds.end(), [](const DrawCommand &c) { return c.op == DrawCommand::Op::Text; }), 5);
    // Two-figure numbers 50 units apart at the small type size: every second day.
    r->activityLineChartButtonPressed();
    days.clear();
    for (const QVariant &v : r->axisLabels())
        days << v.toMap()["text"].toString();
    // Day 1 and then the even days 2 to 28 make 1 + 14 = 15 labels.
    EXPECT_EQ(days.size(), 15);
    EXPECT_EQ(days.mid(0, 4), (QStringList{"1", "2", "4", "6"}));
    EXPECT_EQ(days.last(), "28");
}

TEST_F(Reports, SleepOfTwentyFourHoursRatesZeroAndStaysOnTheSurface)
{
    DiarySetup d;
    // Sleep of 24 hours leaves no waking half-hour to divide by. The rating has to come out as 0,
    // not as infinity or NaN, even for day 2, which is high throughout.
    d.sleepPerNight = 24;
    seedDiary(d);
    seedDay(1, 1, fullDay("sleep"), "4,0,0");
    seedDay(1, 2, fullDay("high"), "6,0,0");
    clock.set(d.start.addDays(1));
    start();
    ReportsScreen *r = enterReports();
    r->activityBarChartButtonPressed();
    for (const auto &slot : r->barChart().daySlots)
        EXPECT_EQ(slot.rating, 0);
    for (const DrawCommand &c : r->barDrawing().commands) {
        if (c.op != DrawCommand::Op::Rectangle)
            continue;
        // Bars live between 210 and 1210. The finite check comes first because a rectangle with a
        // height that is no number cannot be judged by its edges.
        EXPECT_TRUE(std::isfinite(c.rect.top()) && std::isfinite(c.rect.height()));
        EXPECT_GE(c.rect.top(), 210);
        EXPECT_LE(c.rect.bottom(), 1210);
    }
    r->activityLineChartButtonPressed();
    for (const DrawCommand &c : r->lineDrawing().commands) {
        // Line charts measure upward from their base line, so the points lie between -1000 at the
        // top and 0 at the bottom, unlike the bars' 210 to 1210.
        if (c.op == DrawCommand::Op::LineTo || c.op == DrawCommand::Op::MoveTo) {
            EXPECT_TRUE(std::isfinite(c.point.y()));
            EXPECT_GE(c.point.y(), -1000);
            EXPECT_LE(c.point.y(), 0);
        }
    }
    EXPECT_EQ(r->activityLineChart().days[1].rating, 0);
}

TEST_F(Reports, LegendOfSixteenSymptomsStaysInTheReportArea)
{
    DiarySetup d;
    d.symptoms = {"Exhaustion", "PENE"};
    // Fourteen more names, 3 to 16, bring the list to sixteen. The scores seeded below must have
    // as many entries.
    for (int i = 3; i <= 16; ++i)
        d.symptoms << QString("Symptom %1").arg(i);
    seedDiary(d);
    seedDay(1, 1, fullDay("low"), QStringList(16, "3").join(','));
    start();
    ReportsScreen *r = enterReports();
    r->symptomLineChartButtonPressed();
    const auto &legend = r->symptomLineChart().legend;
    ASSERT_EQ(legend.size(), 16u);
    // The fifteenth and sixteenth entries share a colour box, so code that looks a symptom up by
    // its colour cannot tell these two apart.
    EXPECT_EQ(legend[15].colorBox, legend[14].colorBox);
    // Every entry stays within the report area's width, and the chart's content reaches below the
    // last row, so that the view scrolls down to a legend taller than the room under the chart.
    const QRectF area = r->lineArea();
    for (const auto &entry : legend) {
        EXPECT_LE(entry.position.x() + entry.size.width(), ReportsScreen::kReportAreaWidth);
        EXPECT_LE(entry.position.y() + entry.size.height(), area.bottom());
    }
}

// --- the comments

TEST_F(Reports, EveryChartOfALongDiaryWithSixteenSymptomsIsSetReadably)
{
    DiarySetup d;
    d.weeks = 12;
    d.energyDomains = true;
    d.symptoms = {"Exhaustion", "Post-exertional malaise after any effort", "Joint Pain"};
    // Thirteen names, 4 to 16, on top of the three above make sixteen. They are long enough to put
    // the legend and the pie labels under pressure.
    for (int i = 4; i <= 16; ++i)
        d.symptoms << QString("Trouble finding words %1").arg(i);
    seedDiary(d);
    // 120 days are more than the 84 of the twelve weeks set, so the charts are tried with a diary
    // that has run on.
    for (int n = 1; n <= 120; ++n) {
        QStringList scores;
        // The remainder keeps scores within 0 to 10 and shifts them by one from symptom to
        // symptom, so the lines do not lie on top of each other. On day 1 the first score is 1 and
        // the tenth is 10, and the eleventh is 0 again.
        for (int s = 0; s < 16; ++s)
            scores << QString::number((n + s) % 11);
        seedDay(1, n, day({{"sleep", 16}, {"rest", 8}, {"low", 12}, {"medium", 8}, {"high", 4}}), scores.join(','),
                "25,25,25,25");
    }
    clock.set(d.start.addDays(119));
    start();
    ReportsScreen *r = enterReports();
    ASSERT_NE(r, nullptr);

    // Each pie label as the view sets it: clear of the others and inside the report area, or in
    // the part of the list that scrolls below it.
    QFont bold("Quicksand");
    bold.setPixelSize(kSmallTextSize);
    bold.setBold(true);
    const QFontMetricsF labelMetrics(bold);
    const auto expectPieLabelsClear = [&] {
        std::vector<QRectF> boxes;
        for (const QVariant &v : r->pieLabels()) {
            const QVariantMap m = v.toMap();
            const QString text = m["text"].toString();
            // Letters wrap at 476, which is the widest box, 500, less its 24 of side padding. The
            // height of 1e6 is there so that it sets no limit on the number of lines.
            const QRectF letters = labelMetrics.boundingRect(QRectF(0, 0, 476, 1e6), Qt::TextWordWrap, text);
            // The box is rebuilt from its text in the same way as the label item sizes it: 24
            // added to the width up to 500 in all, and 8 to the height.
            const QRectF box(m["x"].toDouble(), m["y"].toDouble(), std::min(500.0, letters.width() + 24), letters.height() + 8);
            // A long list of labels may reach below the report area, so the lower of the two edges
            // counts. With a short list it is the report area's own.
            const double bottom = std::max<double>(kReportAreaBottom, r->pieListBottom());
            EXPECT_TRUE(QRectF(0, 0, ReportsScreen::kReportAreaWidth, bottom).contains(box)) << text.toStdString();
            for (const QRectF &other : boxes)
                EXPECT_FALSE(box.intersects(other)) << text.toStdString();
            boxes.push_back(box);
        }
        // Both checks above pass on an empty list, so the labels' presence has to be asserted
        // separately.
        EXPECT_FALSE(boxes.empty());
    };

    // Pairs a report with the function that returns its drawing, since several reports share one.
    // Reading the wrong drawing would give an empty command list and a count of no texts.
    const struct {
        const char *report;
        Drawing (ReportsScreen::*drawing)() const;
    } reports[] = {
        {"grid", &ReportsScreen::gridDrawing},
        {"activityPie", &ReportsScreen::activityPieDrawing},
        {"symptomPie", &ReportsScreen::pieDrawing},
        {"energyPie", &ReportsScreen::pieDrawing},
        {"activityBar", &ReportsScreen::barDrawing},
        {"activityLine", &ReportsScreen::lineDrawing},
        {"exhaustionAfterActivity", &ReportsScreen::reportDrawing},
        {"symptomLine", &ReportsScreen::lineDrawing},   // last: its legend is read below
    };
    for (const auto &report : reports) {
        SCOPED_TRACE(report.report);
        r->showReport(report.report);
        ASSERT_EQ(r->currentReport(), report.report);
        // Returns how many texts it has checked. The pies are exempt from the count below because
        // their labels are separate items and not part of the drawing.
        const int texts = charts::test::expectTextReadable(((*r).*report.drawing)().commands, kSmallTextSize);
        if (QString(report.report).endsWith("Pie"))
            expectPieLabelsClear();
        else
            EXPECT_GT(texts, 0);
    }
    // The long name is whole on the legend, its entry inside the chart's scrolling content.
    const auto &legend = r->symptomLineChart().legend;
    ASSERT_EQ(legend.size(), 16u);
    // The full name is compared, so a name shortened with dots to make it fit would fail.
    EXPECT_EQ(legend[1].symptomText, d.symptoms[1]);
    EXPECT_LE(legend[15].position.y() + legend[15].size.height(), r->lineArea().bottom());
}

TEST_F(Reports, CommentDatesCountFromTheStartDate)
{
    DiarySetup d;
    d.start = at(2026, 1, 20, 10, 0);
    seedDiary(d);
    seedDay(1, 2, fullDay("low"), std::nullopt, std::nullopt, "");   // empty: no button
    seedDay(1, 3, fullDay("low"));                                     // never written: no button
    // Day 15 is 14 days after 20 January. January has 31 days, so 20 + 14 - 31 = 3 February; day
    // 16 is the 4th.
    seedDay(1, 15, fullDay("low"), std::nullopt, std::nullopt, "Tired after the visit");
    seedDay(1, 16, fullDay("low"), std::nullopt, std::nullopt, "Better, line one\nline two, with a comma");
    clock.set(d.start.addDays(16));
    start();
    ReportsScreen *r = enterReports();
    r->commentsPressed();
    ASSERT_EQ(r->dateButtons().size(), 2);
    const QVariantMap first = r->dateButtons()[0].toMap(), second = r->dateButtons()[1].toMap();
    EXPECT_EQ(first["text"], "Tuesday 3 February");
    EXPECT_EQ(second["text"], "Wednesday 4 February");
    // The first button has the bare name and the second ends in 2, so the number in the name is
    // the index plus one.
    EXPECT_EQ(first["name"], "mediumYellowButton");
    EXPECT_EQ(second["name"], "mediumYellowButton2");
    EXPECT_EQ(second["x"].toDouble(), 506);

    // The argument is the button's place in the list, not a day number: 1 opens the comment of day
    // 16.
    r->dateButtonPressed(1);
    PopupLayer &p = app->popups();
    ASSERT_TRUE(p.isOpen());
    EXPECT_EQ(p.textElement(), "displayComment");
    // The line break and the comma come back as written, so neither the storage nor the popup may
    // cut or join the text.
    EXPECT_EQ(p.message(), "Better, line one\nline two, with a comma");
    EXPECT_EQ(p.controls(), PopupLayer::Controls::OneButton);
    EXPECT_EQ(p.firstButtonText(), "Done");
    // Nothing beneath can be used while it is open; only "Done" closes it.
    r->symptomPieChartButtonPressed();
    r->dateButtonPressed(0);
    p.coverPressed();
    EXPECT_EQ(r->currentReport(), "comments");
    EXPECT_EQ(p.message(), "Better, line one\nline two, with a comma");
    p.firstPressed();
    EXPECT_FALSE(p.isOpen());
    // The popup lies over the report, so closing it must leave the date buttons in place.
    EXPECT_EQ(r->dateButtons().size(), 2);
}

TEST_F(Reports, ManyCommentsAllGetAButtonInRowsOfThree)
{
    DiarySetup d;
    seedDiary(d);
    for (int n = 1; n <= 28; ++n)
        seedDay(1, n, fullDay("low"), std::nullopt, std::nullopt, QString("comment %1").arg(n));
    clock.set(d.start.addDays(27));
    start();
    ReportsScreen *r = enterReports();
    r->commentsPressed();
    ASSERT_EQ(r->dateButtons().size(), 28);
    const QVariantMap last = r->dateButtons()[27].toMap();
    // Button 28 has index 27: column 27 % 3 = 0 puts it at x 0, and row 27 / 3 = 9 puts it at y 9
    // * 108 = 972.
    EXPECT_EQ(last["x"].toDouble(), 0);
    EXPECT_EQ(last["y"].toDouble(), 9 * 108);
    r->dateButtonPressed(27);
    EXPECT_EQ(app->popups().message(), "comment 28");
}

// --- the exports

TEST_F(Reports, EmailSendsTheDiarysTextToTheComposer)
{
    DiarySetup d;
    d.symptoms = {"Exhaustion", "PENE"};
    seedDiary(d);
    seedDay(1, 1, fullDay("low"), "5,2", "40,30,20,10", "Good day, mostly");
    seedDay(1, 3, fullDay("rest"));
    clock.set(d.start.addDays(2));
    start();
    ReportsScreen *r = enterReports();
    // A report other than the grid is on show, so that a fall back to the grid during the export
    // would be noticed.
    r->activityPieChartButtonPressed();
    r->emailAllPressed();
    PopupLayer &p = app->popups();
    ASSERT_TRUE(p.isOpen());
    EXPECT_EQ(p.textElement(), "emailText");
    EXPECT_EQ(p.titleElement(), "emailTitle");
    EXPECT_EQ(p.controls(), PopupLayer::Controls::Next);
    // A press beside the popup must neither close it nor send anything; just Next goes on to the
    // composer.
    p.coverPressed();
    EXPECT_TRUE(launcher.opened.empty());
    // The close control is the way back: nothing sent, the report as it was.
    EXPECT_TRUE(p.closable());
    p.closePressed();
    EXPECT_FALSE(p.isOpen());
    EXPECT_TRUE(launcher.opened.empty());
    EXPECT_EQ(r->currentReport(), "activityPie");
    r->emailAllPressed();
    ASSERT_TRUE(p.isOpen());
    p.nextPressed();
    EXPECT_FALSE(p.isOpen());
    ASSERT_EQ(launcher.opened.size(), 1u);
    const QUrl url = launcher.opened[0];
    EXPECT_EQ(url.scheme(), "mailto");
    // In a mailto address the path is the recipient. It is empty here, so the user picks whom to
    // send it to.
    EXPECT_TRUE(url.path().isEmpty());
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Your data from the Vaylo Diary App");
    QString body = query.queryItemValue("body", QUrl::FullyDecoded);
    // The mail body breaks lines with CR LF while exportText uses LF alone, so the two are brought
    // to the same form before they are compared.
    body.replace("\r\n", "\n");
    const QString expected = exports::exportText(QDate(2024, 3, 5), {"Exhaustion", "PENE"},
                                                 app->db().dayRecordsByDay(1));
    EXPECT_EQ(body, expected);
    const QStringList lines = body.split('\n');
    // The header and the two recorded days. Day 2 has no record and gets no line, unlike in the
    // grid.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith("5-3-2024,5,2,40,30,20,10,low,"));
    // Day 3 has neither scores nor a split: seven commas in a row enclose six empty fields, two
    // symptoms and four energy domains. They keep the first activity in its column.
    EXPECT_TRUE(lines[2].startsWith("7-3-2024,,,,,,,rest,"));
    EXPECT_TRUE(lines[2].endsWith(",No Comments"));
    // The report on show is as it was.
    EXPECT_EQ(r->currentReport(), "activityPie");
}

TEST_F(Reports, EmailOfADiaryWhoseFirstDayHasNoScoresKeepsEveryLineAsWideAsTheHeader)
{
    DiarySetup d;
    d.symptoms = {"Exhaustion", "PENE", "Joint Pain"};
    seedDiary(d);
    seedDay(1, 1, fullDay("low"));                 // no symptom scores
    // The comment has no comma in it, because the test counts fields by splitting lines at commas.
    seedDay(1, 2, fullDay("rest"), "4,2,7", "25,25,25,25", "ok");
    clock.set(d.start.addDays(1));
    start();
    ReportsScreen *r = enterReports();
    r->emailAllPressed();
    app->popups().nextPressed();
    ASSERT_EQ(launcher.opened.size(), 1u);
    const QStringList lines = QUrlQuery(launcher.opened[0]).queryItemValue("body", QUrl::FullyDecoded).split("\r\n");
    ASSERT_EQ(lines.size(), 3);
    const int fields = int(lines[0].split(',').size());
    // The date, three symptoms, four energy domains, 48 half-hours and the comment: 57 fields.
    EXPECT_EQ(fields, 1 + 3 + 4 + 48 + 1);
    for (const QString &line : lines)
        EXPECT_EQ(line.split(',').size(), fields) << line.left(40).toStdString();
    // Eight commas in a row enclose seven empty fields, 3 + 4. The number of symptoms has to come
    // from the diary's settings, as the first day's record has no scores to count.
    EXPECT_TRUE(lines[1].startsWith("5-3-2024,,,,,,,,low,"));
}

TEST_F(Reports, EmailThatCannotOpenTheComposerSaysSo)
{
    seedDiary({});
    seedDay(1, 1, fullDay("low"), "5,2,1");
    start();
    ReportsScreen *r = enterReports();
    launcher.succeed = false;
    r->emailAllPressed();
    app->popups().nextPressed();
    // Next has closed the first popup, so the one open now is a new one with the failure text.
    ASSERT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().textElement(), "failureText");
    EXPECT_TRUE(app->popups().message().contains("e-mail app could not be opened"));
}

TEST_F(Reports, PictureIsTakenBeforeThePopupAndTheArrowComesWithTheAnswer)
{
    richDiary();
    start();
    FixedCapture capture;
    capture.picture = QImage(64, 48, QImage::Format_RGB32);
    capture.picture.fill(Qt::darkCyan);
    // The application is given the address of a local object. It has to be taken back before the
    // test ends, as the last line does, because the application outlives this scope.
    app->setScreenCapture(&capture);
    ReportsScreen *r = enterReports();
    r->symptomLineChartButtonPressed();

    struct Case { bool ok; const char *says; };
    for (const Case c : {Case{true, "is now in your photos"}, Case{false, "was not saved"}}) {
        SCOPED_TRACE(c.ok);
        // The pictures of the first pass are dropped, so that a count of 1 below means this pass's
        // own.
        photos.images.clear();
        r->downloadReportPressed();
        ASSERT_EQ(photos.images.size(), 1u);
        EXPECT_EQ(photos.images[0], capture.picture);
        PopupLayer &p = app->popups();
        ASSERT_TRUE(p.isOpen());
        EXPECT_EQ(p.textElement(), "popupText");
        EXPECT_EQ(p.titleElement(), "popupTitle");
        EXPECT_EQ(p.controls(), PopupLayer::Controls::None);
        // No way out until the library has answered: the cover and the buttons do nothing.
        p.coverPressed();
        p.nextPressed();
        // Report buttons and a second download are ignored while the popup waits, so a double tap
        // does not save the picture twice.
        r->initGrid();
        r->downloadReportPressed();
        EXPECT_TRUE(p.isOpen());
        EXPECT_EQ(photos.images.size(), 1u);
        EXPECT_EQ(r->currentReport(), "symptomLine");

        // Plays the photo library's answer. The Next control appears with it, so the popup can be
        // left after a success and after a failure alike.
        photos.completeAll(c.ok);
        EXPECT_EQ(p.controls(), PopupLayer::Controls::Next);
        EXPECT_TRUE(p.message().contains(c.says)) << p.message().toStdString();
        p.nextPressed();
        EXPECT_FALSE(p.isOpen());
    }
    // One picture for each of the two passes, though the button was pressed four times: the
    // presses under the open popup did not even take one.
    EXPECT_EQ(capture.captures, 2);
    EXPECT_EQ(r->currentReport(), "symptomLine");
    app->setScreenCapture(nullptr);
}

TEST_F(Reports, PictureThatCannotBeTakenSaysSoAtOnce)
{
    richDiary();
    start();
    FixedCapture capture;   // a null picture
    app->setScreenCapture(&capture);
    ReportsScreen *r = enterReports();
    r->downloadReportPressed();
    // With a null picture nothing goes to the library, so no answer would ever come. The popup
    // therefore has its Next control from the start.
    EXPECT_TRUE(photos.images.empty());
    ASSERT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().controls(), PopupLayer::Controls::Next);
    EXPECT_TRUE(app->popups().message().contains("was not saved"));
    app->setScreenCapture(nullptr);
}

TEST_F(Reports, LateAnswerOfThePhotoLibraryAfterLeavingIsHarmless)
{
    richDiary();
    start();
    FixedCapture capture;
    // The pixels are not filled in because nothing looks at them; the picture just must not be
    // null, or the library would not be asked.
    capture.picture = QImage(8, 8, QImage::Format_RGB32);
    app->setScreenCapture(&capture);
    ReportsScreen *r = enterReports();
    r->downloadReportPressed();
    app->popups().close();   // as if the screen went away some other way
    app->bottomMenu().menuButtonPressed();
    app->bottomMenu().itemPressed("menu_home");
    // The screen is really destroyed before the answer comes, so the callback must not reach into
    // it.
    flushDeletes();
    photos.completeAll(true);
    // The answer belongs to a popup that is gone, so it must not open one over the home screen.
    EXPECT_FALSE(app->popups().isOpen());
    app->setScreenCapture(nullptr);
}

// --- failures

TEST_F(Reports, DiaryThatCannotBeReadSaysSoAndStays)
{
    richDiary();
    start();
    ReportsScreen *r = enterReports();
    // The table is dropped under the running application, which makes the next read of the day
    // records fail while the database connection itself stays open.
    app->db().raw().exec("DROP TABLE vaylo_diary_data");
    r->activityBarChartButtonPressed();
    ASSERT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().textElement(), "failureText");
    EXPECT_EQ(app->screen(), r);
    // The first failure popup has to be closed, because the screen ignores presses while a popup
    // is open.
    app->popups().closePressed();
    r->emailAllPressed();
    app->popups().nextPressed();
    EXPECT_EQ(app->popups().textElement(), "failureText");
    // The diary is read before the composer is opened, so a failed read must not lead to an e-mail
    // with an empty or partial text.
    EXPECT_TRUE(launcher.opened.empty());
}

// --- an archived diary

class ArchivedReports : public ReportsFixture {
protected:
    // Diary 1 (archived): three symptoms, days 1, 2 and 5 recorded, no energy domains.
    // Diary 2 (current): five symptoms, energy domains, one day recorded.
    void SetUp() override
    {
        DiarySetup old;
        old.diaryNumber = 1;
        old.start = at(2024, 3, 5, 9, 0);
        old.symptoms = {"Exhaustion", "PENE", "Joint Pain"};
        seedDiary(old);
        seedDay(1, 1, day({{"sleep", 16}, {"low", 32}}), "4,1,7", std::nullopt, "first");
        seedDay(1, 2, day({{"sleep", 16}, {"high", 32}}), "6,2,8");
        seedDay(1, 5, day({{"sleep", 16}, {"medium", 32}}), "8,3,9");
        DiarySetup now;
        now.diaryNumber = 2;
        now.start = at(2024, 6, 1, 9, 0);
        now.symptoms = {"Exhaustion", "PENE", "Nausea", "Dizziness", "Tinnitus"};
        now.energyDomains = false;
        // Seeded after the old diary, and the current one from here on. The different number of
        // symptoms, five against three, shows which diary a report has read.
        seedDiary(now);
        seedDay(2, 1, fullDay("rest"), "1,1,1,1,1");
        clock.set(at(2024, 6, 20, 12, 0));
        start();
    }

    // Puts the reports screen over diary 1 in place of the present screen and runs the postponed
    // deletion of the one left. With no badges given, none is shown on the grid.
    ReportsScreen *openArchived(std::optional<ReportBadges> badges)
    {
        app->enterScreen(ReportsScreen::archivedFactory(1, QDate(2024, 3, 5), badges));
        flushDeletes();
        return screen<ReportsScreen>();
    }
};

TEST_F(ArchivedReports, DescriptionOfAnArchivedDiary)
{
    const ReportedDiary d = ReportedDiary::archived(*app, 1, QDate(2024, 3, 5));
    EXPECT_EQ(d.diaryNumber, 1);
    EXPECT_EQ(d.startDate, QDate(2024, 3, 5));
    // An archived diary ends at its last recorded day, 5, though today is months later. The
    // current one, checked below, runs to today, 1 June to 20 June being 20 days.
    EXPECT_EQ(d.lastDay, 5);
    EXPECT_EQ(d.symptoms, (QStringList{"Exhaustion", "PENE", "Joint Pain"}));
    // The hours of sleep come from the settings in force today and not from the archived diary, so
    // changing them changes an old diary's ratings too.
    EXPECT_EQ(d.sleepPerNight, app->state.sleepPerNight);
    // The archive offers the energy pie even though energy domains are off in the present
    // settings. For the current diary the setting decides, so its button is missing below.
    EXPECT_TRUE(d.energyButton);
    EXPECT_EQ(d.titleElement, "archiveTitle2");
    EXPECT_EQ(d.titleDate, "5 March 2024");
    // Not a report that can be drawn: it is what previousReport() gives on entry, while the screen
    // itself opens on the grid.
    EXPECT_EQ(d.initialReport, "archive");
    EXPECT_EQ(d.barGeometry.step, 20);
    EXPECT_EQ(d.titles.title(Report::Grid), "Archive");
    EXPECT_EQ(d.titles.title(Report::ActivityBar), "Archive Activity/Exhaustion Bar Chart");
    EXPECT_EQ(d.titles.title(Report::Comments), "Comments");

    const ReportedDiary current = ReportedDiary::current(*app);
    EXPECT_EQ(current.diaryNumber, 2);
    EXPECT_EQ(current.lastDay, 20);
    EXPECT_EQ(current.titleDate, "1 June 2024");
    EXPECT_FALSE(current.energyButton);
}

TEST_F(ArchivedReports, SameReportsOverTheArchivedDiary)
{
    ReportBadges badges;
    badges.estimated = badgeForPercent(40);
    badges.calculated = badgeForTenths(6);
    ReportsScreen *r = openArchived(badges);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->previousReport(), "archive");
    EXPECT_EQ(r->currentReport(), "grid");
    EXPECT_EQ(r->mainTitle(), "Archive");
    EXPECT_TRUE(r->isShown("archiveTitle2"));
    EXPECT_FALSE(r->isShown("reportsTitle"));
    EXPECT_TRUE(r->isShown("energyPieButton"));
    EXPECT_EQ(r->titleDate(), "5 March 2024");
    // Five lines, the last the last recorded day; 3 and 4 grey; the counters are this diary's.
    EXPECT_EQ(r->grid().lineCount(), 5);
    EXPECT_EQ(r->grid().reportActivities[2 * 48 + 20], Level::None);
    // The app state now holds the archived diary's counts. Diary 2 has 48 rest half-hours and no
    // low ones, so a count taken from it would show at once.
    EXPECT_EQ(app->state.lowCounter, 32);
    EXPECT_EQ(app->state.restCounter, 0);
    // The badges are on screen exactly while the grid is.
    EXPECT_TRUE(r->isShown("baselineDisplayBg") && r->isShown("actualBaseline"));
    EXPECT_EQ(r->estimatedBadgeState(), "fourty");
    EXPECT_EQ(r->calculatedBadgePercent(), "60%");
    r->symptomPieChartButtonPressed();
    EXPECT_FALSE(r->isShown("baselineDisplayBg") || r->isShown("actualBaseline"));
    ASSERT_EQ(r->pieChart().wedges.size(), 3u);
    EXPECT_EQ(r->pieChart().wedges[2].item.lab, "Joint Pain");
    // The average of diary 1's three scores for Joint Pain: (7 + 8 + 9) / 3 = 8.
    EXPECT_DOUBLE_EQ(r->pieChart().wedges[2].item.val, 8);
    r->initGrid();
    EXPECT_TRUE(r->isShown("baselineDisplayBg") && r->isShown("actualBaseline"));

    r->activityBarChartButtonPressed();
    EXPECT_EQ(r->mainTitle(), "Archive Activity/Exhaustion Bar Chart");
    // The archive packs its days closer: 20 units a day instead of 30, so day 2 starts at 180 + 20
    // = 200, with bars 10 wide instead of 15.
    EXPECT_EQ(r->barChart().daySlots[1].activityBar.left(), 200);
    EXPECT_EQ(r->barChart().daySlots[1].exhaustionBar.left(), 210);
    EXPECT_EQ(r->barChart().daySlots[1].activityBar.width(), 10);
    r->activityLineChartButtonPressed();
    EXPECT_EQ(r->activityLineChart().days.size(), 5u);
    r->symptomLineChartButtonPressed();
    ASSERT_EQ(r->symptomLineChart().lines.size(), 3u);
    EXPECT_EQ(r->symptomLineChart().lines[2].values, (std::vector<int>{7, 8, 9}));
    r->energyPieChartButtonPressed();
    // The button is there, but diary 1 has no energy split in its records, so the pie shows its
    // note.
    EXPECT_TRUE(r->pieChart().nothingToShow);
    r->commentsPressed();
    ASSERT_EQ(r->dateButtons().size(), 1);
    EXPECT_EQ(r->dateButtons()[0].toMap()["text"], "Tuesday 5 March");

    r->emailAllPressed();
    app->popups().nextPressed();
    ASSERT_EQ(launcher.opened.size(), 1u);
    const QString body = QUrlQuery(launcher.opened[0]).queryItemValue("body", QUrl::FullyDecoded);
    // The header names diary 1's three symptoms and goes straight on to the energy columns.
    // Nausea, the third symptom of the current diary, would stand in place of Joint Pain if the
    // wrong settings were read.
    EXPECT_TRUE(body.startsWith("Date,Exhaustion,PENE,Joint Pain,Cognitive,"));
    EXPECT_TRUE(body.contains("\r\n5-3-2024,4,1,7,"));
    // Day 5 is four days after 5 March, the 9th.
    EXPECT_TRUE(body.contains("\r\n9-3-2024,8,3,9,"));
}

TEST_F(ArchivedReports, MenuOfTheArchivedReports)
{
    ReportsScreen *r = openArchived(std::nullopt);
    // The archived reports count as the Reports item in the menu, yet the Archive item still has a
    // route, so the user can go back to the list of diaries.
    EXPECT_EQ(r->ownMenuItem(), Destination::Reports);
    EXPECT_EQ(r->menuRoute(Destination::Archive), Operation::Archive);
    EXPECT_EQ(r->menuRoute(Destination::Home), Operation::Main);
    EXPECT_FALSE(r->isShown("baselineDisplayBg"));
    // Leaving takes the report and the frame away; the next reports screen is the current diary's.
    r->activityPieChartButtonPressed();
    QPointer<ReportsScreen> left(r);
    app->bottomMenu().menuButtonPressed();
    app->bottomMenu().itemPressed("menu_home");
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->shownElements().isEmpty());
    flushDeletes();
    ReportsScreen *now = enterReports();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->diary().diaryNumber, 2);
    EXPECT_EQ(now->mainTitle(), "Reports");
    // Diary 2's single day of rest. The counters are shared through the app state, so the next
    // grid has to replace the archive's figures and not add to them.
    EXPECT_EQ(app->state.restCounter, 48);   // the current diary's grid counted afresh
}

TEST_F(ArchivedReports, ArchivedDiaryWithoutRecordsShowsTheNoteOnly)
{
    DiaryDatabase db(paths.databaseFile());
    // Diary 3 gets a settings row and no day records, so it can be opened but has nothing to
    // report.
    db.insertDiarySettings(3, "1/0/2024", "Exhaustion,PENE", "50");
    app->enterScreen(ReportsScreen::archivedFactory(3, QDate(2024, 1, 1), ReportBadges{badgeForPercent(50), std::nullopt}));
    flushDeletes();
    ReportsScreen *r = screen<ReportsScreen>();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->noData());
    // An estimated badge was handed in above, but without a grid it has no place and is not
    // listed.
    EXPECT_EQ(r->shownElements(), QStringList{"noReportsWarning"});
    EXPECT_EQ(app->bottomMenu().state(), BottomMenu::State::Closed);
}

TEST_F(ArchivedReports, CalculatedBadgeExplainsTheArchivedDiarysOwnFigures)
{
    // The hand calculation below follows from 1 point for a half-hour of sleep, 4 for low, 6 for
    // medium and 10 for high. Day 1 is 16 * 1 + 32 * 4 = 144. Without sleep the three days give 32
    // * (4 + 10 + 6) = 640 points over 96 half-hours. The exhaustion scores are 4 + 6 = 10, then
    // 18 with the last day's 8.
    const ArchivedBaselines b = calculateArchiveBaseline(app->db(), 1, app->state.sleepPerNight);
    ASSERT_EQ(b.calculatedArchiveBaseline, 5);
    ReportsScreen *r = openArchived(ReportBadges{b.estimated, b.calculated});
    ASSERT_TRUE(r->isShown("actualBaseline"));
    EXPECT_EQ(r->calculatedBadgePercent(), "50%");
    r->calculatedBadgePressed();
    ASSERT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().titleElement(), "baselineExplainedTitle");
    // By hand: days of 144, 336 and 208 points; awake average 640 / 96 = 6.67; last day 6, the one
    // before 10, trend -0.4: 6.67 * 0.8 = 5.33; exhaustion 10, then 18: 80 %, factor 1;
    // (4 + 5.33) / 2 = 4.67, which rounds to 5.
    EXPECT_EQ(app->popups().message(),
              "It is worked out from all 3 days you have recorded in this diary.\n\n"
              "Across the waking half-hours of those days, your activity averaged 6.67 out of 10. Your last day "
              "averaged 6 and the day before it 10; that change moved the figure to 5.33.\n\n"
              "Your exhaustion scores added up to 10 before your last day and 18 with it: a change of 80%. Any other "
              "change than a rise of 0 to 10% leaves the figure as it was, at 5.33.\n\n"
              "That figure, averaged with your own estimate of 40% (4 out of 10), is 4.67, which rounds to 5: 50%.");
    // Closed first, so that an open popup after the next press could come from that press alone.
    app->popups().closePressed();

    // Away from the grid the badge is gone, and so is its press.
    r->activityPieChartButtonPressed();
    // The handler is called with no badge on screen and has to check for itself that the grid is
    // showing.
    r->calculatedBadgePressed();
    EXPECT_FALSE(app->popups().isOpen());
}
