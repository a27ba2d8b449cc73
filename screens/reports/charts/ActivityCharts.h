#pragma once

// The activity/exhaustion bar and line charts: each day's daily rating (how active its waking
// hours were) against its "Exhaustion" score, both on the 0..10 scale, 100 units per point.
// Axes, grid lines and scale labels are artwork of the chart backgrounds; these draw only the
// bars and lines.

#include "platform/DrawingSurface.h"
#include "screens/reports/charts/ChartData.h"
#include "screens/reports/charts/LineChart.h"

#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <vector>

namespace vaylo::charts {

inline constexpr double kPointHeight = 100;   // units per point of the 0..10 scale

// --- bar chart

// Where the bars of day index i stand: left edges at activityLeft + step * i and
// exhaustionLeft + step * i. The archived report has narrower, closer bars.
struct BarGeometry {
    double activityLeft = 180;
    double exhaustionLeft = 195;
    double step = 30;
    double width = 15;

    static constexpr BarGeometry reports() { return {180, 195, 30, 15}; }
    static constexpr BarGeometry archive() { return {180, 190, 20, 10}; }
};

// Bars stand on the base line y = 1210 of the bar container; full height (1000, 10 points)
// reaches y = 210. Heights are capped at 1000; a negative height hangs below the base line.
inline constexpr double kBarBaseLine = 1210;
inline constexpr double kBarMaxHeight = 1000;

struct DayBars {
    int dayIndex = 0;        // day number - 1: the slot
    bool recorded = false;   // false: an empty slot, no bars
    int rating = 0;
    int exhaustion = 0;
    QRectF activityBar;      // in the bar container
    QRectF exhaustionBar;
};

struct BarChart {
    std::vector<DayBars> daySlots;   // day indexes 0 to the last recorded day's
};

// The bar of a value of the 0..10 scale with the given left edge and width.
QRectF barRect(int value, double left, double width);

// Clears the surface (origin: the bar container's (0, 0)) and draws two bars per recorded day in
// its slot, slots 0 to the last record's; days without a record keep an empty slot.
BarChart drawActivityBarChart(DrawingSurface &surface, const std::vector<DayData> &days, int sleepPerNight,
                              const BarGeometry &geometry = BarGeometry::reports());

// For screen readers: one entry per slot, "Day 1: activity 4, exhaustion 6" or "Day 3: not recorded".
QStringList activityBarChartText(const BarChart &chart);

// --- line chart

struct DayValues {
    int dayIndex = 0;
    bool recorded = false;   // false: no record that day; both values are 0
    int rating = 0;
    int exhaustion = 0;
};

struct ActivityLineChart {
    std::vector<DayValues> days;   // day indexes 0 to lastDay - 1
};

// Clears the surface, puts its origin at kLineOrigin and draws the activity line, then the
// exhaustion line, one point per day from day 1 to lastDay (today's day number on the reports
// screen, the last recorded day of an archived diary); a day without a record counts 0.
ActivityLineChart drawActivityLineChart(DrawingSurface &surface, const std::vector<DayData> &days, int lastDay,
                                        int sleepPerNight);

// For screen readers: one entry per day, as activityBarChartText.
QStringList activityLineChartText(const ActivityLineChart &chart);

} // namespace vaylo::charts
