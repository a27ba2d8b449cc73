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

// Legend entries (symptom_label) run left to right from (58, 1280) of the line container (below the day numbers), each as
// wide as its name at the small type size, `gap` units apart; an entry that would pass
// `rowWidth` starts a new row, `rowStep` units lower for each line of the row's tallest name. A
// name longer than a whole row wraps onto more lines: no name is set smaller or cut short.
struct LegendLayout {
    QPointF first{58, 1280};
    double rowWidth = 1460;
    double rowStep = 60;
    double gap = 40;
};

inline constexpr QSizeF kLegendBoxSize{36, 36};
inline constexpr double kLegendTextOffset = 48;   // from the entry's left edge to its text

struct LegendEntry {
    QPointF position;       // in the line container
    QString symptomText;
    QColor colorBox;
    QSizeF size;            // the box and the name beside it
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

// Where the entries of `symptoms` stand and how much room each takes.
std::vector<LegendEntry> legendEntries(const QStringList &symptoms, const LegendLayout &layout = {});
// The bottom of the legend of `symptoms`, in the line container.
double legendBottom(const QStringList &symptoms, const LegendLayout &layout = {});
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
