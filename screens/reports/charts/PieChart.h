#pragma once

// The three pie charts of the reports (activity, symptoms, energy domains), drawn by one routine:
// wedges in list order, clockwise from three o'clock, each outlined in white and named by a label.

#include "platform/DrawingSurface.h"
#include "screens/reports/charts/ActivityGrid.h"
#include "screens/reports/charts/ChartData.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <vector>

namespace vaylo::charts {

struct PieItem {
    double val = 0;     // not negative
    QColor color;
    QString lab;
};

struct PieWedge {
    PieItem item;
    double startAngle = 0;    // degrees; y grows downward, so angles run clockwise
    double endAngle = 0;
    double share = 0;         // val / total, 0..1
    QPointF labelPosition;    // top-left corner of the label, in the coordinates of drawChart's centre (the screen's)
};

struct PieChart {
    std::vector<PieWedge> wedges;
    // The items add up to 0: no wedge and no label is drawn; the caller says there is nothing
    // to show yet.
    bool nothingToShow = true;
};

// Every pie of the reports: centred at (785, 810) of the screen, radius 500.
inline constexpr QPointF kPieCentre{785, 810};
inline constexpr double kPieRadius = 500;
inline constexpr double kPieOutlineWidth = 3;

// Label text style: the embedded font at the small type size, a 500 x 200 box with word wrap.
TextStyle pieLabelStyle();
// A wedge's label: its name and its share in whole percent, "Low 42%".
QString wedgeLabel(const PieWedge &wedge);

// Clears the surface, puts its origin at `centre` and draws a wedge per item, then a label (its
// wedgeLabel) per
// item with its top-left corner at 0.8 x radius along the wedge's middle angle. An item of value
// 0 has no area; its label sits at the angle where it would start.
PieChart drawChart(DrawingSurface &surface, QPointF centre, double radius, const std::vector<PieItem> &items);

// One filled wedge about the surface's origin: from the centre along the rim through every whole
// degree g from trunc(startAngle) while g <= endAngle, then back to the centre.
void drawWedge(DrawingSurface &surface, double radius, double startAngle, double endAngle, const QColor &colour);

// Items of the activity pie: the five level counters of the last grid, sleep to high.
std::vector<PieItem> activityPieItems(const LevelCounters &counters);
// Items of the symptom pie: each symptom's mean score per day record, labelled by name and
// coloured by the pie colour sequence (the seventh symptom repeats the first colour).
std::vector<PieItem> symptomPieItems(const std::vector<DayData> &days, const QStringList &symptoms);
// Items of the energy-domains pie: each domain's mean share per day record; days without a
// split count as zeros.
std::vector<PieItem> energyPieItems(const std::vector<DayData> &days);

// For screen readers: each wedge's label and share in whole percent, e.g. "Sleep: 33%".
// Empty when there is nothing to show.
QStringList pieText(const PieChart &chart);

} // namespace vaylo::charts
