#pragma once

// A report is a unit: from the diary reported on it gives its button, its titles, and its drawing
// with its text alternative for the reports screen. One table (ReportUnits.h) lists the units;
// the reports screen switches between them. The clinic report (clinic/) draws its own pages for
// paper from the same records.

#include "platform/DrawingSurface.h"
#include "screens/reports/ReportedDiary.h"
#include "screens/reports/charts/ChartData.h"
#include "screens/reports/charts/PieChart.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <any>
#include <memory>
#include <optional>
#include <vector>

namespace vaylo {

class DiaryDatabase;
class VayloDiary;

// The report area beside the buttons, in screen units; charts wider than it scroll.
inline constexpr double kReportAreaWidth = 1550;
// Where the report area ends, above the menu bar, in screen units.
inline constexpr double kReportAreaBottom = 1536 - 150;

// What a report reads: the diary reported on, through the app's database. Reading may throw
// StorageError.
struct ReportSource {
    VayloDiary &app;
    const ReportedDiary &diary;
    // Which of the report's own views was chosen on the screen (by place in its choices);
    // nullopt: the one the report opens with, and the clinic report's.
    std::optional<int> choice = std::nullopt;

    DiaryDatabase &db() const;
    // The last day the grid and the day-by-day charts give a place to: every day up to the grid's
    // last line; a record beyond both that and the end of the longest diary (a damaged file, a
    // day in the millions) is left out.
    int lastChartDay() const;
    // Each day record's segments alone, in day order, up to lastChartDay.
    std::vector<charts::DayData> segmentDays() const;
    // Each day record's segments and scores from one statement, so that a day's rating and
    // scores come from the same row, up to lastChartDay.
    std::vector<charts::DayData> chartDays() const;
};

// A report as the screen shows it. A report with no element of its own in the view draws on
// "reportSurface", which the view places at `area` (screen units).
struct ShownReport {
    QString surface;               // the element that paints `drawing`; empty: none
    Drawing drawing;               // the surface's drawing, from the surface's top-left corner
    QRectF area;                   // where the surface stands in its container, in design units
    QStringList elements;          // the elements shown with it (backgrounds, keys, containers)
    QStringList text;              // its text alternative, one entry a line
    QVariantList pieLabels;        // {x, y, text}: labels over the pie, in screen units
    double pieListBottom = 0;      // where the list of a pie's names ends (screen units)
    QVariantList axisLabels;       // {x (the centre), y, text}: day numbers under a chart
    QVariantList dateButtons;      // {name, text, x, y}: the comments' date buttons
    // {name, text, x, y, width, height, selected}: buttons that choose among the report's own
    // views (screen units); a press shows the report again with that choice.
    QVariantList choices;
    double chartWidth = kReportAreaWidth;
    // The words of a chart that scrolls sideways in a narrow window, which that window sets at
    // its own width below the chart: the entries of its key (keyEntry) and its sentences.
    // `narrowDrawing` and `narrowArea` are the drawing without them and where it stands; an
    // empty narrowDrawing: the same as `drawing` and `area`.
    QVariantList keyEntries;
    QStringList sentences;
    Drawing narrowDrawing;
    QRectF narrowArea;
    // What the drawing was made from (charts::ActivityGrid, charts::PieChart, ... or the
    // comments), for the screen's controls and its tests.
    std::any data;
};

class ReportUnit {
public:
    virtual ~ReportUnit() = default;

    // The report's name, as currentReport says it ("grid").
    virtual QString name() const = 0;
    // Its button: the element name and what it says (and a screen reader with it).
    virtual QString buttonElement() const = 0;
    virtual QString buttonLabel() const = 0;
    // Whether the diary offers it (a button shown, a press that does something).
    virtual bool offered(const ReportedDiary &) const { return true; }
    // The title block while it is shown.
    virtual QString title(const ReportTitles &titles) const { return titles.chartTitle.arg(buttonLabel()); }
    virtual QString explanation(const ReportTitles &titles) const { return titles.chartExplanation; }

    // Reads its data afresh and draws it. May throw StorageError.
    virtual ShownReport show(const ReportSource &source) const = 0;
};

// --- what the units share

// The label of a day number under a chart, centred under `centreX`, drawn with the chart (they
// depend on the days, the background around them does not); the label for the view is added to
// `labels`.
void drawDayLabel(RecordingSurface &surface, QVariantList &labels, double centreX, double baseLine, const QString &text);
// How many steps apart the day labels of `count` steps, `step` units apart and numbered up to
// `lastNumber`, stand so that there is room between any two: every step when they fit, else every
// second, else the first and every seventh (or fourteenth, ...).
int dayLabelStride(int count, int lastNumber, double step);
// Whether the label of step i (from 0) is drawn at that stride.
inline bool dayLabelShown(int i, int stride) { return stride == 1 || i == 0 || (i + 1) % stride == 0; }

// Where the pies' surfaces stand on the screen: round the pie, its outline included.
QRectF pieArea();
// A pie of the reports on the surface `surface`: its wedges drawn, its labels for the view set
// clear of each other, or "nothing to show" when the items add up to nothing.
ShownReport shownPie(const QString &surface, const std::vector<charts::PieItem> &items);

// Where the two line charts' surface stands in its container, for a chart `chartWidth` wide:
// from the legend's left edge, from just above the 10 line to below the last legend row.
// `bottom` is where what is drawn under the chart (its legend) ends; the day numbers at least.
QRectF lineChartArea(double chartWidth, double bottom = 0);

// An entry of a chart's key as the narrow view lists it: its mark's colour and its text; `spoken`
// when the wide layout's key is artwork a screen reader reads (a drawn key is read in the
// chart's text alternative), `name` that artwork's element name when it has one.
QVariantMap keyEntry(const QString &text, const QColor &colour, bool line = false, bool spoken = false,
                     const QString &name = {});

// {x, y, text}, as the view places labels.
QVariantMap placedLabel(double x, double y, const QString &text);

// The date of a day of the diary in words: "Tuesday 5 March 2024"; "Day 3" when the start date
// is not known.
QString longDayDate(const QDate &startDate, int day);

} // namespace vaylo
