#pragma once

// The symptom line chart: one line per symptom of the diary over its day records, one step to
// the right per record (not per calendar day), with a legend naming each symptom beside a box
// in its line's colour.

#include "platform/DrawingSurface.h"
#include "screens/reports/charts/ChartData.h"
#include "screens/reports/charts/LineChart.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

namespace vaylo::charts {

// Legend entries (symptom_label) run left to right, 300 units apart, from (58, 1245) of the line
// container; a new row starts 55 units lower. Six to a row keeps a row inside the screen.
struct LegendLayout {
    QPointF first{58, 1245};
    double columnStep = 300;
    double rowStep = 55;
    int perRow = 6;
};

inline constexpr QSizeF kLegendBoxSize{36, 36};
inline constexpr double kLegendTextOffset = 48;   // from the entry's left edge to its text

struct LegendEntry {
    QPointF position;       // in the line container
    QString symptomText;
    QColor colorBox;
};

struct SymptomLine {
    QString symptom;
    QColor colour;
    std::vector<int> values;   // one per day record, in day order
};

struct SymptomLineChart {
    std::vector<int> recordDays;        // the day number of each point
    std::vector<SymptomLine> lines;     // one per symptom, in the symptom list's order
    std::vector<LegendEntry> legend;    // empty when drawn without legend
};

QPointF legendPosition(int symptomIndex, const LegendLayout &layout = {});
TextStyle legendTextStyle();

// Clears the surface, puts its origin at kLineOrigin and draws one line per symptom (later lines
// on top), then the legend when `withLegend` (the archived report shows none). A record whose
// symptoms were never saved gives 0 on every line.
SymptomLineChart drawSymptomLineChart(DrawingSurface &surface, const std::vector<DayData> &days,
                                      const QStringList &symptoms, bool withLegend = true,
                                      const LegendLayout &layout = {});

// For screen readers: one entry per day record, "Day 1: Exhaustion 7, PENE 3, Joint Pain 0".
QStringList symptomLineChartText(const SymptomLineChart &chart);

} // namespace vaylo::charts
