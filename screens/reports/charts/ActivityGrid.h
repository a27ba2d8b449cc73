#pragma once

// The activity grid: one line per day of the diary from day 1 to its last day, 48 half-hour
// cells per line coloured by level, each line labelled with its date. Drawing it counts the
// cells of each level, the data of the activity pie.

#include "platform/DrawingSurface.h"
#include "screens/reports/charts/ChartData.h"

#include <QDate>
#include <QPointF>
#include <QSizeF>
#include <QStringList>

#include <vector>

namespace vaylo::charts {

// Cells of each level at the last drawing of a grid; "none" cells are not counted.
struct LevelCounters {
    int sleepCounter = 0;
    int restCounter = 0;
    int lowCounter = 0;
    int mediumCounter = 0;
    int highCounter = 0;

    // The counter of a level; 0 for "none".
    int count(Level level) const;
    void add(Level level);
    friend bool operator==(const LevelCounters &, const LevelCounters &) = default;
};

struct GridDateLabel {
    QPointF position;      // in the grid container: 90 units left of the line's first cell
    QString text;          // the activityDateText: the short date of every screen, e.g. "5 Mar"
    QDate date;
};

struct ActivityGrid {
    std::vector<Level> reportActivities;       // every cell in drawing order, 48 per line
    LevelCounters counters;
    std::vector<GridDateLabel> dateLabels;     // one per line

    int lineCount() const { return int(dateLabels.size()); }
};

// Geometry in the grid container (activityGridHolder): cell j of the list is 22 units right of
// cell j - 1; every 48 cells a new line starts 50 units lower at x = 0. The dates stand in the
// kGridDateOffset units left of the cells: room for the widest short date of each language
// ("28. März", "28 mars", "28 Sept") at the small type size, and a gap before the first cell.
inline constexpr double kGridCellStep = 22;
inline constexpr double kGridLineStep = 50;
inline constexpr double kGridDateOffset = 166;
// The width of the grid's surface: the dates and 48 cells.
inline constexpr double kGridWidth = kGridDateOffset + 48 * kGridCellStep;
inline constexpr QSizeF kGridCellSize{20, 44};

QPointF gridCellPosition(int cellIndex);

// The grid of `days` (in day order) for day indexes 0 to lastDay - 1: the reports screen passes
// today's day number, an archived diary its last recorded day. Days without a record are grey
// lines; records after lastDay are not shown. Line L is dated startDate + L days.
ActivityGrid buildActivityGrid(const std::vector<DayData> &days, int lastDay, const QDate &startDate);

// Draws the cells as filled rectangles and the date labels as text. The drawing's origin is the
// grid container's (0, 0), placed kGridDateOffset units in from the surface's left edge so that
// the labels stay on the surface. With `levelLetters` each cell also carries its level's first
// letter ("S", "R", "L", "M", "H"), so that the grid still reads printed in grey.
void drawActivityGrid(DrawingSurface &surface, const ActivityGrid &grid, bool levelLetters = false);

// The letter a cell of the level carries, empty for "none", and the colour it is set in on its cell.
QString levelLetter(Level level);
QColor levelLetterColour(Level level);

TextStyle gridDateStyle();

// For screen readers: one entry per line, its date and the half-hours of each level,
// e.g. "30 Jan: 16 sleep, 0 rest, 32 low, 0 medium, 0 high, 0 not set".
QStringList activityGridText(const ActivityGrid &grid);

} // namespace vaylo::charts
