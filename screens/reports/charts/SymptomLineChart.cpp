/*
 * Lays out the symptom legend and draws one line per symptom, returning what was drawn so that
 * symptomLineChartText can put it into words. legendEntries does the measuring; legendBottom and
 * the drawing both take their positions from it, so they agree as long as both are given the same
 * symptoms and layout. Legend positions are in the line container, while the surface is drawn on
 * relative to kLineOrigin.
 */
#include "screens/reports/charts/SymptomLineChart.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>

#include "assets/Palette.h"

#include <algorithm>
#include <cmath>

namespace vaylo::charts {

TextStyle legendTextStyle()
{
    TextStyle s;
    s.size = kSmallTextSize;
    s.box = QSizeF(LegendLayout{}.rowWidth - kLegendTextOffset, LegendLayout{}.rowStep);
    s.wordWrap = true;
    s.colour = chartTextColour();
    return s;
}

std::vector<LegendEntry> legendEntries(const QStringList &symptoms, const LegendLayout &layout)
{
    const TextStyle style = legendTextStyle();
    QFont font(style.family);
    font.setPixelSize(int(style.size));
    const QFontMetricsF metrics(font);
    const double room = layout.rowWidth - kLegendTextOffset;

    std::vector<LegendEntry> entries;
    double x = 0;
    double y = 0;
    double rowHeight = layout.rowStep;
    for (int s = 0; s < symptoms.size(); ++s) {
        const QString &name = symptoms[s];
        const double textWidth = std::min(std::ceil(metrics.horizontalAdvance(name)) + 2, room);
        const QRectF wrapped = metrics.boundingRect(QRectF(0, 0, room, 1e6), Qt::TextWordWrap, name);
        // The 0.01 keeps rounding noise from adding a line: a height of 1.005 line spacings still
        // counts as one. An empty name takes one line too.
        const int lines = std::max(1, int(std::ceil(wrapped.height() / metrics.lineSpacing() - 0.01)));
        const QSizeF size(kLegendTextOffset + textWidth, layout.rowStep * lines);
        // An entry at the left edge never moves down, so one that fills a whole row leaves no
        // empty row above it. At x 1000 an entry 500 wide would end at 1500, past 1460, and starts
        // a new row.
        if (x > 0 && x + size.width() > layout.rowWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = layout.rowStep;
        }
        entries.push_back({layout.first + QPointF(x, y), name, symptomColour(s), size});
        x += size.width() + layout.gap;
        rowHeight = std::max(rowHeight, size.height());
    }
    return entries;
}

double legendBottom(const QStringList &symptoms, const LegendLayout &layout)
{
    // Starts from one row, so with the default layout an empty symptom list still gives 1280 + 60
    // = 1340.
    double bottom = layout.first.y() + layout.rowStep;
    for (const LegendEntry &e : legendEntries(symptoms, layout))
        bottom = std::max(bottom, e.position.y() + e.size.height());
    return bottom;
}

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
        // A missing score becomes 0 so that each line has one value per record;
        // symptomLineChartText relies on this when it indexes the values by record.
        for (const DayData &d : days)
            line.values.push_back(s < int(d.scores.size()) ? d.scores[std::size_t(s)] : 0);
        drawPolyline(surface, line.values, line.colour);
        chart.lines.push_back(std::move(line));
    }

    if (withLegend) {
        TextStyle style = legendTextStyle();
        for (const LegendEntry &entry : legendEntries(symptoms, layout)) {
            // The first entry's (58, 1280) becomes (-122, 80) from the origin. Its colour box is
            // set 12 lower, which centres 36 units in a row of 60.
            const QPointF local = entry.position - kLineOrigin;
            surface.rectangle(QRectF(local + QPointF(0, 12), kLegendBoxSize), entry.colorBox);
            // The name gets the room measured for this entry, not the full row that
            // legendTextStyle allows.
            style.box = QSizeF(entry.size.width() - kLegendTextOffset, entry.size.height());
            surface.text(local + QPointF(kLegendTextOffset, 0), entry.symptomText, style);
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
        out << QCoreApplication::translate("Reports", "Day %1: %2", "%2 lists each symptom and its score")
                   .arg(chart.recordDays[i])
                   .arg(parts.join(QStringLiteral(", ")));
    }
    return out;
}

} // namespace vaylo::charts
