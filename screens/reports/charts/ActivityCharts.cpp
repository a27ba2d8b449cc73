/*
 * Turns the diary's day records into the activity and exhaustion charts, drawn as paired bars or
 * as two lines. Each draw function clears the surface, sets its origin, then steps through the day
 * indexes with one DayWalk, working out the rating from the day's segments. The returned chart
 * keeps the values that were drawn, and the text functions read only that, so the spoken text
 * matches the picture.
 */
#include "screens/reports/charts/ActivityCharts.h"

#include "analysis/AwakeAverage.h"

#include <QCoreApplication>

#include <algorithm>

namespace vaylo::charts {

namespace {

QString dayText(int dayIndex, bool recorded, int rating, int exhaustion)
{
    if (!recorded)
        return QCoreApplication::translate("Reports", "Day %1: not recorded").arg(dayIndex + 1);
    return QCoreApplication::translate(
        "Reports", "Day %1: activity %2, exhaustion %3").arg(dayIndex + 1).arg(rating).arg(exhaustion);
}

} // namespace

QRectF barRect(int value, double left, double width)
{
    // Only the top is capped: 12 gives 1000, not 1200. A value of -2 gives height -200, which
    // normalized() turns into a bar from 1210 down to 1410.
    const double height = std::min(double(value) * kPointHeight, kBarMaxHeight);
    return QRectF(left, kBarBaseLine - height, width, height).normalized();
}

BarChart drawActivityBarChart(DrawingSurface &surface, const std::vector<DayData> &days, int sleepPerNight,
                              const BarGeometry &geometry)
{
    surface.clear();
    surface.setOrigin(QPointF(0, 0));

    BarChart chart;
    const int slotCount = lastRecordedDay(days);
    // DayWalk only moves forward, so the indexes must be asked for in rising order and the records
    // must be in day order.
    DayWalk walk(days);
    for (int i = 0; i < slotCount; ++i) {
        DayBars bars;
        bars.dayIndex = i;
        if (const DayData *day = walk.at(i)) {
            bars.recorded = true;
            bars.rating = dailyRating(day->segments, sleepPerNight);
            bars.exhaustion = day->exhaustion;
            bars.activityBar = barRect(bars.rating, geometry.activityLeft + geometry.step * i, geometry.width);
            bars.exhaustionBar = barRect(bars.exhaustion, geometry.exhaustionLeft + geometry.step * i, geometry.width);
            surface.rectangle(bars.activityBar, activityColour());
            surface.rectangle(bars.exhaustionBar, exhaustionColour());
        }
        // Pushed for unrecorded days too, so that daySlots[i] is the slot of day index i.
        chart.daySlots.push_back(bars);
    }
    return chart;
}

QStringList activityBarChartText(const BarChart &chart)
{
    QStringList out;
    for (const DayBars &b : chart.daySlots)
        out << dayText(b.dayIndex, b.recorded, b.rating, b.exhaustion);
    return out;
}

ActivityLineChart drawActivityLineChart(DrawingSurface &surface, const std::vector<DayData> &days, int lastDay,
                                        int sleepPerNight)
{
    surface.clear();
    surface.setOrigin(kLineOrigin);

    ActivityLineChart chart;
    DayWalk walk(days);
    // Records after lastDay are never reached; a lastDay of 0 or less leaves the chart without
    // days.
    for (int i = 0; i < lastDay; ++i) {
        DayValues v;
        v.dayIndex = i;
        if (const DayData *day = walk.at(i)) {
            v.recorded = true;
            v.rating = dailyRating(day->segments, sleepPerNight);
            v.exhaustion = day->exhaustion;
        }
        chart.days.push_back(v);
    }

    std::vector<int> activity, exhaustion;
    for (const DayValues &v : chart.days) {
        activity.push_back(v.rating);
        exhaustion.push_back(v.exhaustion);
    }
    drawPolyline(surface, activity, activityColour());
    drawPolyline(surface, exhaustion, exhaustionColour());
    return chart;
}

QStringList activityLineChartText(const ActivityLineChart &chart)
{
    QStringList out;
    for (const DayValues &v : chart.days)
        out << dayText(v.dayIndex, v.recorded, v.rating, v.exhaustion);
    return out;
}

} // namespace vaylo::charts
