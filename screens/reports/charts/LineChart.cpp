/*
 * Places values as points and joins them in one colour; y is negated because it grows downward on
 * the surface.
 */
#include "screens/reports/charts/LineChart.h"

namespace vaylo::charts {

QPointF linePoint(int index, int value)
{
    // Index 3 with value 4 gives (150, -400).
    return {kLineStep * index, -(double(value) * kLinePointHeight)};
}

void drawPolyline(DrawingSurface &surface, const std::vector<int> &values, const QColor &colour)
{
    if (values.empty())
        return;
    surface.lineStyle(kLineWidth, colour);
    surface.moveTo(linePoint(0, values.front()));
    for (int i = 0; i < int(values.size()); ++i)
        surface.lineTo(linePoint(i, values[std::size_t(i)]));
}

} // namespace vaylo::charts
