/*
 * Turns level counts or day records into pie items, and items into a drawn pie that is also
 * returned as data. The item builders give plain counts or means; drawChart divides by their
 * total, so just the ratios between items matter. Each wedge starts at the angle where the one
 * before it ended. pieText works from the returned wedges, so its percentages come from the same
 * shares as the drawn labels.
 */
#include "screens/reports/charts/PieChart.h"

#include "analysis/AwakeAverage.h"
#include "app/Translations.h"
#include "assets/Palette.h"

#include <cmath>
#include <numbers>

namespace vaylo::charts {

namespace {

double radians(double degrees)
{
    return degrees / 180.0 * std::numbers::pi;
}

QPointF onCircle(double radius, double degrees)
{
    return {radius * std::cos(radians(degrees)), radius * std::sin(radians(degrees))};
}

// Negative, infinite and NaN values count as 0, so the running sum in drawChart never falls and no
// wedge runs backwards.
double usable(double v)
{
    return std::isfinite(v) && v > 0 ? v : 0.0;
}

// The angle at which the items so far end: 360 x cumulative / total, taken as the whole degree
// it is mathematically when the division leaves only rounding noise, so that a wedge whose exact
// end is a whole degree reaches that degree, and the last wedge reaches 360.
double angleOf(double cumulative, double total)
{
    // drawChart adds up the same values in the same order for the total and for the running sum,
    // so the last item meets this exactly and closes the circle.
    if (cumulative >= total)
        return 360.0;
    const double a = 360.0 * cumulative / total;
    const double whole = std::round(a);
    return std::abs(a - whole) < 1e-9 ? whole : a;
}

} // namespace

TextStyle pieLabelStyle()
{
    TextStyle s;
    s.size = kSmallTextSize;
    s.box = QSizeF(500, 200);
    s.wordWrap = true;
    s.colour = chartTextColour();
    return s;
}

QString wedgeLabel(const PieWedge &wedge)
{
    return QStringLiteral("%1 %2%").arg(wedge.item.lab).arg(roundHalfUp(wedge.share * 100));
}

void drawWedge(DrawingSurface &surface, double radius, double startAngle, double endAngle, const QColor &colour)
{
    surface.beginFill(colour);
    surface.moveTo(QPointF(0, 0));
    // Starting from the truncated degree closes the seam between neighbours: a boundary at 120.5
    // ends one wedge at 120, and the next one starts there too.
    for (double g = std::trunc(startAngle); g <= endAngle; g += 1)
        surface.lineTo(onCircle(radius, g));
    surface.endFill();
}

PieChart drawChart(DrawingSurface &surface, QPointF centre, double radius, const std::vector<PieItem> &items)
{
    surface.clear();
    surface.setOrigin(centre);
    surface.lineStyle(kPieOutlineWidth, chartColours().pieOutline);

    PieChart chart;
    double total = 0;
    for (const PieItem &item : items)
        total += usable(item.val);
    // A sum that overflowed to infinity is refused as well, since no share could be taken of it.
    // nothingToShow is still true from its default here.
    if (!(total > 0) || !std::isfinite(total))
        return chart;
    chart.nothingToShow = false;

    double cumulative = 0;
    double a = 0;
    for (const PieItem &item : items) {
        cumulative += usable(item.val);
        const double end = angleOf(cumulative, total);
        // Values 1 and 3 give wedges from 0 to 90 and from 90 to 360, with their middles at 45 and
        // 225 degrees.
        const double middle = a + (end - a) / 2;
        PieWedge w;
        w.item = item;
        w.startAngle = a;
        w.endAngle = end;
        w.share = usable(item.val) / total;
        w.labelPosition = centre + onCircle(0.8 * radius, middle);
        chart.wedges.push_back(w);
        drawWedge(surface, radius, a, end, item.color);
        a = end;
    }
    // Labels after all wedges, so that no wedge covers a label.
    const TextStyle style = pieLabelStyle();
    // The stored positions include the centre, but the surface's origin already lies there, so it
    // is taken off again.
    for (const PieWedge &w : chart.wedges)
        surface.text(w.labelPosition - centre, wedgeLabel(w), style);
    return chart;
}

std::vector<PieItem> activityPieItems(const LevelCounters &counters)
{
    std::vector<PieItem> items;
    // Level::None is left out, so time without a level takes no part in the total.
    for (Level l : {Level::Sleep, Level::Rest, Level::Low, Level::Medium, Level::High})
        items.push_back({double(counters.count(l)), levelColour(l), levelLabel(l)});
    return items;
}

std::vector<PieItem> symptomPieItems(const std::vector<DayData> &days, const QStringList &symptoms)
{
    std::vector<PieItem> items;
    const int c = int(days.size());
    for (int m = 0; m < symptoms.size(); ++m) {
        double sum = 0;
        for (const DayData &d : days) {
            // A record with too few scores adds nothing but still counts in c: a 6 and a missing
            // score over two days give a mean of 3.
            if (m < int(d.scores.size()))
                sum += d.scores[std::size_t(m)];
        }
        items.push_back({c > 0 ? sum / c : 0.0, pieColour(m), Translations::symptomName(symptoms[m])});
    }
    return items;
}

std::vector<PieItem> energyPieItems(const std::vector<DayData> &days)
{
    std::vector<PieItem> items;
    const int c = int(days.size());
    for (int p = 0; p < 4; ++p) {
        double sum = 0;
        for (const DayData &d : days)
            sum += d.energy[std::size_t(p)];
        // Without records each mean is 0, which drawChart answers with nothingToShow.
        items.push_back({c > 0 ? sum / c : 0.0, pieColour(p), Translations::energyDomainLabel(p)});
    }
    return items;
}

QStringList pieText(const PieChart &chart)
{
    QStringList out;
    if (chart.nothingToShow)
        return out;
    for (const PieWedge &w : chart.wedges)
        out << QStringLiteral("%1: %2%").arg(w.item.lab).arg(roundHalfUp(w.share * 100));
    return out;
}

} // namespace vaylo::charts
