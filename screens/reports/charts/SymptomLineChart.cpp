#include "screens/reports/charts/SymptomLineChart.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>

namespace vaylo::charts {

QPointF legendPosition(int symptomIndex, const LegendLayout &layout)
{
    const int perRow = std::max(layout.perRow, 1);
    return layout.first + QPointF(layout.columnStep * (symptomIndex % perRow), layout.rowStep * (symptomIndex / perRow));
}

TextStyle legendTextStyle()
{
    TextStyle s;
    s.size = 30;
    s.box = QSizeF(LegendLayout{}.columnStep - kLegendTextOffset - 12, LegendLayout{}.rowStep);
    s.wordWrap = false;
    return s;
}

namespace {

// A name wider than its room is set smaller, down to 24 units, and cut short with "…" only
// beyond that: the name of every line stays readable and never runs into the next entry.
void drawLegendName(DrawingSurface &surface, QPointF topLeft, const QString &name)
{
    TextStyle style = legendTextStyle();
    const double room = style.box.width();
    for (double size = style.size; size >= 24; size -= 2) {
        QFont font(style.family);
        font.setPixelSize(int(size));
        if (QFontMetricsF(font).horizontalAdvance(name) <= room) {
            style.size = size;
            surface.text(topLeft, name, style);
            return;
        }
    }
    style.size = 24;
    QFont font(style.family);
    font.setPixelSize(24);
    surface.text(topLeft, QFontMetricsF(font).elidedText(name, Qt::ElideRight, room), style);
}

} // namespace

SymptomLineChart drawSymptomLineChart(DrawingSurface &surface, const std::vector<DayData> &days,
                                      const QStringList &symptoms, bool withLegend, const LegendLayout &layout)
{
    surface.clear();
    surface.setOrigin(kLineOrigin);

    SymptomLineChart chart;
    for (const DayData &d : days)
        chart.recordDays.push_back(d.day);

    for (int s = 0; s < symptoms.size(); ++s) {
        SymptomLine line{symptoms[s], symptomColour(s), {}};
        line.values.reserve(days.size());
        for (const DayData &d : days)
            line.values.push_back(s < int(d.scores.size()) ? d.scores[std::size_t(s)] : 0);
        drawPolyline(surface, line.values, line.colour);
        chart.lines.push_back(std::move(line));
    }

    if (withLegend) {
        for (int s = 0; s < symptoms.size(); ++s) {
            const LegendEntry entry{legendPosition(s, layout), symptoms[s], symptomColour(s)};
            const QPointF local = entry.position - kLineOrigin;
            surface.rectangle(QRectF(local + QPointF(0, 2), kLegendBoxSize), entry.colorBox);
            drawLegendName(surface, local + QPointF(kLegendTextOffset, 0), entry.symptomText);
            chart.legend.push_back(entry);
        }
    }
    return chart;
}

QStringList symptomLineChartText(const SymptomLineChart &chart)
{
    QStringList out;
    for (std::size_t i = 0; i < chart.recordDays.size(); ++i) {
        QStringList parts;
        for (const SymptomLine &line : chart.lines)
            parts << QStringLiteral("%1 %2").arg(line.symptom).arg(line.values[i]);
        out << QStringLiteral("Day %1: %2").arg(chart.recordDays[i]).arg(parts.join(QStringLiteral(", ")));
    }
    return out;
}

} // namespace vaylo::charts
